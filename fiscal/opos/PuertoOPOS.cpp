/*
 * Carries out drawer and display requests on one control, which a dynamic_cast tells apart, and
 * turns OPOS codes into ResultadoPeriferico. The manager does the claiming and releasing. A drawer
 * is held for a single opening, while a display keeps its claim between frames.
 */
#include "opos/PuertoOPOS.h"

#include "opos/CodigosOPOS.h"
#include "opos/GavetaOPOS.h"
#include "opos/IControlOPOS.h"
#include "opos/VisorOPOS.h"
#include "opos/clsDispositivosOPOS.h"

PuertoOPOS::PuertoOPOS(std::shared_ptr<clsDispositivosOPOS> manager, std::unique_ptr<IControlOPOS> control)
    : manager_(std::move(manager)), control_(std::move(control)) {}

// The release comes first because control_ and manager_ are destroyed only after this body ends.
PuertoOPOS::~PuertoOPOS() {
  if (control_) manager_->OPOS_Liberar(control_.get(), true);
}

ResultadoPeriferico PuertoOPOS::AbrirGaveta(const QByteArray& apertura) {
  auto* gaveta = dynamic_cast<GavetaOPOS*>(control_.get());
  if (!gaveta) return ResultadoPeriferico::SinDispositivo;
  if (!manager_->OPOS_Reservar(gaveta, error_, true)) {
    // A failed reservation may still hold the claim, when the claim worked but enabling did not,
    // so it is released here too.
    manager_->OPOS_Liberar(gaveta, true);
    return ResultadoPeriferico::FallaPuerto;
  }
  if (!apertura.isEmpty()) gaveta->setComandoApertura(apertura);
  const int r = gaveta->OpenDrawer();
  manager_->OPOS_Liberar(gaveta, true);
  if (r == CodigosOPOS::kExito) return ResultadoPeriferico::Hecho;
  // On a print queue the failure is put down to the printer, on other ways to the port.
  return gaveta->Nombre().via == NombreLogicoOPOS::Via::ColaCups ? ResultadoPeriferico::FallaImpresora
                                                                  : ResultadoPeriferico::FallaPuerto;
}

ResultadoPeriferico PuertoOPOS::MostrarLineas(const QString& linea1, const QString& linea2) {
  auto* visor = dynamic_cast<VisorOPOS*>(control_.get());
  if (!visor) return ResultadoPeriferico::SinDispositivo;
  if (!visor->Claimed() && !manager_->OPOS_Reservar(visor, error_, true)) {
    manager_->OPOS_Liberar(visor, true);
    return ResultadoPeriferico::FallaPuerto;
  }
  if (visor->DisplayText(linea1, linea2) == CodigosOPOS::kExito) return ResultadoPeriferico::Hecho;
  manager_->OPOS_Liberar(visor, true);
  return ResultadoPeriferico::FallaPuerto;
}

int PuertoOPOS::Columnas() const {
  auto* visor = dynamic_cast<VisorOPOS*>(control_.get());
  return visor ? visor->Columnas() : 20;
}
