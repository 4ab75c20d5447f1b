/*
 * Links subscriber rows to the sale that bills them and unlinks them when that sale is returned. A
 * row with a Null velCodigoVenta is still unbilled: SerialesAbonado lists the serials of such
 * rows, and ActualizarAbonadosVenta stamps the sale's id on them or clears it. Both do nothing in
 * a database without the Abonados table.
 */
#include "abonados/AbonadosVenta.h"

#include <QSqlDatabase>
#include <QSqlRecord>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"

namespace {

const QString kAbonados = QStringLiteral("Abonados");

// The serials of the movement lines of one document (its id bound).
const QString kSerialesDocumento = QStringLiteral(
    "SELECT S.Serial FROM MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M "
    "ON S.idMovimientoInventario = M.idMovimientoInventario WHERE M.idVenta = ?");

}  // namespace

// Falls back to the application's database when no other was given.
clsDB& AbonadosVenta::db() const { return db_ ? *db_ : *Core::BaseDatosAplicacion(); }

bool AbonadosVenta::Ejecutar(const QString& sql, const QVariantList& valores) {
  return db().EjecutarSQLParam(sql, nullptr, valores);
}

// Gives at most one serial per unbilled row, oldest line first. The list is also empty when the
// query fails, so a caller cannot tell that from having nothing pending.
QStringList AbonadosVenta::SerialesAbonado(const QString& idAbonado, qint32 planilla) {
  QStringList seriales;
  clsDB& base = db();
  if (!base.ExisteTabla(kAbonados)) return seriales;
  QString sql = QStringLiteral(
      "SELECT SerialEquipoDec, SerialEquipoHex, CodigosSim FROM Abonados WHERE velCodigoVenta IS NULL AND ");
  QVariantList valores;
  // A form number of 1 or more takes precedence, and idAbonado is then ignored.
  if (planilla >= 1) {
    sql += QStringLiteral("idPlanilla = ?");
    valores << planilla;
  } else {
    sql += QStringLiteral("idAbonado = ?");
    valores << idAbonado;
  }
  sql += QStringLiteral(" ORDER BY FechaAdquisicionLinea");
  clsRecordset rs;
  if (!base.AbrirRsParam(rs, sql, valores)) return seriales;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The first field with text wins: a row with a blank SerialEquipoDec gives its
    // SerialEquipoHex, and CodigosSim only when both are blank. A row with all three blank is
    // skipped.
    for (const char* campo : {"SerialEquipoDec", "SerialEquipoHex", "CodigosSim"}) {
      const QString s = rs.Texto(QLatin1String(campo)).trimmed();
      if (s.isEmpty()) continue;
      seriales << s;
      break;
    }
  }
  return seriales;
}

// A missing Abonados table counts as success. The statements do not stop at a failure: the later
// ones still run, and the result is false if one of them failed.
bool AbonadosVenta::ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) {
  clsDB& base = db();
  if (!base.ExisteTabla(kAbonados)) return true;
  const clsSQLSyntaxEngine& sx = base.Sintaxis();
  // Without the serials area there are no serial rows to match.
  const bool conSeriales = base.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"));
  bool ok = true;
  if (esDevolucion) {
    if (conSeriales && base.ExisteTabla(QStringLiteral("InfoSeriales")))
      ok &= Ejecutar(QStringLiteral("DELETE FROM InfoSeriales WHERE Formato = 0 AND Serial IN (") + kSerialesDocumento +
                         QStringLiteral(")"),
                     {idVenta});
    // A return whose affected sale was typed (VentaAfectadaNoEnDB True)
    // releases nothing: that number need not be a sale of this database.
    // One linked by choosing its sale carries False, one linked otherwise
    // no mark: both name a sale of this database. A database that cannot
    // keep that mark has no typed ones.
    const bool marcaTecleada =
        base.Conexion().record(QStringLiteral("Ventas")).contains(QStringLiteral("VentaAfectadaNoEnDB"));
    // Here idVenta is the return's own id; the subquery leads from it to the affected sale, whose
    // subscribers become unbilled again. The mark is tested only if the column exists, since
    // naming an absent column would make the statement fail.
    ok &= Ejecutar(QStringLiteral("UPDATE Abonados SET velCodigoVenta = NULL WHERE RequiereFacturacion = ") +
                       sx.sTrue() +
                       QStringLiteral(" AND velCodigoVenta IN (SELECT idVentaAfectada FROM Ventas WHERE idVenta = ? "
                                      "AND idVentaAfectada IS NOT NULL") +
                       (marcaTecleada ? QStringLiteral(" AND (VentaAfectadaNoEnDB IS NULL OR VentaAfectadaNoEnDB = ") +
                                            sx.sFalse() + QStringLiteral("))")
                                      : QStringLiteral(")")),
                   {idVenta});
    return ok;
  }
  // Rows that already carry a sale keep it, so running this twice does not move a subscriber to
  // another sale.
  if (planilla >= 1)
    ok &= Ejecutar(QStringLiteral("UPDATE Abonados SET velCodigoVenta = ? WHERE idPlanilla = ? AND velCodigoVenta IS "
                                  "NULL AND RequiereFacturacion = ") +
                       sx.sTrue(),
                   {idVenta, planilla});
  // Matches the customer's unbilled rows by any serial on the document. The sale and its serial
  // lines must be stored first, with the sale completed and not annulled, or nothing matches. The
  // id is bound five times: for the new value, for the customer's subquery and for the three uses
  // of kSerialesDocumento.
  if (conSeriales)
    ok &= Ejecutar(QStringLiteral("UPDATE Abonados SET velCodigoVenta = ? WHERE velCodigoVenta IS NULL AND idAbonado IN "
                                  "(SELECT idCliente FROM Ventas WHERE idVenta = ? AND VentaRealizada = ") +
                       sx.sTrue() + QStringLiteral(" AND Anulado = ") + sx.sFalse() +
                       QStringLiteral(") AND (SerialEquipoDec IN (") + kSerialesDocumento +
                       QStringLiteral(") OR SerialEquipoViejoDec IN (") + kSerialesDocumento +
                       QStringLiteral(") OR CodigosSim IN (") + kSerialesDocumento + QStringLiteral("))"),
                   {idVenta, idVenta, idVenta, idVenta, idVenta});
  return ok;
}
