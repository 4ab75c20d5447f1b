/*
 * Reads the withholding scheme codes into a list, in one forward pass.
 */
#include "EsquemasRetencion.h"

#include "clsDB.h"
#include "clsRecordset.h"

QStringList EsquemasRetencion::Codigos(clsDB& db) {
  QStringList r;
  if (!db.ExisteTabla(QStringLiteral("EsquemaRetencionesImpuestos"))) return r;
  clsRecordset rs;
  // A failed query gives the same empty list as a missing table, with no message.
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY idEsquema"),
                  {.soloAvance = true, .avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idEsquema"));
  return r;
}
