#include "RegistroRespaldos.h"

#include <memory>

#include "FabricaManejadorRespaldo.h"
#include "IVentanaRespaldo.h"
#include "RegistroServicios.h"
#include "clsManejadorRespaldo.h"
#include "frmRespaldo.h"

namespace {
class VentanaRespaldo : public IVentanaRespaldo {
 public:
  bool Mostrar(clsManejadorRespaldo& m) override {
    frmRespaldo f(m);
    f.exec();
    // The folder the user ended in is the engine's next one, whatever
    // happened in it.
    m.RutaRespaldo(f.RutaRespaldo());
    return f.HuboOperacion();
  }
};
}  // namespace

void RegistroRespaldos::Instalar() {
  RegistroServicios::Instalar<IVentanaRespaldo>(std::make_shared<VentanaRespaldo>());
  RegistroServicios::Instalar<FabricaManejadorRespaldo>(std::make_shared<FabricaManejadorRespaldo>(
      []() -> std::unique_ptr<IManejadorRespaldo> { return std::make_unique<clsManejadorRespaldo>(); }));
}
