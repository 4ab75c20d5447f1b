/*
 * Hooks the banks module into the application in one call: cheque font substitution, search
 * queries, the frmBancos record form and the cheque window factory that other code obtains through
 * RegistroServicios.
 */
#include "bancos/ui/RegistroFichaBancos.h"

#include <memory>

#include "RegistroServicios.h"
#include "bancos/ConsultasBusquedaBancos.h"
#include "bancos/FormatoCheques.h"
#include "bancos/ui/FabricaVentanaStampCheque.h"
#include "bancos/ui/frmBancos.h"
#include "fichas/FabricaFichas.h"

void RegistrarFichaBancos() {
  FormatoCheques::InstalarSustitucionFuentes();
  ConsultasBusquedaBancos::Registrar();
  FabricaFichas::Registrar(frmBancos::kFicha, [](qint32) -> FichaRegistro* { return new frmBancos; });
  RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(std::make_shared<FabricaVentanaStampCheque>());
}
