#include "RegistroRespaldos.h"

#include <memory>

#include "FabricaManejadorRespaldo.h"
#include "IVentanaIconoRespaldo.h"
#include "IValidadorConexion.h"
#include "IVentanaRespaldo.h"
#include "RegistroServicios.h"
#include "ValidadorConexionRespaldo.h"
#include "clsManejadorRespaldo.h"
#include "frmIconoRespaldo.h"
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

class VentanaIcono : public IVentanaIconoRespaldo {
 public:
  void Mostrar() override {
    frmIconoRespaldo f;
    f.exec();
  }
};
}  // namespace

void RegistroRespaldos::Instalar() {
  RegistroServicios::Instalar<IVentanaIconoRespaldo>(std::make_shared<VentanaIcono>());
  RegistroServicios::Instalar<IVentanaRespaldo>(std::make_shared<VentanaRespaldo>());
  RegistroServicios::Instalar<IValidadorConexion>(std::make_shared<ValidadorConexionRespaldo>());
  RegistroServicios::Instalar<FabricaManejadorRespaldo>(std::make_shared<FabricaManejadorRespaldo>(
      []() -> std::unique_ptr<IManejadorRespaldo> { return std::make_unique<clsManejadorRespaldo>(); }));
}
