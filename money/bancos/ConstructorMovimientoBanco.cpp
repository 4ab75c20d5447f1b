/*
 * Turns a bank movement request into a prepared movement builder, and later has that same builder
 * write the movement. Preparar copies the request into the builder, lets it prepare, and hands
 * back the account, the document and the builder itself, in pedido.Preparado. Escribir then needs
 * that same request, since this class keeps nothing between the two calls.
 */
#include "bancos/ConstructorMovimientoBanco.h"

#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"
#include "clsDB.h"

ConstructorMovimientoBanco::ConstructorMovimientoBanco(std::function<clsDB*()> db, std::function<SesionCaja()> sesion,
                                                       std::shared_ptr<IDialogoMovimientoBanco> dialogo)
    : db_(std::move(db)), sesion_(std::move(sesion)), dialogo_(std::move(dialogo)) {}

bool ConstructorMovimientoBanco::Preparar(PedidoMovimientoBanco& pedido) {
  // Dropped first, so that a failed preparation leaves no earlier builder for Escribir to write.
  pedido.Preparado.reset();
  clsDB* db = db_ ? db_() : nullptr;
  if (!db) return false;
  auto m = std::make_shared<clsMovimientoBanco>(*db, sesion_ ? sesion_() : SesionCaja::DeLaAplicacion(), dialogo_);
  // In the order the builder asks: the operation first, the terminal
  // before the account that overrides its own.
  m->CompletarInformacionEnPrompt(pedido.CompletarInformacionEnPrompt);
  m->CodigoOperacion(pedido.CodigoOperacion);
  m->RestringirCuentasSoloCaja(pedido.RestringirCuentasSoloCaja);
  if (!pedido.idPunto.isEmpty()) m->idPunto(pedido.idPunto);
  if (!pedido.idCB.isEmpty()) m->idCB(pedido.idCB);
  m->cpoDocumento(pedido.Documento);
  m->InfoAdicional(pedido.InfoAdicional);
  m->Monto(pedido.Monto);
  m->idMovimientoCaja(pedido.idMovimientoCaja);
  m->BloquearControlDisponibilidad(pedido.BloquearControlDisponibilidad);
  m->DeshabilitarBotonCancelar(pedido.DeshabilitarBotonCancelar);
  if (!m->Preparar()) return false;
  pedido.idCB = m->idCB();
  pedido.Documento = m->cpoDocumento();
  pedido.Preparado = std::move(m);
  return true;
}

qint32 ConstructorMovimientoBanco::Escribir(clsDB& db, const PedidoMovimientoBanco& pedido) {
  // A request without a successful Preparar gives 0, which DepositoBancoCaja takes as a failure
  // because it wants an id of at least 1.
  return pedido.Preparado ? pedido.Preparado->Escribir(db) : 0;
}

bool ConstructorMovimientoBanco::EtiquetarJornada(clsDB& db, const QList<qint32>& ids, qint32 etiqueta, qint32 lote) {
  return clsMovimientoBanco::EtiquetarJornada(db, ids, etiqueta, lote);
}
