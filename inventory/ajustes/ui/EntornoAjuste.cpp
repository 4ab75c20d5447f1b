#include "EntornoAjuste.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "cobros/ProcedimientosCobro.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "ui/DialogoOpciones.h"
#include "ajustes/ui/frmTomasInventario.h"

EntornoAjuste EntornoAjuste::DeLaAplicacion() {
  EntornoAjuste e;
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  e.usuarioDEF = Core::EsUsuarioDEF(false);
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) e.estacionAjustes = estacion->HA();
  e.reportes = Servicio<IServicioReportes>();
  e.elegirOpcion = [](QWidget*, const QString& titulo, const QStringList& o) {
    return DialogoOpciones::PromptOpciones(false, static_cast<qint32>(o.size()), 1, titulo, o.value(0), o.value(1),
                                           o.value(2), o.value(3));
  };
  e.abrirTomas = [](QWidget* dueno) { frmTomasInventario::Mostrar(dueno); };
  e.accionSalida = [](QWidget*) {
    const ProcedimientosCobro::Accion a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(0, true, true);
    return a.Cancelado ? -1 : a.Opcion;
  };
  return e;
}
