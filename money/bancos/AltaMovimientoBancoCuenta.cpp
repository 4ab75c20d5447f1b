/*
 * Builds one bank movement from a request, has it completed in the builder's dialog and writes it
 * in a single transaction. For a cheque deposit it also looks for the cheque in the registers, and
 * takes it out with the id of the movement just written. Agregar returns that id, or 0 when
 * nothing was committed.
 */
#include "bancos/AltaMovimientoBancoCuenta.h"

#include <utility>

#include "bancos/ChequeEnCaja.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"

AltaMovimientoBancoCuenta::AltaMovimientoBancoCuenta(clsDB& db, SesionCaja sesion,
                                                     std::shared_ptr<IDialogoMovimientoBanco> dialogo)
    : db_(db), sesion_(std::move(sesion)), dialogo_(std::move(dialogo)) {}

qint32 AltaMovimientoBancoCuenta::Agregar(const SolicitudMovimientoBancoCuenta& s) {
  clsMovimientoBanco b(db_, sesion_, dialogo_);
  // The operation first: it reloads the requirements that Ventana raises.
  b.CodigoOperacion(s.CodigoOperacion);
  b.idCB(s.idCB);
  b.Conciliado(s.Conciliado);
  b.Ventana(s.Ventana);
  b.SolicitarDesgloseIVA(s.SolicitarDesgloseIVA);
  b.CompletarInformacionEnPrompt(s.CompletarInformacionEnPrompt);
  // Nothing has been written at this point, and no further message is shown here.
  if (!b.Preparar()) return 0;
  const QString titulo = QStringLiteral("Movimientos Bancarios");

  // A cheque deposited here may still be in a register, where the shift's
  // closing would deposit it again: found before the transaction, taken
  // out of the register inside it.
  ChequeEnCaja cheques(db_, sesion_);
  ChequeEnCaja::Cheque cheque;
  ChequeEnCaja::Busqueda busqueda = ChequeEnCaja::Busqueda::Ninguno;
  // The code, document and amount are read back from the builder after Preparar, not from the
  // request. For other operations the search is skipped and the result stays Ninguno.
  if (b.CodigoOperacion().compare(clsMovimientoBanco::MovimientoPredeterminadoDepositoCHQ(), Qt::CaseInsensitive) ==
      0)
    busqueda = cheques.Buscar(b.cpoDocumento(), b.Monto(), cheque);
  if (busqueda == ChequeEnCaja::Busqueda::Rechazado || busqueda == ChequeEnCaja::Busqueda::Fallida) {
    ServicioMensajes::MsgBox(cheques.Motivo(), vb::Exclamation, titulo);
    return 0;
  }

  qint32 id = 0;
  QString motivo;
  const auto escribir = [&] {
    id = 0;
    motivo.clear();
    if (!paso(Paso::Banco)) return false;
    id = b.Escribir(db_);
    if (id < 1) {
      motivo = b.UltimoMotivo();
      return false;
    }
    // The movement must exist first, because Sacar stores its id in the register's rows. A failure
    // here returns false, so the movement is not committed either.
    if (busqueda == ChequeEnCaja::Busqueda::Encontrado && (!paso(Paso::Cheque) || !cheques.Sacar(cheque, id))) {
      motivo = cheques.Motivo();
      return false;
    }
    return paso(Paso::Confirmacion);
  };
  // A refusal at Inicio never opens the transaction but ends in the same message as a failed one.
  const auto fin = paso(Paso::Inicio) ? db_.EjecutarTransaccion(escribir) : clsDB::FinTransaccion::NoIniciada;
  if (fin == clsDB::FinTransaccion::Confirmada) return id;
  // Covers failures that left no reason of their own, such as one in the commit.
  if (motivo.isEmpty()) motivo = db_.UltimoError().text();
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo registrar el movimiento bancario.") +
                               (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo),
                           vb::Exclamation, titulo);
  return 0;
}
