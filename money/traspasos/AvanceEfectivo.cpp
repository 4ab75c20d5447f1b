/*
 * Records cash given against a card charge as two opposite movements and an event, all in one
 * transaction. Registrar checks the amount and the right before opening it, then carries `ok` from
 * step to step, so the first failure skips the rest. The end either commits and drops the
 * register's cached data, or rolls back and picks the result from the flags set on the way.
 */
#include "traspasos/AvanceEfectivo.h"

#include "ServiciosSeguridad.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"

AvanceEfectivo::AvanceEfectivo(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

QString AvanceEfectivo::DescripcionEvento(const QString& idCaja, const QString& idPuntoVenta, const Monto& monto) {
  return QStringLiteral("Caja: ") + idCaja + QStringLiteral(", Punto: ") + idPuntoVenta +
         QStringLiteral(", Monto: ") + FormatoValores::formatear(monto, AjustesCampos().sDefaultMascaraMoneda);
}

AvanceEfectivo::Resultado AvanceEfectivo::Registrar(const QString& idCaja, const QString& idFormaTarjeta,
                                                    const QString& idPuntoVenta, const Monto& monto) {
  // Clears the reason of an earlier call on the same object; MontoInvalido and SinPermiso leave it
  // empty.
  error_.clear();
  if (monto <= Monto()) return Resultado::MontoInvalido;
  QString autorizadoPor;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, sesion_.usuario, QString(), true, true,
                                                        &autorizadoPor))
    return Resultado::SinPermiso;
  // An empty name means nobody else authorised, so the event names the session's own user.
  if (autorizadoPor.isEmpty()) autorizadoPor = sesion_.usuario;

  if (!db_.vBeginTrans()) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  MovimientosCaja movimientos(db_, sesion_, cache_);
  // Set by any text Tomar returns. A Bloqueo step refused by AlPaso leaves it false and ends as
  // Fallido.
  bool cerrada = false;
  bool ok = paso(Paso::Bloqueo);
  if (ok) {
    error_ = BloqueoCaja(db_, sesion_, cache_).Tomar(idCaja);
    ok = error_.isEmpty();
    cerrada = !ok;
  }
  // The cash handed over comes from what the drawer holds, read under the
  // lock.
  bool sinEfectivo = false;
  if (ok) {
    error_ = CajaVentas(db_, sesion_, cache_)
                 .MotivoSalidaEfectivoInsuficiente(
                     idCaja, monto, QStringLiteral("Entregue a lo sumo el efectivo que hay en la caja, o ingrese "
                                                   "primero efectivo en ella."));
    sinEfectivo = !error_.isEmpty();
    ok = !sinEfectivo;
  }
  // Written silently: the reason is told once the transaction is over.
  FilaMovimientoCaja cargo;
  // For an advance of 100 this row brings in +100 under the card form.
  cargo.idCaja = idCaja;
  cargo.idFormaDePago = idFormaTarjeta;
  cargo.InfoAdic = InfoAdic();
  cargo.Entrada = true;
  cargo.idOperacionCaja = OperacionEntrada();
  cargo.idPuntoVenta = idPuntoVenta;
  cargo.Monto = monto;
  // The copy keeps the register, the terminal and the note; the form becomes cash and the
  // direction and sign are turned, so 100 gives -100 and the pair adds up to 0 for the terminal.
  FilaMovimientoCaja entrega = cargo;
  entrega.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
  entrega.Entrada = false;
  entrega.idOperacionCaja = OperacionSalida();
  entrega.Monto = -monto;
  ok = ok && paso(Paso::Cargo) && movimientos.AgregarFila(cargo);
  ok = ok && paso(Paso::Entrega) && movimientos.AgregarFila(entrega);
  // The event is given this same database, so it stands or falls with the two movements.
  ok = ok && paso(Paso::Evento) &&
       Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("AEPV"),
                                                       DescripcionEvento(idCaja, idPuntoVenta, monto), 0, QString(),
                                                       0, &db_, autorizadoPor);
  ok = ok && paso(Paso::Confirmacion) && db_.vCommitTrans(false);
  if (ok) {
    cache_.Olvidar(idCaja);
    return Resultado::Realizado;
  }
  // The database's error is read before the rollback can replace it; a reason already left by the
  // lock or the cash check is kept.
  if (error_.isEmpty()) error_ = db_.UltimoError().text();
  db_.vRollBackTrans();
  return cerrada ? Resultado::CajaCerrada : sinEfectivo ? Resultado::SinEfectivo : Resultado::Fallido;
}
