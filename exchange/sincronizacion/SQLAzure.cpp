/*
 * Asks the connected SQL Server for its edition, keeps the answer for the whole process and tells
 * from its text whether it is the cloud one. A mutex guards the kept text, which is shared by
 * every connection.
 */
#include "sincronizacion/SQLAzure.h"

#include <QMutex>
#include <QMutexLocker>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
QMutex guarda;
QString edicion;
}  // namespace

QString SQLAzure::EdicionServidorSQL(clsDB& db) {
  if (db.SintaxisSQL() != esSQL_MS) return {};
  {
    // The lock is not held during the query, so two first callers may both ask; the later answer
    // stays.
    QMutexLocker g(&guarda);
    if (!edicion.isEmpty()) return edicion;
  }
  clsRecordset rs;
  // A failed query shows its error and leaves the edition unknown.
  if (!db.AbrirRs(rs, QStringLiteral("SELECT SERVERPROPERTY(") + db.Sintaxis().Strg(QStringLiteral("Edition"), false) +
                          QStringLiteral(") Edicion")))
    return {};
  if (rs.Eof()) return {};
  const QString leida = rs.Texto(QStringLiteral("Edicion"));
  QMutexLocker g(&guarda);
  edicion = leida;
  return edicion;
}

bool SQLAzure::EsEdicionAzure(const QString& e) { return e.contains(QStringLiteral("azure"), Qt::CaseInsensitive); }

bool SQLAzure::EsSQLAzure(clsDB& db) { return EsEdicionAzure(EdicionServidorSQL(db)); }

void SQLAzure::Olvidar() {
  QMutexLocker g(&guarda);
  edicion.clear();
}
