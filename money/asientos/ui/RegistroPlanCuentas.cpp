/*
 * Registers the plan search queries, a factory that makes a new frmEditarPlanDeCuentas on each
 * call, and one shared SeleccionCuentaPlanAplicacion under the ISeleccionCuentaPlan interface.
 */
#include "asientos/ui/RegistroPlanCuentas.h"

#include <memory>

#include "ISeleccionCuentaPlan.h"
#include "RegistroServicios.h"
#include "asientos/ConsultasBusquedaPlanCuentas.h"
#include "asientos/ui/SeleccionCuentaPlanAplicacion.h"
#include "asientos/ui/frmEditarPlanDeCuentas.h"
#include "fichas/FabricaFichas.h"

void RegistrarPlanCuentas() {
  ConsultasBusquedaPlanCuentas::Registrar();
  FabricaFichas::Registrar(frmEditarPlanDeCuentas::kFicha, [](qint32) -> FichaRegistro* { return new frmEditarPlanDeCuentas; });
  RegistroServicios::Instalar<ISeleccionCuentaPlan>(std::make_shared<SeleccionCuentaPlanAplicacion>());
}
