/*
 * Claims a web order for one sale and links the two. RegistrarVentaDelPedido marks the order with
 * a conditional update and then inserts the link; it opens no transaction, so the caller must
 * supply one and roll back on false. CompaneroPosteo wraps that call as a function the sale's
 * posting can run, while PedidoProcesado is an early check that reserves nothing.
 */
#include "servidorweb/VentaDesdePedidoVWEB.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "encabezado/EncabezadoVenta.h"

QString VentaDesdePedidoVWEB::MotivoProcesado(qint32 idPedido) {
  return QStringLiteral("El pedido ") + QString::number(idPedido) +
         QStringLiteral(" ya fue procesado: ya se generó una venta a partir de él.");
}

bool VentaDesdePedidoVWEB::PedidoProcesado(clsDB& db, qint32 idPedido, bool& procesado) {
  // Starts as true, so neither a failed query nor a missing order looks free to generate.
  procesado = true;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Procesado FROM vwebCarritoPedidos WHERE idPedido = ?"), {idPedido}))
    return false;
  if (!rs.Eof()) procesado = rs.Logico(QStringLiteral("Procesado"));
  return true;
}

bool VentaDesdePedidoVWEB::RegistrarVentaDelPedido(clsDB& db, qint32 idPedido, qint32 idVenta,
                                                   const QString& usuario, QString& motivo,
                                                   const std::function<bool(Paso)>& alPaso) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  // The claim comes first: a second station waits on the order's row and,
  // once the first committed, finds it processed.
  if (alPaso && !alPaso(Paso::Reclamo)) {
    motivo = QStringLiteral("No se pudo marcar el pedido como procesado.");
    return false;
  }
  qint32 n = 0;
  // The test and the mark are one statement, so no other station can claim the order between them.
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE vwebCarritoPedidos SET Procesado = ") + sx.sTrue() +
                               QStringLiteral(", ProcesadoPor = ?, ProcesadoFecha = ") + sx.AhoraServidor() +
                               QStringLiteral(" WHERE idPedido = ? AND Procesado = ") + sx.sFalse(),
                           &n, {sx.ValorStrg(usuario), idPedido})) {
    motivo = QStringLiteral("No se pudo marcar el pedido como procesado.");
    return false;
  }
  // Zero rows means the order was already processed or does not exist; both get the same message.
  if (n != 1) {
    motivo = MotivoProcesado(idPedido);
    return false;
  }
  // A false from alPaso stops before the insert and is reported like a failed insert.
  if ((alPaso && !alPaso(Paso::Enlace)) ||
      !db.EjecutarSQLParam(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (?, ?)"),
                           nullptr, {idPedido, idVenta})) {
    motivo = QStringLiteral("No se pudo enlazar la venta con el pedido.");
    return false;
  }
  return true;
}

VentaDesdePedidoVWEB::Companero VentaDesdePedidoVWEB::CompaneroPosteo(qint32 idPedido, const QString& usuario,
                                                                    const std::function<bool(Paso)>& alPaso) {
  // Captured by value because the function runs after this call has returned; the sale's number
  // comes from guardado at that time.
  return [idPedido, usuario, alPaso](clsDB& db, const EncabezadoVenta& guardado, QString& motivo) {
    return RegistrarVentaDelPedido(db, idPedido, guardado.idVenta, usuario, motivo, alPaso);
  };
}
