#include "ServiciosAlicuotas.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlQuery>

#include "DecimalComoTexto.h"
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

bool sinTablaDeTasas(const clsDB& db) {
  QMutexLocker l(&mutexSinTabla);
  return sinTabla.contains(claveBase(db));
}

}  // namespace

QString ServiciosAlicuotas::ColumnasAlicuota(const QString& clase, clsDB& db) {
  if (sinTablaDeTasas(db)) return {};
  // Should a class have two active rows, the one the tax engine makes the
  // class's current tax is taken: the last in the engine's load order
  // (Clase, Visible DESC, idImpuesto), which is the first in the reverse
  // one; the key is unique, so the order is total. A row's rate is never
  // Null, so a Null column says the class has no active row.
  const QString t = db.Sintaxis().sTrue();
  return DecimalComoTexto(db.Sintaxis(), QStringLiteral("(SELECT COALESCE(TX.Alicuota, 0) FROM Impuestos TX WHERE "
                                                         "TX.IndiceClase = ") +
                                            clase + QStringLiteral(" AND TX.Activo = ") + t +
                                            QStringLiteral(" ORDER BY TX.Clase DESC, TX.Visible ASC, TX.idImpuesto "
                                                           "DESC LIMIT 1)")) +
         QStringLiteral(", CASE WHEN EXISTS (SELECT 1 FROM Impuestos) THEN 1 ELSE 0 END");
}

std::optional<TasaImpuesto> ServiciosAlicuotas::AlicuotaDeColumnas(const QVariant& tasa, const QVariant& hayTasas) {
  if (!tasa.isNull()) return TasaImpuesto::desdeVariant(tasa).value_or(TasaImpuesto());
  // No rate for the class: an installation whose rates were never set has
  // no taxes at all, which is not the same as a class left without its rate.
  if (hayTasas.toInt() == 0) return TasaImpuesto();
  return std::nullopt;
}

std::optional<TasaImpuesto> ServiciosAlicuotas::AlicuotaClase(qint32 clase, clsDB& db) {
  if (sinTablaDeTasas(db)) return TasaImpuesto();
  // A kept statement of one row: the rate is read on every line priced.
  // Its errors are not shown: a missing table means no taxes.
  std::optional<std::optional<TasaImpuesto>> leida;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT ") + ColumnasAlicuota(QStringLiteral("?"), db))
           .Recorrer({clase}, [&](const QSqlQuery& r) { leida = AlicuotaDeColumnas(r.value(0), r.value(1)); })) {
    // Only a missing table fails here: no taxes are kept.
    if (!db.ExisteTabla(QStringLiteral("Impuestos"))) {
      const QString clave = claveBase(db);
      QMutexLocker l(&mutexSinTabla);
      sinTabla.insert(clave);
    }
    return TasaImpuesto();
  }
  return leida ? *leida : std::nullopt;
}
