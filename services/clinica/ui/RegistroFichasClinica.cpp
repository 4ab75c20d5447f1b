/*
 * Registers how each clinic card is built and installs the clinic's services for the other
 * modules. The cards are only described here: each function runs when the factory needs a card,
 * and its number argument goes unused.
 */
#include "clinica/ui/RegistroFichasClinica.h"

#include <memory>

#include "clinica/ui/CoberturaCuotaQt.h"
#include "clinica/ui/CobroAtencionQt.h"
#include "clinica/ui/HerramientasRecepcionQt.h"
#include "clinica/ui/HistoriaPacienteQt.h"
#include "clinica/ui/HistorialClinicoQt.h"
#include "clinica/ui/VentanaPacienteQt.h"
#include "clinica/ui/VentanasModulosClinica.h"
#include "clinica/ui/frmAtencion.h"
#include "clinica/ui/frmAtencionEspecialista.h"
#include "clinica/ui/frmAseguradorasPagosBaremos.h"
#include "fichas/FabricaFichas.h"
#include "ordenes/ui/EntornoServiciosQt.h"

void RegistroFichasClinica::Registrar() {
  FabricaFichas::Registrar(frmAtencion::kFicha, [](qint32) -> FichaRegistro* {
    // The form comes first because its tools need it as the owner of their order dialogs; payment
    // and tools are set before the factory gets it.
    auto* f = new frmAtencion;
    f->Cobro(std::make_shared<CobroAtencionQt>());
    f->Herramientas(std::make_shared<HerramientasRecepcionQt>(std::make_shared<EntornoServiciosQt>(f)));
    return f;
  });
  FabricaFichas::Registrar(frmAtencionEspecialista::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAtencionEspecialista; });
  FabricaFichas::Registrar(frmAseguradorasPagosBaremos::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAseguradorasPagosBaremos; });
  VentanasModulosClinica::Instalar();
  HistoriaPacienteQt::Instalar();
  VentanaPacienteQt::Instalar();
  CoberturaCuotaQt::Instalar();
  HistorialClinicoQt::Instalar();
}
