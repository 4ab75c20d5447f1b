/*
 * Builds the summary from two halves, the variant names and the chosen options with their
 * quantities, which Compuesto joins for a line looked up by id.
 */
#include "almacen/ResumenVariantes.h"

#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"

QString ResumenVariantes::Renglon(const LineaVenta& linea) {
  if (linea.Variante.Cantidad < 1) return {};
  // Cantidad, not the length of Lista, decides how many entries count.
  return linea.Variante.Lista.mid(0, linea.Variante.Cantidad).join(QStringLiteral(", "));
}

QString ResumenVariantes::Opciones(const LineaVenta& linea, bool abreviado) {
  QString texto;
  for (const ComponenteCompuesto& c : linea.Componentes) {
    if (c.Opcion.isEmpty()) continue;
    texto += QLatin1Char(' ') + c.Cant.toString();
    texto += abreviado ? c.Opcion.left(4) : QLatin1Char(' ') + c.Opcion;
  }
  return texto;
}

QString ResumenVariantes::Compuesto(const clsRenglonFactura& lineas, qint32 id, bool abreviado, bool agregarCRLF) {
  const LineaVenta& l = lineas.Linea(id);
  // Trimming drops the joining blank when a half is empty, so a line with neither gives no text
  // and no line break.
  const QString texto = (Renglon(l) + QStringLiteral(" ") + Opciones(l, abreviado)).trimmed();
  if (texto.isEmpty() || !agregarCRLF) return texto;
  return QStringLiteral("\r\n") + texto;
}
