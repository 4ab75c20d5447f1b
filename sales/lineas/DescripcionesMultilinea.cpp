/*
 * Rewrites the live lines whose description holds ";". The flag set on each one makes a second run
 * pass over it.
 */
#include "lineas/DescripcionesMultilinea.h"

#include "lineas/clsRenglonFactura.h"

void DescripcionesMultilinea::Acomodar(clsRenglonFactura& renglones) {
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    if (l.Quitado || l.TieneDescripcionPersonal || !l.Descripcion.contains(QLatin1Char(';'))) continue;
    LineaVenta& e = renglones.LineaEditable(i);
    e.TieneDescripcionPersonal = true;
    // Goes first so that no new line starts with a blank: "A; B;C" becomes A, B and C.
    e.Descripcion.replace(QStringLiteral("; "), QStringLiteral(";"));
    e.Descripcion.replace(QStringLiteral(";"), QStringLiteral("\r\n"));
  }
}

bool DescripcionesMultilinea::Acomodar(clsRenglonFactura& renglones, clsDB&, QString&) {
  Acomodar(renglones);
  return true;
}
