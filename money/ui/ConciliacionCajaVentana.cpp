/*
 * Runs one count per call: it settles the full or restricted mode, prepares the window and its
 * buttons, fills it for the register, shows it and then reads the outcome. The window works on a
 * ConciliacionCaja that lives for the same call, and the pending differences are taken from that
 * object only after acceptance.
 */
#include "ui/ConciliacionCajaVentana.h"

#include <QLabel>
#include <QPushButton>

#include "RegistroServicios.h"
#include "IDatosMonedas.h"
#include "caja/IDialogosCaja.h"
#include "conciliacion/ConciliacionCaja.h"
#include "nucleo/Core.h"
#include "ui/frmResumenMovimientoCaja.h"

namespace {

constexpr int kCancelar = 102;
constexpr int kCerrar = 103;

// The company currency's tolerance when it is loaded; exact otherwise.
bool iguales(const Monto& a, const Monto& b) {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  Monto x = a;
  // An overflow in the tolerant comparison counts as unequal instead of ending the count with an
  // exception.
  try {
    return monedas ? monedas->IgualMonto(x, b) : a == b;
  } catch (const std::overflow_error&) {
    return false;
  }
}

}  // namespace

ConciliacionCajaVentana::ConciliacionCajaVentana(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                                                 QWidget* dueno, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), dueno_(dueno), cache_(cache) {
  Mostrar = [](frmResumenMovimientoCaja& ventana) { ventana.exec(); };
}

ConciliacionCajaVentana::ConciliacionCajaVentana(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                                                 bool restringido, QWidget* dueno, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), restringido_(restringido), dueno_(dueno),
      cache_(cache) {
  Mostrar = [](frmResumenMovimientoCaja& ventana) { ventana.exec(); };
}

IConciliacionCaja::Resultado ConciliacionCajaVentana::Conciliar(const QString& idCaja, bool modoCierre,
                                                                bool permitirFaltante) {
  // A mode given to the constructor wins even when it is false: the optional is tested for
  // presence, so the user's right is then not consulted.
  const bool restringido =
      restringido_ ? *restringido_ : !dialogos_.Permitido(kPermisoConciliacionCompleta, false);
  ConciliacionCaja conciliacion(db_, sesion_, cache_, iguales);
  conciliacion.DiferirDiferencias(modoCierre);
  frmResumenMovimientoCaja ventana(conciliacion, dialogos_, dueno_);
  ventana.SetModoRestringido(restringido);
  ventana.BotonFaltante()->setVisible(permitirFaltante && !restringido);
  ventana.BotonAceptar()->setVisible(modoCierre);
  ventana.BotonCerrar()->setText(Core::CargarTextoRecurso(modoCierre ? kCancelar : kCerrar));
  Resultado r;
  // A list that cannot be filled ends the count as not accepted before anything is shown.
  if (!ventana.LlenarLista(idCaja)) {
    r.Aceptada = false;
    return r;
  }
  Mostrar(ventana);
  r.Aceptada = ventana.Aceptar();
  r.FaltanteDeclarado = ventana.MontoFaltanteDeclaradoManual();
  // A closing defers its differences, so they are handed to the caller here; a cancelled count
  // hands over none.
  if (r.Aceptada) r.Diferencias = conciliacion.Pendientes();
  return r;
}
