/*
 * Reads an order and its payments from the database, and hands the application of payments to the
 * ITiendaWeb registered earlier. Instalar must therefore run after the service it is meant to
 * wrap.
 */
#include "servidorweb/TiendaWebVWEB.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"

void TiendaWebVWEB::Instalar() {
  // The earlier service is fetched while the argument is built, before the registration, so
  // anterior_ does not point back to this object.
  RegistroServicios::Instalar<ITiendaWeb>(std::make_shared<TiendaWebVWEB>(RegistroServicios::instalado<ITiendaWeb>()));
}

ITiendaWeb::Lectura TiendaWebVWEB::LeerPedido(clsDB& db, const QString& idPedido, PedidoTiendaWeb& pedido,
                                             QString& motivo) {
  pedido = PedidoTiendaWeb{};
  const QVariant clave = db.Sintaxis().ValorStrg(idPedido, false);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Orden, Monto FROM ecPedidos WHERE Valido = 1 AND idPedido = ?"),
                       {clave})) {
    motivo = QStringLiteral("No se pudo leer el pedido web ") + idPedido + QLatin1Char('.');
    return Lectura::Error;
  }
  // Not an error: motivo stays as the caller passed it.
  if (rs.Eof()) return Lectura::NoHallado;
  pedido.Orden = rs.Entero(QStringLiteral("Orden"));
  pedido.MontoPedido = rs.MontoCampo(QStringLiteral("Monto"));
  clsRecordset pagos;
  if (!db.AbrirRsParam(pagos,
                       QStringLiteral("SELECT SUM(Monto) Pagado FROM ecPagosPedidos WHERE Valido = 1 AND idPedido = ?"),
                       {clave})) {
    motivo = QStringLiteral("No se pudieron leer los pagos del pedido web ") + idPedido + QLatin1Char('.');
    return Lectura::Error;
  }
  // A SUM over no rows still returns one row holding NULL, so Eof alone would not detect an order
  // without payments.
  if (!pagos.Eof() && !pagos.EsNulo(QStringLiteral("Pagado"))) pedido.Pagado = pagos.MontoCampo(QStringLiteral("Pagado"));
  return Lectura::Hallado;
}

ResultadoPasoVenta TiendaWebVWEB::AplicarPagosPedido(clsDB& db, const EncabezadoVenta& venta, qint32 idCredito,
                                                     const QString& cobrador) {
  // Without an earlier service the base class's own implementation answers.
  if (anterior_) return anterior_->AplicarPagosPedido(db, venta, idCredito, cobrador);
  return ITiendaWeb::AplicarPagosPedido(db, venta, idCredito, cobrador);
}
