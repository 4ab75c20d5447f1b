/*
 * Moves cash from the workstation's register to a bank account. Depositar goes through the checks
 * and questions, each with its own early result, and only then opens the transaction in which
 * escribir writes the bank movement, the cash movement and the event. escribir reports back
 * through motivo and sinEfectivo, and the message about a failure waits until the rollback is
 * done.
 */
#include "bancos/DepositoBancoCaja.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/IDialogosCaja.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"
#include "nucleo/Core.h"

namespace {

constexpr qint32 kTipoEventoDeposito = 64;
constexpr int kBancosNoDisponible = 63357;
constexpr int kTextoMonto = 63354;
constexpr int kMontoNoValido = 63355;
constexpr int kDepositoFallido = 63356;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

DepositoBancoCaja::DepositoBancoCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                                     std::shared_ptr<IConstructorMovimientoBanco> bancos, CacheCaja& cache)
    : db_(db),
      sesion_(std::move(sesion)),
      dialogos_(dialogos),
      bancos_(bancos ? std::move(bancos) : IConstructorMovimientoBanco::Instalado()),
      cache_(cache) {}

DepositoBancoCaja::Resultado DepositoBancoCaja::Depositar(const QString& titulo) {
  // Always the workstation's own register, whatever the window shows.
  CajaVentas caja(db_, sesion_, cache_);
  const QString idCaja = caja.CajaEstacion(true);
  // Only a definite true goes on; an empty optional differs from it and is refused just as a
  // closed register is.
  if (caja.EstadoCajaActual(idCaja) != std::optional<bool>(true)) return Resultado::NoAbierta;
  if (!bancos_->Disponible()) {
    dialogos_.Informar(cadena(kBancosNoDisponible), titulo);
    return Resultado::NoDisponible;
  }
  Monto monto;
  if (!dialogos_.PedirMonto(cadena(kTextoMonto), Monto(), monto)) return Resultado::Cancelado;
  // Strictly greater, so a deposit of zero is refused as well as a negative one.
  if (!(Monto() < monto)) {
    dialogos_.Avisar(cadena(kMontoNoValido), titulo);
    return Resultado::MontoNoValido;
  }
  // The drawer deposits no more cash than it holds.
  if (const QString falta = caja.MotivoSalidaEfectivoInsuficiente(idCaja, monto, QueHacerSinEfectivo());
      !falta.isEmpty()) {
    dialogos_.Avisar(falta, titulo);
    return Resultado::SinEfectivo;
  }
  PedidoMovimientoBanco pedido;
  pedido.CodigoOperacion = IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoEfectivo();
  pedido.CompletarInformacionEnPrompt = true;
  pedido.RestringirCuentasSoloCaja = true;
  pedido.idCB = caja.CuentaBancariaEfectivoCaja(idCaja);
  pedido.InfoAdicional = QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: ") + idCaja;
  pedido.Monto = monto;
  // Whatever stops the preparation ends as Cancelado, with no message from here; nothing has been
  // written yet.
  if (!bancos_->Preparar(pedido)) return Resultado::Cancelado;

  QString motivo;
  bool sinEfectivo = false;
  bool ok = db_.vBeginTrans();
  if (ok) {
    // The order matters: the commit is tried only when every write succeeded, and a refused commit
    // falls into the same rollback as a failed write.
    ok = escribir(idCaja, pedido, motivo, sinEfectivo) && paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) {
      // A reason given by escribir wins; otherwise the database's error is read before the
      // rollback, which could replace it.
      if (motivo.isEmpty()) motivo = db_.UltimoError().text();
      db_.vRollBackTrans();
    }
  } else {
    motivo = db_.UltimoError().text();
  }
  // Done after success and failure alike, so that nothing cached about the register before or
  // during the transaction outlives it.
  cache_.Olvidar(idCaja);
  if (!ok && sinEfectivo) {
    dialogos_.Avisar(motivo, titulo);
    return Resultado::SinEfectivo;
  }
  if (!ok) {
    dialogos_.Avisar(cadena(kDepositoFallido) + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo),
                     titulo);
    return Resultado::Fallido;
  }
  return Resultado::Depositado;
}

bool DepositoBancoCaja::escribir(const QString& idCaja, const PedidoMovimientoBanco& pedido, QString& motivo,
                                 bool& sinEfectivo) {
  // The lock first: a register closed since the amount was asked takes
  // no money, and a closing waits for this deposit.
  if (!paso(Paso::Bloqueo)) return false;
  motivo = BloqueoCaja(db_, sesion_, cache_).Tomar(idCaja);
  if (!motivo.isEmpty()) return false;
  // Read again under the lock: another station may have paid cash out
  // since the amount was typed.
  motivo = CajaVentas(db_, sesion_, cache_).MotivoSalidaEfectivoInsuficiente(idCaja, pedido.Monto,
                                                                            QueHacerSinEfectivo());
  // A refused lock also leaves a motivo, so this flag is what lets Depositar tell a lack of cash
  // from the other failures.
  sinEfectivo = !motivo.isEmpty();
  if (sinEfectivo) return false;
  if (!paso(Paso::Banco)) return false;
  // Written before the cash movement because its id is what the cash row will point to.
  const qint32 idBanco = bancos_->Escribir(db_, pedido);
  if (idBanco < 1) return false;
  FilaMovimientoCaja f;
  f.idCaja = idCaja;
  f.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
  f.InfoAdic = pedido.InfoAdicional;
  f.Entrada = false;
  f.idOperacionCaja = OperacionDeposito();
  // The amount leaves the register, so it is stored negative: a deposit of 500 becomes a row of
  // -500 with Entrada false.
  f.Monto = -pedido.Monto;
  if (!paso(Paso::Movimiento) || !MovimientosCaja(db_, sesion_, cache_).AgregarFila(f)) return false;
  // Read straight after the insert, before another one can change it; both the link to the bank
  // movement and the event need it.
  const qint32 idMovimiento = static_cast<qint32>(db_.UltimoIdInsertado());
  qint32 n = 0;
  if (idMovimiento < 1 ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = ? WHERE idMovimiento = ?"),
                            &n, {idBanco, idMovimiento}, {.avisarError = false}) ||
      n != 1)
    return false;
  if (!paso(Paso::Evento)) return false;
  // The event's result is the result of the whole write, so an event that cannot be recorded
  // undoes the deposit too.
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEventoDeposito, QStringLiteral("BCODEP"),
      QStringLiteral("Depósito bancario desde la caja ") + idCaja + QStringLiteral(" por ") +
          pedido.Monto.toStringFijo(),
      idMovimiento, idCaja, 0, &db_);
}
