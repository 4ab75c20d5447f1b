#include "opos/FabricaPuertosOPOS.h"

#include "opos/IControlOPOS.h"
#include "opos/PuertoOPOS.h"
#include "opos/clsDispositivosOPOS.h"
#include "perifericos/AjustesDispositivoSerial.h"

FabricaPuertosOPOS::FabricaPuertosOPOS(std::shared_ptr<clsDispositivosOPOS> manager) : manager_(std::move(manager)) {}

std::shared_ptr<IPuertoOPOS> FabricaPuertosOPOS::Crear(int tipoDispositivo) {
  int clase = 0;
  if (tipoDispositivo == AjustesDispositivoSerial::kGaveta) clase = clsDispositivosOPOS::kGaveta;
  if (tipoDispositivo == AjustesDispositivoSerial::kVisor) clase = clsDispositivosOPOS::kVisor;
  if (clase == 0 || !manager_) return nullptr;
  QString modulo;
  std::unique_ptr<IControlOPOS> control = manager_->OPOS_Dispositivo(clase, true, 0, modulo);
  if (!control) return nullptr;
  return std::make_shared<PuertoOPOS>(manager_, std::move(control));
}
