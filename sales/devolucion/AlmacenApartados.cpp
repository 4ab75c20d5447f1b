/*
 * Keeps a customer's layaway in MovimientoInventario_A and moves it in and out of a sale's lines.
 * CargarApartado checks, reads, asks and appends; from then on the lines carry each row's key and
 * the quantity it had when loaded. GuardarApartado and ConsumirApartado use that pair to notice a
 * row changed since: their DELETE and UPDATE match on the loaded quantity and must touch exactly
 * one row. Both may stop halfway with rows already written, so a false result has to end in the
 * caller's rollback.
 */
#include "devolucion/AlmacenApartados.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The null is typed as a string, so empty text is stored as NULL and not as ''.
QVariant TextoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
// Quantities go through here both when stored and when compared in the Cant = ? conditions, so the
// two sides are written alike.
QVariant Fijo(const Monto& m) { return m.toStringFijo(); }

// A layaway row: a ledger row of the customer that belongs to no sale.
const char* const kFiltroApartado = " AND idVenta IS NULL";

}  // namespace

// An empty code is answered without a query: true, with tiene false. The result only says whether
// the read worked, so tiene must be looked at as well.
bool AlmacenApartados::ClienteTieneApartado(const QString& idCliente, bool& tiene) {
  tiene = false;
  if (idCliente.isEmpty()) return true;
  bool hay = false;
  const bool leido = db_.SentenciaReutilizable(QStringLiteral("SELECT idMovimientoInventario FROM "
                                                              "MovimientoInventario_A WHERE idCliente = ?") +
                                               QLatin1String(kFiltroApartado))
                         .Recorrer({idCliente}, [&](const QSqlQuery&) { hay = true; });
  tiene = hay;
  return leido;
}

// Rows are gathered in a local list and handed over only after the whole read succeeded; on
// failure renglones is left empty. The values are taken by position, so a column added to the
// SELECT must go last or the indexes below shift.
bool AlmacenApartados::LeerApartado(const QString& idCliente, const clsRenglonFactura& lineas,
                                    std::vector<LineaVenta>& renglones) {
  renglones.clear();
  const auto& cargados = lineas.ApartadosCargados();
  std::vector<LineaVenta> leidos;
  const bool leido =
      db_.SentenciaReutilizable(
             QStringLiteral("SELECT M.idMovimientoInventario, M.idItem, I.Descripcion, M.TieneDescripcionPersonal, "
                            "M.DescripcionPersonal, M.idLista, M.Cant, M.idDeposito, M.idUnidad, M.ItemCapaCodigo, "
                            "M.PrecioUnitario, M.DescuentoUnitario, M.AlicuotaImpuesto, M.Exento, M.ClaseI, "
                            "M.Garantia, M.Ext_Moneda, M.Ext_FactorCambio, M.Ext_PrecioUnitario, M.CostoUnitario, "
                            "M.RequiereSeriales, M.CategoriaRenglon, M.PrecioModificadoManual, M.DescuentoPrP "
                            "FROM MovimientoInventario_A AS M INNER JOIN Items AS I ON M.idItem = I.idItem "
                            "WHERE M.idCliente = ? AND M.idVenta IS NULL ORDER BY M.idMovimientoInventario"))
          .Recorrer({idCliente}, [&](const QSqlQuery& r) {
            LineaVenta l;
            l.idApartado = clsRecordset::EnteroDe(r.value(0));
            l.idItem = clsRecordset::TextoDe(r.value(1));
            l.TieneDescripcionPersonal = clsRecordset::LogicoDe(r.value(3));
            // Column 4 is the line's own description and column 2 the item's, so the flag in
            // column 3 has to be read first.
            l.Descripcion = clsRecordset::TextoDe(r.value(l.TieneDescripcionPersonal ? 4 : 2));
            l.idLista = clsRecordset::TextoDe(r.value(5));
            l.Cant = clsRecordset::MontoDe(r.value(6));
            l.idDeposito = clsRecordset::TextoDe(r.value(7));
            l.idUnidad = clsRecordset::TextoDe(r.value(8));
            l.ItemCapaCodigo = clsRecordset::TextoDe(r.value(9));
            l.PrecioUnitario = clsRecordset::MontoDe(r.value(10));
            l.DescuentoUnitario = clsRecordset::MontoDe(r.value(11));
            l.AlicuotaImpuesto = clsRecordset::MontoDe(r.value(12));
            l.Exento = clsRecordset::LogicoDe(r.value(13));
            l.ClaseI = clsRecordset::EnteroDe(r.value(14));
            l.Garantia = clsRecordset::EnteroDe(r.value(15));
            l.Ext_Moneda = clsRecordset::TextoDe(r.value(16));
            l.Ext_FactorCambio = clsRecordset::MontoDe(r.value(17));
            l.Ext_PrecioUnitario = clsRecordset::MontoDe(r.value(18));
            l.CostoUnitario = clsRecordset::MontoDe(r.value(19));
            // Worked out from unit cost and quantity, as the stored total is not selected: cost
            // 2.50 by 4 gives 10.
            l.CostoTotalNeto = l.CostoUnitario * l.Cant;
            l.RequiereSeriales = clsRecordset::LogicoDe(r.value(20));
            l.CategoriaRenglon = clsRecordset::TextoDe(r.value(21));
            l.PrecioModificadoManual = clsRecordset::LogicoDe(r.value(22));
            l.DescuentoPrP = clsRecordset::MontoDe(r.value(23));
            // Must come after the prices, quantity, discount and tax rate are filled in, because
            // the stored totals are not read.
            l.CalcularTotales();
            leidos.push_back(std::move(l));
          });
  if (!leido) return false;
  // Compared by row key, so offering the layaway twice does not double it: with 5 and 6 already
  // loaded and 5, 6 and 9 in the table, only 9 is returned.
  for (auto& l : leidos)
    if (std::none_of(cargados.begin(), cargados.end(), [&](const auto& c) { return c.id == l.idApartado; }))
      renglones.push_back(std::move(l));
  return true;
}

// False covers several cases alike: no layaway, a failed read, nothing left to load, or the
// customer's rows declined. The question comes last, so the user is not asked about a layaway
// whose rows are all in the sale already.
bool AlmacenApartados::CargarApartado(const QString& idCliente, clsRenglonFactura& lineas) {
  bool tiene = false;
  if (!ClienteTieneApartado(idCliente, tiene) || !tiene) return false;
  std::vector<LineaVenta> renglones;
  if (!LeerApartado(idCliente, lineas, renglones) || renglones.empty()) return false;
  if (ServicioMensajes::MsgBox(QString::fromUtf8("Este cliente tiene artículos pendientes apartados\n¿Desea procesarlos?"),
                               vb::YesNo | vb::Question, QCoreApplication::applicationName()) != vb::Yes)
    return false;
  // The lines already entered stay; the layaway comes after them.
  return lineas.AnexarApartado(idCliente, renglones);
}

// Deletes the loaded rows first and then inserts the live lines, so saving a loaded layaway again
// does not duplicate it. A line removed from the sale disappears from the layaway too, since its
// row is deleted and not written back.
bool AlmacenApartados::GuardarApartado(const QString& idCliente, const clsRenglonFactura& lineas, QString& motivo) {
  motivo.clear();
  // The readers look rows up by customer, so one stored without a code could not be found again.
  if (idCliente.isEmpty()) {
    motivo = QString::fromUtf8("Un apartado necesita el código del cliente.");
    return false;
  }
  // The rows this sale was made from are its earlier form: replaced.
  if (!lineas.ApartadosCargados().empty() && lineas.ClienteApartado() != idCliente) {
    motivo = QString::fromUtf8("Los artículos apartados cargados pertenecen a otro cliente.");
    return false;
  }
  auto& borrar = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = ? AND idCliente = ? "
                     "AND Cant = ?") +
      QLatin1String(kFiltroApartado));
  for (const auto& c : lineas.ApartadosCargados()) {
    qint32 n = 0;
    if (!borrar.Ejecutar({c.id, idCliente, Fijo(c.cant)}, &n)) {
      motivo = QStringLiteral("Error al guardar el apartado");
      return false;
    }
    // No row matches when another station changed or took it. Loaded with 5 and since reduced to
    // 3, the row fails Cant = 5 and n is 0.
    if (n != 1) {
      motivo = MensajeApartadoCambiado();
      return false;
    }
  }
  // Tipo is fixed at 2 and idVenta is left out of the columns, as a layaway row is recognised by
  // having no sale. The 28 placeholders follow the order of the list built in the loop.
  auto& ins = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
      "INSERT INTO MovimientoInventario_A (Tipo, idItem, idCliente, idLista, Cant, idDeposito, idUnidad, "
      "ItemCapaCodigo, TieneDescripcionPersonal, DescripcionPersonal, PrecioUnitario, PrecioTotalNeto, "
      "DescuentoUnitario, DescuentoTotalNeto, Impuesto, AlicuotaImpuesto, Exento, ClaseI, Garantia, Ext_Moneda, "
      "Ext_FactorCambio, Ext_PrecioUnitario, Ext_PrecioTotalNeto, CostoUnitario, CostoTotalNeto, RequiereSeriales, "
      "CategoriaRenglon, PrecioModificadoManual, DescuentoPrP) "
      "VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.Quitado) continue;
    // Values are normalised on the way in: an empty unit becomes DEF, a zero exchange factor
    // becomes 1, and the description is kept only when it is the line's own. The total cost is
    // recalculated from the current quantity.
    const QVariantList v{l.idItem,
                         idCliente,
                         TextoONulo(l.idLista),
                         Fijo(l.Cant),
                         TextoONulo(l.idDeposito),
                         l.idUnidad.isEmpty() ? QStringLiteral("DEF") : l.idUnidad,
                         TextoONulo(l.ItemCapaCodigo),
                         l.TieneDescripcionPersonal ? 1 : 0,
                         TextoONulo(l.TieneDescripcionPersonal ? l.Descripcion : QString()),
                         Fijo(l.PrecioUnitario),
                         Fijo(l.PrecioTotalNeto),
                         Fijo(l.DescuentoUnitario),
                         Fijo(l.DescuentoTotalNeto),
                         Fijo(l.Impuesto),
                         Fijo(l.AlicuotaImpuesto),
                         l.Exento ? 1 : 0,
                         l.ClaseI,
                         l.Garantia,
                         TextoONulo(l.Ext_Moneda),
                         Fijo(l.Ext_FactorCambio.esCero() ? Monto(1) : l.Ext_FactorCambio),
                         Fijo(l.Ext_PrecioUnitario),
                         Fijo(l.Ext_PrecioTotalNeto),
                         Fijo(l.CostoUnitario),
                         Fijo(l.CostoUnitario * l.Cant),
                         l.RequiereSeriales ? 1 : 0,
                         TextoONulo(l.CategoriaRenglon),
                         l.PrecioModificadoManual ? 1 : 0,
                         Fijo(l.DescuentoPrP)};
    if (!ins.Ejecutar(v)) {
      motivo = QStringLiteral("Error al guardar el apartado");
      return false;
    }
  }
  return true;
}

// Unlike GuardarApartado, this leaves alone a loaded row whose lines were all removed, so those
// goods stay laid away.
bool AlmacenApartados::ConsumirApartado(const clsRenglonFactura& lineas, QString& motivo) {
  motivo.clear();
  // What the live lines sell of each loaded row (a row copied into two
  // lines gives up their sum).
  std::map<qint32, Monto> vendido;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    // Lines without a layaway key were entered by hand. Requiring a positive quantity also means a
    // row is never increased here.
    if (l.Quitado || l.idApartado == 0 || l.Cant <= Monto()) continue;
    vendido[l.idApartado] += l.Cant;
  }
  if (vendido.empty()) return true;
  const QString cliente = lineas.ClienteApartado();
  // Each row must still hold what it held when it was loaded: another
  // station that took part of it meanwhile makes this sale start again
  // (on each engine alike: the server's waiting update sees the other's
  // commit, SQLite lets this one in only after it).
  auto& restar = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("UPDATE MovimientoInventario_A SET Cant = ? WHERE idMovimientoInventario = ? AND idCliente = ? "
                     "AND Cant = ?") +
      QLatin1String(kFiltroApartado));
  auto& borrar = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = ? AND idCliente = ? "
                     "AND Cant = ?") +
      QLatin1String(kFiltroApartado));
  const auto& cargados = lineas.ApartadosCargados();
  for (const auto& [id, cant] : vendido) {
    // The key is copied into buscado because a structured binding cannot be captured directly in
    // C++17.
    const auto c = std::find_if(cargados.begin(), cargados.end(), [&, buscado = id](const auto& a) { return a.id == buscado; });
    if (c == cargados.end()) {
      motivo = MensajeApartadoCambiado();
      return false;
    }
    const Monto guardado = c->cant;
    // With 5 loaded, lines selling 2 and 1 leave 2, and lines selling 8 leave 0, not -3.
    const Monto queda = cant >= guardado ? Monto() : guardado - cant;
    qint32 n = 0;
    // A row left at zero is deleted, so ClienteTieneApartado does not report an empty layaway.
    const bool ok = queda.esCero() ? borrar.Ejecutar({id, cliente, Fijo(guardado)}, &n)
                                   : restar.Ejecutar({Fijo(queda), id, cliente, Fijo(guardado)}, &n);
    if (!ok) {
      motivo = QStringLiteral("Error al descontar el apartado");
      return false;
    }
    if (n != 1) {
      motivo = MensajeApartadoCambiado();
      return false;
    }
  }
  return true;
}
