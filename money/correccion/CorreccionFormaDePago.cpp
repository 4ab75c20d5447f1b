/*
 * Takes the correction of a movement's payment form from the first check to the closing message.
 * Corregir stops at the first step that says no. CambioFormaDePago does the writing and answers
 * both the early check and the change itself with the same Correccion codes. avisar turns such a
 * code into the cashier's text, and Corregir then folds it into the coarser Resultado.
 */
#include "correccion/CorreccionFormaDePago.h"

#include "anticipos/IAutorizacionCaja.h"
#include "caja/IDialogosCaja.h"
#include "correccion/IVentanaCorreccionFormaDePago.h"
#include "nucleo/Core.h"

namespace {

constexpr int kCambioHecho = 63254;
constexpr int kJornadaCerrada = 63255;
constexpr int kDepositado = 63256;
constexpr int kDelSistema = 63257;
constexpr int kNoSePudo = 63259;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

CorreccionFormaDePago::CorreccionFormaDePago(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                                             IAutorizacionCaja& autorizacion, CacheCaja& cache)
    : dialogos_(dialogos), autorizacion_(autorizacion), cache_(cache), cambio_(db, std::move(sesion)) {}

void CorreccionFormaDePago::avisar(CambioFormaDePago::Correccion c, const QString& motivo, const QString& titulo) {
  using C = CambioFormaDePago::Correccion;
  switch (c) {
    case C::JornadaCerrada:
    case C::NoExiste:
      dialogos_.Avisar(cadena(kJornadaCerrada), titulo);
      return;
    case C::Depositado:
      dialogos_.Avisar(cadena(kDepositado), titulo);
      return;
    case C::DelSistema:
      dialogos_.Avisar(cadena(kDelSistema), titulo);
      return;
    case C::CajaCerrada:
      dialogos_.Avisar(motivo, titulo);
      return;
    // Hecha does not arrive here, since both calls of avisar come after a test for it. A failure's
    // own reason goes below the general text, after a blank line.
    case C::Fallida:
    case C::Hecha:
      dialogos_.Avisar(motivo.isEmpty() ? cadena(kNoSePudo) : cadena(kNoSePudo) + QStringLiteral("\n\n") + motivo,
                       titulo);
      return;
  }
}

CorreccionFormaDePago::Resultado CorreccionFormaDePago::Corregir(qint32 idMovimiento, const QString& formaActual,
                                                                 const QString& puntoActual,
                                                                 IVentanaCorreccionFormaDePago& ventana,
                                                                 const QString& titulo) {
  using C = CambioFormaDePago::Correccion;
  if (formaActual.trimmed().isEmpty()) return Resultado::Nada;
  QString autorizadoPor;
  if (!autorizacion_.Autorizar(kPermisoCorregir, true, &autorizadoPor)) return Resultado::SinPermiso;
  const QString idCaja = cambio_.CajaDelMovimiento(idMovimiento);
  if (idCaja.isEmpty()) return Resultado::Nada;
  // A movement that may not be corrected is refused before the cashier
  // chooses anything.
  const C corregible = cambio_.Corregible(idMovimiento);
  // Here Hecha means that the movement may be corrected, not that a change was made.
  if (corregible != C::Hecha) {
    avisar(corregible, {}, titulo);
    return Resultado::Rechazada;
  }
  if (!ventana.LlenarCodigo(idCaja)) return Resultado::SinFormas;
  if (!ventana.Mostrar()) return Resultado::Cancelada;

  QString motivo;
  // The movement can change while the window is open, so the outcome rests on this answer and not
  // on the earlier check.
  const C c = cambio_.AplicarCorreccion(idMovimiento, ventana.Elegida(), autorizadoPor,
                                        {formaActual.trimmed(), puntoActual.trimmed()}, &motivo);
  // Forgotten after a refusal or failure too, so that the next read does not rest on what was
  // cached before the attempt.
  cache_.Olvidar(idCaja);
  if (c == C::Hecha) {
    dialogos_.ActualizarVisor();
    dialogos_.Informar(cadena(kCambioHecho), titulo);
    return Resultado::Hecha;
  }
  avisar(c, motivo, titulo);
  return c == C::Fallida ? Resultado::Fallida : Resultado::Rechazada;
}
