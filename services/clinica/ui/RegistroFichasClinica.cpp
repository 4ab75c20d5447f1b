#include "clinica/ui/RegistroFichasClinica.h"

#include "clinica/ui/frmAtencion.h"
#include "clinica/ui/frmAtencionEspecialista.h"
#include "fichas/FabricaFichas.h"

void RegistroFichasClinica::Registrar() {
  FabricaFichas::Registrar(frmAtencion::kFicha, [](qint32) -> FichaRegistro* { return new frmAtencion; });
  FabricaFichas::Registrar(frmAtencionEspecialista::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAtencionEspecialista; });
}
