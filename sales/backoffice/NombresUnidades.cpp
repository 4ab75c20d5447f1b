/*
 * Looks abbreviations up in a table kept in memory and falls back to the code as given.
 */
#include "backoffice/NombresUnidades.h"

#include "clsDB.h"
#include "clsRecordset.h"

QString NombresUnidades::Nombre(const QString& idUnidad) {
  if (!leidas_) {
    // Set before the read, so a failed read is not repeated at each name.
    leidas_ = true;
    clsRecordset rs;
    if (db_.AbrirRs(rs, QStringLiteral("SELECT idUnidad, Abreviatura FROM Unidades"), {.avisarError = false}))
      for (; !rs.Eof(); rs.MoveNext()) {
        const QString abreviatura = rs.Texto(QStringLiteral("Abreviatura")).trimmed();
        if (!abreviatura.isEmpty()) abreviaturas_.insert(rs.Texto(QStringLiteral("idUnidad")).toUpper(), abreviatura);
      }
  }
  return abreviaturas_.value(idUnidad.trimmed().toUpper(), idUnidad);
}
