#pragma once
#include <memory>

#include "perifericos/ServiciosPuertosOPOS.h"

class clsDispositivosOPOS;

// The drawer and display of port -3 from the program's OPOS device
// manager: the control of class 2 or 1, index 0 of the program's own
// module, opened at once.
class FabricaPuertosOPOS : public ServiciosPuertosOPOS {
 public:
  explicit FabricaPuertosOPOS(std::shared_ptr<clsDispositivosOPOS> manager);
  std::shared_ptr<IPuertoOPOS> Crear(int tipoDispositivo) override;

 private:
  std::shared_ptr<clsDispositivosOPOS> manager_;
};
