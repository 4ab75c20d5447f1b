#include "asientos/ui/RegistroPlanCuentas.h"

#include <memory>

#include "ISeleccionCuentaPlan.h"
#include "RegistroServicios.h"
#include "asientos/ConsultasBusquedaPlanCuentas.h"
#include "asientos/ui/SeleccionCuentaPlanAplicacion.h"
#include "asientos/ui/frmPlanCuentas.h"
#include "fichas/FabricaFichas.h"

void RegistrarPlanCuentas() {
  ConsultasBusquedaPlanCuentas::Registrar();
  FabricaFichas::Registrar(frmPlanCuentas::kFicha, [](qint32) -> FichaRegistro* { return new frmPlanCuentas; });
  RegistroServicios::Instalar<ISeleccionCuentaPlan>(std::make_shared<SeleccionCuentaPlanAplicacion>());
}
