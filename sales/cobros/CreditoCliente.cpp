/*
 * Reads credit terms and balances and lets a cash sale spend what the customer has in its favour.
 * The spending question starts from the ledger's balance, offers the smaller of balance and
 * operation, and returns the confirmed amount without recording it. Only the result carries the
 * decision, so the caller must apply it. The look-ups share the caller's connection and report
 * failure through their results, while messages are left to the methods that deal with the user.
 */
#include "cobros/CreditoCliente.h"

#include <QVariant>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "venta/EntornoVenta.h"

namespace {

constexpr int kPermisoTeclearSaldoAFavor = 611;
constexpr int kExcedeCredito = 36731;
constexpr int kTieneFacturaOCuenta = 36992;

QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

bool CreditoCliente::CondicionesCredito(qint32 tipo, const QString& codigo, Condiciones& c) {
  // Cleared before anything can fail, so an unknown kind or a failed read never leaves the terms
  // of an earlier party.
  c = Condiciones{};
  QString sql;
  // Suppliers have no tolerance or limit in this query; constant zeros under the same column names
  // let the reading below serve both kinds.
  if (tipo == Cliente)
    sql = QStringLiteral("SELECT idCliente, DiasCredito, DiasTolerancia, LimiteCredito FROM Clientes WHERE idCliente = ?");
  else if (tipo == Proveedor)
    sql = QStringLiteral("SELECT idProveedor, DiasCredito, 0 AS DiasTolerancia, 0 AS LimiteCredito FROM Proveedores "
                         "WHERE idProveedor = ?");
  else
    return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {codigo}, {.avisarError = false})) return false;
  if (rs.Eof()) return true;
  // Each value on its own: a NULL one leaves its zero.
  if (!rs.EsNulo(QStringLiteral("DiasCredito"))) c.DiasCredito = rs.Entero(QStringLiteral("DiasCredito"));
  if (!rs.EsNulo(QStringLiteral("DiasTolerancia"))) c.DiasTolerancia = rs.Entero(QStringLiteral("DiasTolerancia"));
  if (!rs.EsNulo(QStringLiteral("LimiteCredito"))) c.LimiteCredito = rs.MontoCampo(QStringLiteral("LimiteCredito"));
  return true;
}

bool CreditoCliente::TotalCreditoCliente(const QString& idCliente, Monto& saldo) {
  // Zeroed first, so every early exit leaves no balance behind.
  saldo = Monto();
  // What an older database left on the final consumer's account is
  // nobody's to spend.
  if (CuentaConsumidorFinal::Es(idCliente)) return false;
  clsRecordset rs;
  // A sum without grouping returns one row even when no movement matches, with NULL in it; the
  // EsNulo test is what catches a customer without movements.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT SUM(Monto + Cancelado) AS TotalCredito FROM MovimientoCuenta "
                                       "WHERE idCuenta = 'CXCOBRAR' AND idCliente = ? AND Valido = ? AND Anulado = ?"),
                        {idCliente, 1, 0}, {.avisarError = false}) ||
      rs.Eof() || rs.EsNulo(QStringLiteral("TotalCredito")))
    return false;
  saldo = rs.MontoCampo(QStringLiteral("TotalCredito"));
  // Open amounts of 80.00 and -30.00 sum to 50.00 and give true. With 30.00 and -80.00 the answer
  // is false but `saldo` still holds -50.00, so callers must go by the result.
  return saldo > Monto();
}

Monto CreditoCliente::UsarSaldoAFavorCliente(const QString& idCliente, const Monto& montoOperacion,
                                             bool puedeTeclearMonto) {
  Monto saldo;
  // Without a balance in favour, or when it could not be read, the sale goes on with 0 and no
  // question is shown.
  if (!TotalCreditoCliente(idCliente, saldo)) return Monto();
  const QString titulo = Seguridad::NombreProducto();
  const QString crlf = QStringLiteral("\r\n");
  if (ServicioMensajes::MsgBox(QStringLiteral("Este cliente tiene abonos/recibos a su favor por un total de ") +
                                   enMoneda(saldo) + crlf + crlf +
                                   QStringLiteral("¿Desea rebajar el monto a pagar mediante estos abonos/recibos?"),
                               vb::YesNo | vb::Question, titulo) != vb::Yes)
    return Monto();
  // For an operation of 120.00 and a balance of 50.00 the proposal is 50.00; for an operation of
  // 30.00 it is 30.00.
  const Monto propuesta = (montoOperacion <= saldo ? montoOperacion : saldo).redondear(decimales_);
  // When the user types, every refused entry comes back here and starts again from the proposal;
  // cancelling the input box is the way out without an amount. When the user may not type, the
  // loop runs once.
  for (;;) {
    Monto usado = propuesta;
    if (puedeTeclearMonto) {
      // Shown and read as the cashier types amounts, with the locale's
      // decimal separator.
      QString texto = enMoneda(propuesta.redondear(decimales_));
      if (!ServicioMensajes::actual().InputBox(
              QStringLiteral("Introduzca el monto a utilizar proveniente del saldo a favor del cliente"), titulo, texto))
        return Monto();
      const auto leido = Monto::leer(texto.trimmed());
      // Text that is no amount is asked for again without a message.
      if (!leido) continue;
      usado = *leido;
      // The proposal already carries both limits, so one comparison covers balance and operation:
      // with 50.00 proposed, 60.00 is refused. A typed 0 passes and, once confirmed, means nothing
      // is used.
      if (usado > propuesta) {
        ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kExcedeCredito), vb::Exclamation, titulo);
        continue;
      }
      // A typed amount below zero would charge the balance instead of
      // spending it.
      if (usado < Monto()) continue;
    }
    if (ServicioMensajes::MsgBox(QStringLiteral("Monto de la operación: ") + enMoneda(montoOperacion) + crlf +
                                     QStringLiteral("Abono a utilizar: -") + enMoneda(usado) + crlf +
                                     QStringLiteral("Total Restante por Pagar: ") + enMoneda(montoOperacion - usado) +
                                     crlf + crlf + QStringLiteral("¿Confirmar el uso del saldo a favor del cliente?"),
                                 vb::YesNo | vb::Question, QStringLiteral("Confirmar")) == vb::Yes)
      return usado;
    // Answering no to a fixed proposal gives up the balance; answering no to a typed amount lets
    // the user type another.
    if (!puedeTeclearMonto) return Monto();
  }
}

Monto CreditoCliente::UsarSaldoAFavorCliente(const QString& idCliente, const Monto& montoOperacion,
                                             EntornoVenta& entorno) {
  return UsarSaldoAFavorCliente(idCliente, montoOperacion, entorno.Permiso(kPermisoTeclearSaldoAFavor, false, false));
}

bool CreditoCliente::VentaTieneFacturaOCuenta(qint32 idVenta, bool avisar, bool* leido) {
  // Set to false up front and to true only after every query needed has run, so either failed read
  // leaves it false.
  if (leido) *leido = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo IN (0, 6, 5)"),
                        {idVenta}, {.avisarError = false}))
    return false;
  bool tiene = !rs.Eof();
  // The ledger is asked only when no document was found, since one of the two is enough. No state
  // filter is applied, so an annulled receivable counts as well.
  if (!tiene) {
    clsRecordset cuenta;
    if (!db_.AbrirRsParam(cuenta,
                          QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE CodigoOrigen = ? "
                                         "AND idOrigenMovimientoCuenta = 'VENTA'"),
                          {idVenta}, {.avisarError = false}))
      return false;
    tiene = !cuenta.Eof();
  }
  if (leido) *leido = true;
  // Reached only after a complete read, so the user is never told of a document because a query
  // failed.
  if (tiene && avisar)
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kTieneFacturaOCuenta), vb::Exclamation,
                             Seguridad::NombreProducto());
  return tiene;
}
