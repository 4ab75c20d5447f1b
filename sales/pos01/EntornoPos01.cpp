/*
 * Forwards the till's questions to the services of the running application, looked up at the
 * moment of the call, so nothing is remembered here between calls.
 */
#include "pos01/EntornoPos01.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "opciones/clsOpcionManager.h"
#include "seguridad/VendedorAsignado.h"
#include "servicios/IVisorEspera.h"

bool EntornoPos01::ConfirmarUsoUsuarioDEF() { return Servicio<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); }

QString EntornoPos01::VendedorAsignado() { return ::VendedorAsignado::codigo(); }

QString EntornoPos01::InventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

bool EntornoPos01::GuardarOpcion(qint32 indice, const QString& valor) {
  Aplicacion* app = AplicacionActual::get();
  clsOpcionManager* o = app ? app->clsOpcionManager() : nullptr;
  // With no application or no option manager the value goes nowhere and the caller gets false, the
  // same answer as for a refused write.
  if (!o) return false;
  return o->SetOpcionA(static_cast<enumIndiceOpcionesSistema>(indice), QVariant(valor), true);
}

void EntornoPos01::VisorEnReposo() {
  RegistroServicios::obtener<IVisorEspera>()->VisorIdle(true);
  Servicio<ServiciosPerifericos>()->Actualizar();
}
