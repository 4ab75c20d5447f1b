/*
 * Reads web-shop orders with their lines, customer, payments and sales, and writes nothing. The
 * functions that fill a list empty it, run one query and copy the rows; false means the query
 * failed, while true with an empty list means there was nothing to read. Orders carry a web user,
 * not a point, so points and customers are reached through PuntosUsuarioDNN, where one user may
 * have several points. ConfirmacionPagoVWEB and GeneracionVentaPedidoVWEB build on these reads. No
 * result is kept between calls, so each call sees the database as it is then.
 */
#include "servidorweb/PedidosVWEB.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"

// For example, item A1 "Cable" in unit UND and list 2 gives "A1 - Cable (UND, 2)".
// GeneracionVentaPedidoVWEB shows this text to the user for each line it leaves out.
QString PedidosVWEB::Renglon::Nombre() const {
  return idItem + QStringLiteral(" - ") + Descripcion + QStringLiteral(" (") + idUnidad + QStringLiteral(", ") +
         idLista + QStringLiteral(")");
}

// Covers only lines without a price row. Lines that the price locator refuses later appear in
// GeneracionVentaPedidoVWEB::SinPrecio, not here.
QStringList PedidosVWEB::Contenido::SinPrecio() const {
  QStringList r;
  for (const Renglon& l : Renglones)
    if (!l.ConPrecio) r << l.Nombre();
  return r;
}

bool PedidosVWEB::PuntosConPedidos(clsDB& db, QStringList& puntos) {
  puntos.clear();
  clsRecordset rs;
  // DISTINCT gives a point once however many orders its users made. Points whose users have no
  // order do not appear, and annulled orders count as well.
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT DISTINCT D.idPunto FROM PuntosUsuarioDNN D INNER JOIN vwebCarritoPedidos A ON "
                                 "D.idUsuario = A.idUsuarioWEB ORDER BY D.idPunto"),
                  {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) puntos << rs.Texto(QStringLiteral("idPunto"));
  return true;
}

bool PedidosVWEB::CargarPedidos(clsDB& db, const Filtro& filtro, QList<Pedido>& pedidos) {
  // Both marks of the filter apply on each call, so one list holds processed or unprocessed
  // orders, not a mixture; the same goes for settled ones.
  pedidos.clear();
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  // The settled box compares with the order's own mark: checked, it shows
  // the settled orders (annulled ones never show).
  QString sql = QStringLiteral(
                    "SELECT P.idPedido, P.idUsuarioWEB, P.FechaCreacion, P.Procesado, P.MontoPredeterminadoAPagar, "
                    "T.idPunto, T.Descripcion FROM vwebCarritoPedidos P LEFT JOIN PuntosUsuarioDNN D ON "
                    "P.idUsuarioWEB = D.idUsuario LEFT JOIN Puntos T ON T.idPunto = D.idPunto WHERE P.Anulado = ") +
                sx.sFalse() + QStringLiteral(" AND P.Procesado = ") + sx.Logico(filtro.Procesado) +
                QStringLiteral(" AND P.Finiquitado = ") + sx.Logico(filtro.Finiquitado);
  QVariantList p;
  // Without a point, the outer joins also let through orders whose web user has no point. Naming a
  // point removes those, since a missing D.idPunto does not equal any code.
  if (!filtro.idPunto.isEmpty()) {
    sql += QStringLiteral(" AND D.idPunto = ?");
    p << sx.ValorStrg(filtro.idPunto);
  }
  // The loop below depends on this order, because it compares an order only with the last one
  // stored. Order 40 of a user with points A and B arrives as (40, A) and (40, B): the first is
  // kept and the second skipped. Sorted otherwise, equal orders might not be adjacent and would
  // show twice.
  sql += QStringLiteral(" ORDER BY P.idPedido, T.idPunto");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, p, {.soloAvance = true})) return false;
  // The list may hold thousands of orders: the columns are taken by their
  // place in the query, and the date as the list shows it (date and time,
  // no time zone to work out).
  enum { kPedido, kUsuario, kFecha, kProcesado, kMonto, kPunto, kDescripcion };
  // The enum's values are the column positions 0 to 6 of the SELECT, so a column added or moved
  // there must be placed the same way in the enum.
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 id = clsRecordset::EnteroDe(rs.Valor(kPedido));
    // A web user of several points meets the order once a point: the
    // first point by code stands for it.
    if (!pedidos.isEmpty() && pedidos.back().idPedido == id) continue;
    Pedido x;
    x.idPedido = id;
    x.idUsuarioWEB = clsRecordset::EnteroDe(rs.Valor(kUsuario));
    x.idPunto = clsRecordset::TextoDe(rs.Valor(kPunto));
    x.DescripcionPunto = clsRecordset::TextoDe(rs.Valor(kDescripcion));
    x.Fecha = clsRecordset::FechaHoraSinZonaDe(rs.Valor(kFecha));
    x.MontoAPagar = clsRecordset::MontoDe(rs.Valor(kMonto));
    x.Procesado = clsRecordset::LogicoDe(rs.Valor(kProcesado));
    pedidos << x;
  }
  return true;
}

bool PedidosVWEB::ContenidoPedido(clsDB& db, qint32 idPedido, const QString& inventario, Contenido& contenido) {
  contenido = Contenido{};
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  // One price row a line: the inventory's, of the default cost layer.
  const QString sql = QStringLiteral(
      "SELECT C.idCarrito, C.idItem, C.idUnidad, C.idLista, C.Cantidad, I.Descripcion, I.RequiereSeriales, "
      "I.idDepartamento, I.Exento, P.Precio, CASE WHEN P.idItem IS NULL THEN 0 ELSE 1 END ConPrecio "
      "FROM vwebCarritoPedidosCarrito C LEFT JOIN Items I ON I.idItem = C.idItem "
      "LEFT JOIN Precios P ON (P.idItem = C.idItem AND P.idLista = C.idLista AND P.idUnidad = C.idUnidad "
      "AND P.Inv = ? AND P.ItemCapaCodigo = 'DEF') WHERE C.idPedido = ? ORDER BY C.idCarrito");
  clsRecordset rs;
  // The inventory binds first because its placeholder stands in the join, ahead of the order's in
  // the WHERE. The outer joins keep a cart line even when its item or its price row is missing.
  if (!db.AbrirRsParam(rs, sql, {sx.ValorStrg(inventario), idPedido}, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon l;
    l.idCarrito = rs.Entero(QStringLiteral("idCarrito"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.idLista = rs.Texto(QStringLiteral("idLista"));
    l.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    l.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
    l.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
    l.Exento = rs.Logico(QStringLiteral("Exento"));
    // What counts is that the price row exists, not its amount: a line with a price of zero is
    // still ConPrecio.
    l.ConPrecio = rs.Entero(QStringLiteral("ConPrecio")) == 1;
    if (l.ConPrecio) {
      l.Precio = rs.MontoCampo(QStringLiteral("Precio"));
      ++contenido.RenglonesConPrecio;
      contenido.Total += l.Importe();
    }
    // Stored with or without a price, so the caller sees the complete cart. With amounts of 10 and
    // 5 and a third line without a price, Renglones has 3 entries, RenglonesConPrecio is 2 and
    // Total is 15.
    contenido.Renglones << l;
  }
  return true;
}

// False means only that the query failed. An order without a point or customer gives true and
// leaves the Cliente at its initial values, so callers that need a real customer test Encontrado
// too.
bool PedidosVWEB::ClienteDelPedido(clsDB& db, qint32 idPedido, Cliente& cliente) {
  cliente = Cliente{};
  // A web user with several points would give several customers; the first point by code decides,
  // so the answer is the same on each call. The syntax engine adds the limit because databases
  // write it differently.
  const QString sql = db.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT P.idCliente, P.idSede FROM Puntos P INNER JOIN PuntosUsuarioDNN D ON P.idPunto = "
                        "D.idPunto INNER JOIN vwebCarritoPedidos A ON (A.idUsuarioWEB = D.idUsuario AND A.idPedido = "
                        "?) ORDER BY P.idPunto"));
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {idPedido})) return false;
  if (rs.Eof()) return true;
  // A code made only of blanks counts as no customer, and the branch is then not looked at either.
  const QString c = rs.Texto(QStringLiteral("idCliente")).trimmed();
  if (c.isEmpty()) return true;
  cliente.idCliente = c;
  const QString s = rs.Texto(QStringLiteral("idSede")).trimmed();
  // A blank branch does not discard the customer; idSede just keeps its initial value.
  if (!s.isEmpty()) cliente.idSede = s;
  return true;
}

// Deactivated payments are left out of both the list and the total. The total adds confirmed and
// unconfirmed payments alike, so it is what the customer reported, not what has been credited.
bool PedidosVWEB::PagosPedido(clsDB& db, qint32 idPedido, QList<Pago>& pagos, Monto& total) {
  pagos.clear();
  total = Monto();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idPago, idPedido, Referencia, Monto, FechaCreacion, Confirmado FROM "
                                      "vwebCarritoPedidosPago WHERE Activo = ") +
                           db.Sintaxis().sTrue() + QStringLiteral(" AND idPedido = ? ORDER BY idPago"),
                       {idPedido}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Pago x;
    x.idPago = rs.Entero(QStringLiteral("idPago"));
    x.idPedido = rs.Entero(QStringLiteral("idPedido"));
    x.Referencia = rs.Texto(QStringLiteral("Referencia"));
    x.Fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
    x.MontoPago = rs.MontoCampo(QStringLiteral("Monto"));
    // NULL reads as unconfirmed, in agreement with the conditions in PagoPendiente and
    // ConfirmacionPagoVWEB::MarcarPagoConfirmado.
    x.Confirmado = !rs.EsNulo(QStringLiteral("Confirmado")) && rs.Logico(QStringLiteral("Confirmado"));
    total += x.MontoPago;
    pagos << x;
  }
  return true;
}

bool PedidosVWEB::VentasPedido(clsDB& db, qint32 idPedido, QList<Venta>& ventas, Monto& total) {
  ventas.clear();
  total = Monto();
  clsRecordset rs;
  // The inner join lists a link only while its sale exists in Ventas.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT A.idVenta, V.GranTotal, V.VentaRealizada, A.FechaCreacion FROM "
                                      "vwebCarritoPedidosVenta A INNER JOIN Ventas V ON A.idVenta = V.idVenta WHERE "
                                      "A.idPedido = ? ORDER BY A.idVenta"),
                       {idPedido}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Venta x;
    x.idVenta = rs.Entero(QStringLiteral("idVenta"));
    x.Fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
    x.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
    x.Valida = rs.Logico(QStringLiteral("VentaRealizada"));
    // Sales with Valida false are added too: a realized sale of 100 and an unrealized one of 40
    // give 140. A caller wanting only realized sales has to add them up from the list.
    total += x.GranTotal;
    ventas << x;
  }
  return true;
}

// The answer holds only for the moment of the query, as another station may confirm the payment
// right after. MarcarPagoConfirmado repeats this condition in its UPDATE; a change to one has to
// be made in the other.
bool PedidosVWEB::PagoPendiente(clsDB& db, qint32 idPago) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idPago FROM vwebCarritoPedidosPago WHERE idPago = ? AND Activo = ") +
                           sx.sTrue() + QStringLiteral(" AND (Confirmado = ") + sx.sFalse() +
                           QStringLiteral(" OR Confirmado IS NULL)"),
                       {idPago}))
    return false;
  // A row comes back only for a payment that exists, is active and is not confirmed. A failed
  // query also gives false above, so an unreadable payment is never reported as pending.
  return !rs.Eof();
}

// Reads the payment whatever its state, active or not, confirmed or not; PagoPendiente answers
// that question. An empty result stands for a missing payment and for a failed query, and
// ConfirmacionPagoVWEB::Preparar turns both into SinDatos.
std::optional<PedidosVWEB::Pago> PedidosVWEB::DatosPago(clsDB& db, qint32 idPago) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idPago, idPedido, Referencia, Monto, FechaCreacion, Confirmado FROM "
                                      "vwebCarritoPedidosPago WHERE idPago = ?"),
                       {idPago}))
    return std::nullopt;
  if (rs.Eof()) return std::nullopt;
  Pago x;
  x.idPago = rs.Entero(QStringLiteral("idPago"));
  x.idPedido = rs.Entero(QStringLiteral("idPedido"));
  x.Referencia = rs.Texto(QStringLiteral("Referencia"));
  x.Fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
  x.MontoPago = rs.MontoCampo(QStringLiteral("Monto"));
  x.Confirmado = !rs.EsNulo(QStringLiteral("Confirmado")) && rs.Logico(QStringLiteral("Confirmado"));
  return x;
}

QString PedidosVWEB::InventarioSesion() {
  // Taken from the company service on each call and not stored here. ContenidoPedido does not call
  // this itself: it prices with the inventory its caller passes.
  return RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().Inv;
}
