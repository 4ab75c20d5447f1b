/*
 * Answers the ledger when a supplier's movement comes from a purchase: first whether the purchase
 * may go, then its removal. PuedeEliminarCompra checks the user's right and the purchase's state
 * on the program's connection. EliminarCompra checks the state again, but not the right, on the
 * connection the ledger passes, and then deletes. Both decide through impedimento.
 */
#include "compras/EliminacionCompraCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "compras/AnulacionCompra.h"
#include "cuentas/DerechosCuenta.h"

namespace {

using R = AnulacionCompra::Resultado;

// What stands in the way once the payable is the ledger's business: its
// payments are checked there.
R impedimento(const AnulacionCompra::Estado& e) {
  // The order picks the reason when several apply: a purchase with a voucher and a closed shift
  // reports the voucher. Eliminada here means that nothing stands in the way, not that anything
  // was deleted.
  if (e.idCompra == 0) return R::NoExiste;
  if (e.ComprobanteEmitido) return R::ConComprobante;
  if (e.jornadaCerrada) return R::JornadaCerrada;
  return R::Eliminada;
}

QString mensaje(R r) {
  // A closed shift asks nothing here: the purchase window offers leaving
  // the purchase book.
  if (r == R::JornadaCerrada)
    return QString::fromUtf8(
        "No se puede anular este registro porque está relacionado a un movimiento de caja cuya jornada está "
        "cerrada.");
  return AnulacionCompra::Mensaje(r);
}

}  // namespace

EliminacionCompraCuenta::EliminacionCompraCuenta(std::function<clsDB*()> base, std::function<SesionCaja()> sesion,
                                                 std::function<bool(clsDB&, const QString&, QString&)> eliminarImagenes)
    : base_(std::move(base)), sesion_(std::move(sesion)), eliminarImagenes_(std::move(eliminarImagenes)) {}

bool EliminacionCompraCuenta::PuedeEliminarCompra(qint32 idCompra, QString& motivo) {
  clsDB* db = base_ ? base_() : nullptr;
  const SesionCaja s = sesion_ ? sesion_() : SesionCaja{};
  if (!db) {
    motivo = AnulacionCompra::Mensaje(R::Fallido);
    return false;
  }
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoCompras, s.usuario, QString(), false, false)) {
    motivo = DerechosCuenta::TextoPermisoDenegado();
    return false;
  }
  AnulacionCompra a(*db, {s, eliminarImagenes_});
  const auto e = a.Leer(idCompra);
  // A state that could not be read counts as a failure, never as permission to delete.
  const R r = e ? impedimento(*e) : R::Fallido;
  if (r == R::Eliminada) return true;
  motivo = mensaje(r);
  return false;
}

bool EliminacionCompraCuenta::EliminarCompra(clsDB& db, qint32 idCompra, QString& motivo) {
  const SesionCaja s = sesion_ ? sesion_() : SesionCaja{};
  AnulacionCompra a(db, {s, eliminarImagenes_});
  // Read again inside the ledger's transaction.
  const auto e = a.Leer(idCompra);
  R r = e ? impedimento(*e) : R::Fallido;
  if (r == R::Eliminada) r = a.EliminarDentro(*e, motivo);
  if (r == R::Eliminada) return true;
  // The detail left by EliminarDentro survives only for Fallido; any other refusal gets its
  // standard text, even over a reason already set.
  if (motivo.isEmpty() || r != R::Fallido) motivo = mensaje(r);
  return false;
}
