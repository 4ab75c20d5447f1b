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

std::optional<TasaImpuesto> ServiciosAlicuotas::AlicuotaClase(qint32 clase, clsDB& db) {
  const QString clave = claveBase(db);
  {
    QMutexLocker l(&mutexSinTabla);
    if (sinTabla.contains(clave)) return TasaImpuesto();
  }
  // A kept statement: the rate is read on every line priced. Its errors are
  // not shown: a missing table means no taxes.
  // Should a class have two active rows, the one the tax engine makes the
  // class's current tax is taken: the last in the engine's load order.
  std::optional<TasaImpuesto> alicuota;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Alicuota FROM Impuestos WHERE IndiceClase = ? AND "
                                                         "Activo = ") +
                                          db.Sintaxis().sTrue() +
                                          QStringLiteral(" ORDER BY Clase, Visible DESC, idImpuesto"))
           .Recorrer({clase}, [&](const QSqlQuery& r) {
             alicuota = TasaImpuesto::desdeVariant(r.value(0)).value_or(TasaImpuesto());
           })) {
    // Only a missing table fails here: no taxes are kept.
    if (!db.ExisteTabla(QStringLiteral("Impuestos"))) {
      QMutexLocker l(&mutexSinTabla);
      sinTabla.insert(clave);
    }
    return TasaImpuesto();
  }
  if (alicuota) return alicuota;
  // No rate for the class: an installation whose rates were never set has
  // no taxes at all, which is not the same as a class left without its rate.
  bool hayTasas = false;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT COUNT(*) FROM Impuestos"))
           .Recorrer({}, [&](const QSqlQuery& r) { hayTasas = r.value(0).toLongLong() > 0; }))
    return std::nullopt;
  if (!hayTasas) return TasaImpuesto();
  return std::nullopt;
}
