/*
 * Turns a payment's bank movement into a clsMovimientoBanco and writes it in two steps. Preparar
 * builds and completes the object and leaves it in m.Preparado; Escribir later stores that same
 * object on the connection it is given. Agregar chains both for callers with nothing else to write
 * in between.
 */
#include "bancos/MovimientosBancoPago.h"

#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"
#include "clsDB.h"

MovimientosBancoPago::MovimientosBancoPago(std::function<clsDB*()> db, std::function<SesionCaja()> sesion,
                                           std::shared_ptr<IDialogoMovimientoBanco> dialogo)
    : db_(std::move(db)), sesion_(std::move(sesion)), dialogo_(std::move(dialogo)) {}

// Ninguna, or a value outside the enum, gives an empty code, which Preparar refuses.
QString MovimientosBancoPago::Codigo(MovimientoBancoPago::Operacion operacion) {
  using Op = MovimientoBancoPago::Operacion;
  switch (operacion) {
    case Op::DepositoEfectivo: return clsMovimientoBanco::MovimientoPredeterminadoDepositoEfectivo();
    case Op::Retiro: return clsMovimientoBanco::MovimientoPredeterminadoRetiro();
    case Op::DepositoCheque: return clsMovimientoBanco::MovimientoPredeterminadoDepositoCHQ();
    case Op::Cheque: return clsMovimientoBanco::MovimientoPredeterminadoCHQ();
    case Op::DepositoTransferencia: return clsMovimientoBanco::MovimientoPredeterminadoDepositoTransferencia();
    case Op::Transferencia: return clsMovimientoBanco::MovimientoPredeterminadoTransferencia();
    case Op::Ninguna: break;
  }
  return {};
}

bool MovimientosBancoPago::Preparar(MovimientoBancoPago& m, QString& motivo) {
  motivo.clear();
  // Dropped first, so that a failed preparation leaves nothing an earlier call prepared for
  // Escribir to store.
  m.Preparado.reset();
  clsDB* db = db_ ? db_() : nullptr;
  if (!db) {
    motivo = QStringLiteral("No hay conexión con la base de datos.");
    return false;
  }
  auto b = std::make_shared<clsMovimientoBanco>(*db, sesion_ ? sesion_() : SesionCaja::DeLaAplicacion(), dialogo_);
  // The settings in the order the builder expects: the operation first.
  b->cpoBeneficiario(m.cpoBeneficiario);
  b->CodigoOperacion(Codigo(m.CodigoOperacion));
  // The code is read back because the builder may not have taken it; a difference means the
  // operation was not accepted.
  if (b->CodigoOperacion() != Codigo(m.CodigoOperacion) || Codigo(m.CodigoOperacion).isEmpty()) {
    motivo = QStringLiteral("La operación bancaria del pago no existe.");
    return false;
  }
  b->cpoDocumento(m.cpoDocumento);
  b->idMovimientoCuenta(m.idMovimientoCuenta);
  b->cpoidPagoCuenta(m.cpoidPagoCuenta);
  b->InfoAdicional(m.InfoAdicional);
  b->idCB(m.idCB);
  b->CompletarInformacionEnPrompt(m.CompletarInformacionEnPrompt);
  b->cpoDiferimiento(m.cpoDiferimiento);
  b->Monto(m.Monto);
  if (!b->Preparar()) {
    motivo = b->UltimoMotivo();
    return false;
  }
  // The builder may have completed these values, so they are copied back for the caller to see
  // what will be written.
  m.idCB = b->idCB();
  m.cpoDocumento = b->cpoDocumento();
  m.cpoBeneficiario = b->cpoBeneficiario();
  m.Preparado = std::move(b);
  return true;
}

bool MovimientosBancoPago::Escribir(clsDB& db, const MovimientoBancoPago& m, QString& motivo) {
  motivo.clear();
  if (!m.Preparado) {
    motivo = QStringLiteral("El movimiento bancario no fue preparado.");
    return false;
  }
  // The payment or ledger movement it belongs to is known only now, inside
  // the transaction that writes it.
  m.Preparado->idMovimientoCuenta(m.idMovimientoCuenta);
  m.Preparado->cpoidPagoCuenta(m.cpoidPagoCuenta);
  if (m.Preparado->Escribir(db) > 0) return true;
  motivo = m.Preparado->UltimoMotivo();
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo registrar el movimiento bancario.");
  return false;
}

bool MovimientosBancoPago::Agregar(const MovimientoBancoPago& movimiento, QString& motivo) {
  // Works on a copy: the caller's movement keeps its own values, and what the builder completed is
  // not handed back.
  MovimientoBancoPago m = movimiento;
  if (!Preparar(m, motivo)) return false;
  clsDB* db = db_ ? db_() : nullptr;
  return db && Escribir(*db, m, motivo);
}
