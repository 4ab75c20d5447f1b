#include "bancos/AltaMovimientoBancoCuenta.h"

#include <utility>

#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"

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
  return b.Agregar() ? b.CodigoNuevoMovimiento() : 0;
}
