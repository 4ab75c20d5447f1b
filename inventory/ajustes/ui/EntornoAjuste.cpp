/*
 * Fills the adjustment window's environment from the running program: the shared pieces first,
 * then the user, workstation, menu and closing question. Members not set here, such as
 * crearEditor, keep their defaults.
 */
#include "EntornoAjuste.h"

#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "opciones/clsOpcionManager.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "cobros/ProcedimientosCobro.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "ui/DialogoOpciones.h"
#include "ajustes/ui/PiezasVentanaInventario.h"
#include "ajustes/ui/frmTomasInventario.h"

EntornoAjuste EntornoAjuste::DeLaAplicacion() {
  EntornoAjuste e;
  PiezasVentanaInventario::DeLaAplicacion(e);
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  e.usuarioDEF = Core::EsUsuarioDEF(false);
  // Without a workstation object the default stays, which allows adjustments.
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) e.estacionAjustes = estacion->HA();
  e.elegirOpcion = [](QWidget*, const QString& titulo, const QStringList& o) {
    // QStringList::value gives an empty string past the end, so a menu of two options fills the
    // last two captions with blanks while the count says 2.
    return DialogoOpciones::PromptOpciones(false, static_cast<qint32>(o.size()), 1, titulo, o.value(0), o.value(1),
                                           o.value(2), o.value(3));
  };
  e.abrirTomas = [](QWidget* dueno) { frmTomasInventario::Mostrar(dueno); };
  // The question opens on the answer the shop keeps for closing the goods
  // windows.
  qint32 guardada = 0;
  if (Aplicacion* a = AplicacionActual::get()) {
    if (clsOpcionManager* o = a->clsOpcionManager()) {
      QString texto;
      QVariant numero;
      if (o->GetOpcionA(eConfirmacion_ModoCierreVentana_IngresoMercancia, texto, numero)) guardada = numero.toInt();
    }
  }
  // Captured by value because the function outlives this call; the stored answer is therefore the
  // one read when the environment was built.
  e.accionSalida = [guardada](QWidget*) {
    const ProcedimientosCobro::Accion a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(guardada, true, true);
    return a.Cancelado ? -1 : a.Opcion;
  };
  return e;
}
