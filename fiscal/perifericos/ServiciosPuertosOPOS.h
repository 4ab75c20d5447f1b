#pragma once
#include <memory>

#include "RegistroServicios.h"
#include "perifericos/IPuertoOPOS.h"

// Makes the OPOS drawer or display of the workstation, as the program's
// OPOS device manager installs it. Until then (and when no logical name is
// stored or the control does not open) there is no device.
class ServiciosPuertosOPOS {
 public:
  virtual ~ServiciosPuertosOPOS() = default;
  // `tipoDispositivo`: AjustesDispositivoSerial::kGaveta or kVisor.
  virtual std::shared_ptr<IPuertoOPOS> Crear(int tipoDispositivo) { return nullptr; }
};
