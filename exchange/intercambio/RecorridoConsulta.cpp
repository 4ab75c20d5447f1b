#include "intercambio/RecorridoConsulta.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool RecorridoConsulta::Recorrer(clsDB& db, const QString& sql, const QVariantList& parametros,
                                 const std::function<bool(clsRecordset&)>& porFila,
                                 const std::function<void()>& ceder) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, parametros, {.soloAvance = true, .avisarError = false})) return false;
  int filas = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!porFila(rs)) return false;
    if (++filas % kFilasEntreCesiones == 0 && ceder) ceder();
  }
  if (ceder) ceder();
  return true;
}
