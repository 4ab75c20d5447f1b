#include "seriales/ui/VentanaSeriales.h"

#include <memory>

#include "RegistroServicios.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/ui/frmSerialesRenglones.h"

namespace {

// Each collection's own window, made with the running program's pieces at
// the time the collection is made.
class FabricaVentanaSeriales : public IFabricaVentanaSeriales {
 public:
  std::unique_ptr<IVentanaSeriales> Crear() override {
    return std::make_unique<frmSerialesRenglones>(ModeloSerialesRenglones::Entorno::DeLaAplicacion());
  }
};

}  // namespace

void InstalarVentanaSeriales() {
  RegistroServicios::Instalar<IFabricaVentanaSeriales>(std::make_shared<FabricaVentanaSeriales>());
}
