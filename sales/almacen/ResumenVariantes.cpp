#include "almacen/ResumenVariantes.h"

#include <QStringList>

#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"

QString ResumenVariantes::Renglon(const LineaVenta& linea) {
  if (linea.Variante.Cantidad < 1) return {};
  return linea.Variante.Lista.mid(0, linea.Variante.Cantidad).join(QStringLiteral(", "));
}

QString ResumenVariantes::Opciones(const LineaVenta& linea) {
  QStringList o;
  for (const ComponenteCompuesto& c : linea.Componentes)
    if (!c.Opcion.isEmpty()) o << c.Opcion;
  return o.join(QStringLiteral(", ")).trimmed();
}

QString ResumenVariantes::Compuesto(const clsRenglonFactura& lineas, qint32 id, bool abreviado, bool agregarCRLF,
                                    const ResumenOpciones& opciones) {
  const LineaVenta& l = lineas.Linea(id);
  const QString texto =
      (Renglon(l) + QStringLiteral(" ") + (opciones ? opciones(lineas, id, abreviado) : Opciones(l))).trimmed();
  if (texto.isEmpty() || !agregarCRLF) return texto;
  return QStringLiteral("\r\n") + texto;
}
