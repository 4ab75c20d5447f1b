/*
 * Looks up what a goods document needs to know about raw-material warehouses, lots and serial
 * rules. The warehouse and the newest lot come from queries built here; the serial and lot
 * existence checks go to the stock helpers, whose separate success flag is turned into an empty
 * optional. No state is kept between calls, so each answer reflects the database at that moment.
 */
#include "ConsultasOpuestosMercanciaDB.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/CapasInventario.h"
#include "stock/ConsultasInventario.h"
#include "stock/CostosImportacion.h"

// An empty result means either that no warehouse of the inventory meets the conditions or that the
// query failed.
QString ConsultasOpuestosMercanciaDB::DepositoMateriaPrima(const QString& inventario) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ? AND Tipo = 0 AND "
                                       "EsDepositoMP = ") +
                            s.sTrue(),
                        {s.ValorStrg(inventario, false)}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("idDeposito"));
}

// Only the first row is used, so the ORDER BY makes the choice: dated lots before undated ones,
// the latest date first, and the lot code to break ties. With lots dated 1 May and 3 May and one
// undated, the 3 May lot is returned; the undated one is returned only when no lot has a date.
std::optional<IConsultasOpuestosMercancia::CapaReciente> ConsultasOpuestosMercanciaDB::CapaMasReciente(
    const QString& idItem, const QString& idUnidad, const QString& inventario) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Undated lots come last, as the lot lists show them.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idItem, I.Descripcion, I.Exento, I.ClaseI, I.RequiereSeriales, "
                                       "IU.CostoActual, IU.ItemCapaCodigo FROM Items I INNER JOIN "
                                       "ItemsUnidadesInvCapas IU ON IU.idItem = I.idItem WHERE IU.idItem = ? AND "
                                       "IU.idUnidad = ? AND IU.Inv = ? ORDER BY CASE WHEN IU.CapaFecha IS NULL "
                                       "THEN 1 ELSE 0 END, IU.CapaFecha DESC, IU.ItemCapaCodigo"),
                        {s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false), s.ValorStrg(inventario, false)},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  CapaReciente c;
  c.idItem = rs.Texto(QStringLiteral("idItem"));
  c.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  c.Exento = clsRecordset::LogicoDe(rs.Valor(QStringLiteral("Exento")));
  c.ClaseI = clsRecordset::EnteroDe(rs.Valor(QStringLiteral("ClaseI")));
  c.RequiereSeriales = clsRecordset::LogicoDe(rs.Valor(QStringLiteral("RequiereSeriales")));
  // A cost that is null or unreadable is handed back as zero, not as a failure.
  c.CostoActual = Monto::desdeVariant(rs.Valor(QStringLiteral("CostoActual"))).value_or(Monto());
  c.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
  // The row's values are already copied, so the read is closed before the import cost is looked up
  // through the same database object. That lookup needs the lot code just read.
  rs.Close();
  c.CostoImportacion = CostosImportacion::CostoImportacionItem(c.idItem, idUnidad, c.ItemCapaCodigo, db_, inventario);
  return c;
}

// The helper returns whether it could read and puts the answer in requiere; nullopt keeps a failed
// read from passing as "no serials needed".
std::optional<bool> ConsultasOpuestosMercanciaDB::ItemRequiereSeriales(const QString& idItem) {
  bool requiere = false;
  if (!ConsultasInventario(db_).ItemRequiereSeriales(idItem, requiere)) return std::nullopt;
  return requiere;
}

// The returned existe means something only when leido is true, so leido is tested first.
std::optional<bool> ConsultasOpuestosMercanciaDB::ExisteCapa(const QString& idItem, const QString& idUnidad,
                                                             const QString& inventario, const QString& capa) {
  bool leido = false;
  const bool existe = CapasInventario(db_).ExisteCapa(idItem, idUnidad, inventario, capa, leido);
  if (!leido) return std::nullopt;
  return existe;
}
