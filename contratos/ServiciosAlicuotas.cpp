#include "ServiciosAlicuotas.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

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
  // A kept statement: the rate is read on every line priced. Its errors are
  // not shown: a missing table means no taxes.
  std::optional<Monto> alicuota;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Alicuota FROM Impuestos WHERE IndiceClase = ? AND "
                                                         "Activo = ") +
                                          db.Sintaxis().sTrue())
           .Recorrer({clase}, [&](const QSqlQuery& r) {
             if (!alicuota) alicuota = clsRecordset::MontoDe(r.value(0));
           })) {
    // Only a missing table fails here: no taxes are kept.
    if (!db.ExisteTabla(QStringLiteral("Impuestos"))) {
      QMutexLocker l(&mutexSinTabla);
      sinTabla.insert(clave);
    }
    return Monto();
  }
  return alicuota;
}
