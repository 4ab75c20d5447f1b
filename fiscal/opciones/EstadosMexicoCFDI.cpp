#include "opciones/EstadosMexicoCFDI.h"

#include "clsDB.h"
#include "clsRecordset.h"

QStringList EstadosMexicoCFDI::Leer(clsDB& db) {
  QStringList estados;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Nombre FROM DireccionesEstados WHERE idPais = ? ORDER BY Principal DESC"),
                       {QStringLiteral("MX")}))
    return estados;
  for (; !rs.Eof(); rs.MoveNext()) estados << rs.Texto(QStringLiteral("Nombre"));
  return estados;
}
