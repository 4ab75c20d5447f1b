#include "ServiciosAlicuotas.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// The databases found without the Impuestos table. A table is not created
// while the program runs on a database, so the failed statement is not
// tried again on every price.
QMutex mutexSinTabla;
QSet<QString> sinTabla;

QString claveBase(const clsDB& db) {
  const QSqlDatabase c = db.Conexion();
  return c.connectionName() + u'\n' + c.databaseName();
}

}  // namespace

std::optional<Monto> ServiciosAlicuotas::AlicuotaClase(qint32 clase, clsDB& db) {
  const QString clave = claveBase(db);
  {
    QMutexLocker l(&mutexSinTabla);
    if (sinTabla.contains(clave)) return Monto();
  }
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Alicuota FROM Impuestos WHERE IndiceClase = ? AND Activo = ") +
                           db.Sintaxis().sTrue(),
                       {clase}, {.soloAvance = true, .avisarError = false})) {
    // Only a missing table fails here: no taxes are kept.
    if (!db.ExisteTabla(QStringLiteral("Impuestos"))) {
      QMutexLocker l(&mutexSinTabla);
      sinTabla.insert(clave);
    }
    return Monto();
  }
  if (rs.Eof()) return std::nullopt;
  return rs.MontoCampo(QStringLiteral("Alicuota"));
}
