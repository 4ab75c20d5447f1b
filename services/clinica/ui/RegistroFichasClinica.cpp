#include "clinica/ui/RegistroFichasClinica.h"

#include <memory>

#include "clinica/ui/CobroAtencionQt.h"
#include "clinica/ui/frmAtencion.h"
#include "clinica/ui/frmAtencionEspecialista.h"
#include "fichas/FabricaFichas.h"

void RegistroFichasClinica::Registrar() {
  FabricaFichas::Registrar(frmAtencion::kFicha, [](qint32) -> FichaRegistro* {
    auto* f = new frmAtencion;
    f->Cobro(std::make_shared<CobroAtencionQt>());
    return f;
  });
  FabricaFichas::Registrar(frmAtencionEspecialista::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAtencionEspecialista; });
}
