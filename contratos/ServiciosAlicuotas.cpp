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
  // one; the key is unique, so the order is total. The column tells three
  // cases apart: the rate of the class's row, an empty text when the table
  // has rows but none active for the class (a row's rate is never Null),
  // and Null when the table has no rows at all.
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString deLaClase = QStringLiteral("TX.IndiceClase = ") + clase + QStringLiteral(" AND TX.Activo = ") + s.sTrue();
  const QString orden = QStringLiteral("TX.Clase DESC, TX.Visible ASC, TX.idImpuesto DESC LIMIT 1)");
  if (s.SintaxisSQL() == esSQL_MySQL) {
    // MariaDB's cost goes by the tables a statement reads, not by the few
    // rows of this one: one pass over it, the class's rows first.
    return DecimalComoTexto(s, QStringLiteral("(SELECT CASE WHEN ") + deLaClase +
                                   QStringLiteral(" THEN TX.Alicuota ELSE '' END FROM Impuestos TX ORDER BY CASE WHEN ") +
                                   deLaClase + QStringLiteral(" THEN 0 ELSE 1 END, ") + orden);
  }
  // SQLite reads the subquery again for every row of the statement: the
  // class's row through its index, the table's emptiness only without it.
  return QStringLiteral("COALESCE((SELECT TX.Alicuota FROM Impuestos TX WHERE ") + deLaClase +
         QStringLiteral(" ORDER BY ") + orden +
         QStringLiteral(", CASE WHEN EXISTS (SELECT 1 FROM Impuestos) THEN '' END)");
}

std::optional<TasaImpuesto> ServiciosAlicuotas::AlicuotaDeColumna(const QVariant& tasa) {
  // No rows: an installation whose rates were never set has no taxes at
  // all, which is not the same as a class left without its rate.
  if (tasa.isNull()) return TasaImpuesto();
  if (tasa.typeId() == QMetaType::QString && tasa.toString().isEmpty()) return std::nullopt;
  return TasaImpuesto::desdeVariant(tasa).value_or(TasaImpuesto());
}

std::optional<TasaImpuesto> ServiciosAlicuotas::AlicuotaClase(qint32 clase, clsDB& db) {
  if (sinTablaDeTasas(db)) return TasaImpuesto();
  // A kept statement of one row: the rate is read on every line priced.
  // Its errors are not shown: a missing table means no taxes.
  std::optional<std::optional<TasaImpuesto>> leida;
  // The class is bound wherever the column names it.
  const QString columna = ColumnasAlicuota(QStringLiteral("?"), db);
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT ") + columna)
           .Recorrer(QVariantList(columna.count(u'?'), clase),
                     [&](const QSqlQuery& r) { leida = AlicuotaDeColumna(r.value(0)); })) {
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
