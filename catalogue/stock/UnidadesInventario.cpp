/*
 * Reads and completes the rows that describe an item's units, in general and per inventory. Codes
 * are passed through ValorStrg and bound as parameters, while logical constants are mostly written
 * into the SQL text, because each dialect spells them its own way. The rows of ItemsUnidades come
 * first: CompletarUnidadesInv copies from them, and AsegurarUnidadItem adds the unit before its
 * inventory row. The object holds only a reference to the connection, which must outlive it.
 */
#include "stock/UnidadesInventario.h"

#include <QSqlQuery>

#include <optional>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "RestriccionesSQL.h"
#include "ServiciosCompania.h"

const QString UnidadesInventario::kUnidadPredeterminada = QStringLiteral("DEF");

QString UnidadesInventario::UnidadPrincipalItem(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Asked on every card opened and line priced: the statement is kept, so
  // a server does not prepare it again each time.
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                                 s.sTrue())
           .Abrir(rs, {s.ValorStrg(idItem, false)}))
    return {};
  // A failed read has already returned, so no row here really means that no unit is marked as
  // principal. Were several marked, the first one delivered would be the answer, as the query sets
  // no order.
  return rs.Eof() ? kUnidadPredeterminada : rs.Texto(QStringLiteral("idUnidad"));
}

qint32 UnidadesInventario::CantidadUnidadesItem(const QString& idItem) {
  clsRecordset rs;
  // COUNT returns one row even for an item without units, so an empty result is taken as a failure
  // and gives -1, not 0.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) AS N FROM ItemsUnidades WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}) ||
      rs.Eof())
    return -1;
  return rs.Entero(QStringLiteral("N"));
}

bool UnidadesInventario::CompletarUnidadesInv(const QString& idItem, QString& inventario) {
  if (inventario.isEmpty()) inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  const QVariant inv = s.ValorStrg(inventario, false);
  // The inventory is bound twice, first as the value to insert and last inside NOT EXISTS, so the
  // list must keep the order inv, item, inv. With units DEF, CJ and PQ and a row only for DEF, two
  // rows are inserted; a second run inserts none and still succeeds.
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) SELECT ? AS Inv, IU.idItem, IU.idUnidad "
                     "FROM ItemsUnidades IU WHERE IU.idItem = ? AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInv I2 "
                     "WHERE I2.Inv = ? AND I2.idItem = IU.idItem AND I2.idUnidad = IU.idUnidad)"),
      nullptr, {inv, item, inv});
}

bool UnidadesInventario::ActualizarSolicitarDescomponer(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  // Asked first and written after: MariaDB does not let an UPDATE read the
  // table it writes. Both run on every save of the item card: each is
  // prepared once for the connection.
  std::optional<bool> solicitar;
  // The CASE always yields one row holding 1 or 0, so solicitar stays empty only if no row was
  // delivered, and that counts as a failure. An item with DEF as principal and a second unit CJ
  // gives 1 if it meets the other conditions; without CJ it gives 0.
  if (!db_.SentenciaReutilizable(
             QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ItemsUnidades IU INNER JOIN Items I ON "
                            "(IU.idItem = I.idItem) WHERE I.idItem = ? AND IU.EsPrincipal <> ") +
             s.sTrue() + QStringLiteral(" AND I.TipoItem = 0 AND I.Inventariar = ") + s.sTrue() +
             QStringLiteral(" AND I.RequiereSeriales = ") + s.sFalse() +
             QStringLiteral(" AND I.idPatron IS NULL) THEN 1 ELSE 0 END"))
           .Recorrer({item}, [&](const QSqlQuery& q) { solicitar = q.value(0).toInt() == 1; }) ||
      !solicitar)
    return false;
  // The flag is written in both directions, so an item that has lost its second unit or now
  // requires serials gets an earlier 1 set back to 0.
  return db_
      .SentenciaReutilizable(QStringLiteral("UPDATE ItemsUnidades SET SolicitarDescomponer = ? WHERE idItem = ? AND "
                                            "EsPrincipal = ") +
                             s.sTrue())
      .Ejecutar({*solicitar ? 1 : 0, item});
}

namespace {
// True when the row was inserted, or another station inserted it first.
bool insertarSiFalta(clsDB& db, const QString& sql, const QVariantList& valores) {
  // The error notice is switched off because a duplicate key is an expected result when two
  // stations add the same row. The error is classified right after, before another statement on
  // the connection can replace it.
  if (db.EjecutarSQLParam(sql, nullptr, valores, {.avisarError = false})) return true;
  return RestriccionesSQL::Clasificar(db.UltimoError(), db.Sintaxis().SintaxisSQL() == esSQL_MySQL) ==
         RestriccionesSQL::Tipo::YaExiste;
}
}  // namespace

bool UnidadesInventario::AsegurarUnidadItem(const QString& idItem, const QString& unidad, const QString& inventario,
                                            qint32& multiplicador) {
  // -3, 0 and 1 all become 1 and mean a principal unit, while 12 stays 12 and means a larger one.
  // The caller's variable is changed before any statement runs, so it keeps the 1 even if the
  // method then fails.
  if (multiplicador < 2) multiplicador = 1;
  const bool principal = multiplicador == 1;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(idItem, false);
  const QVariant vUnidad = s.ValorStrg(unidad, false);
  const QVariant vInv = s.ValorStrg(inventario, false);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT 1 FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
                        {vItem, vUnidad}, {.soloAvance = true}))
    return false;
  // Two of the six columns are logical literals, which leaves four values to bind. With 12 the row
  // gets Multiplicador 12, not principal, Descomponer "DEF" and DescomponerVenta true; with 1 it
  // gets principal, a null Descomponer and DescomponerVenta false. The null is typed as text so
  // that the driver knows the parameter's type.
  if (rs.Eof() &&
      !insertarSiFalta(db_,
                       QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, Multiplicador, EsPrincipal, "
                                      "Descomponer, DescomponerVenta) VALUES (?, ?, ?, ") +
                           s.Logico(principal) + QStringLiteral(", ?, ") + s.Logico(!principal) +
                           QStringLiteral(")"),
                       {vItem, vUnidad, multiplicador,
                        principal ? QVariant(QMetaType::fromType<QString>()) : QVariant(kUnidadPredeterminada)}))
    return false;
  clsRecordset rsInv;
  // Checked even when the unit already existed, since it may have rows in other inventories and
  // none in this one. If this part fails, a unit row just added remains unless the caller's
  // transaction is rolled back.
  if (!db_.AbrirRsParam(rsInv,
                        QStringLiteral("SELECT 1 FROM ItemsUnidadesInv WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
                        {vInv, vItem, vUnidad}, {.soloAvance = true}))
    return false;
  if (!rsInv.Eof()) return true;
  return insertarSiFalta(db_, QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES (?, ?, ?)"),
                         {vInv, vItem, vUnidad});
}
