#pragma once
// A first-company wizard whose user is scripted: it accepts with the given
// answers (or is closed) and tells the test how often, and in which mode,
// it was shown.
#include <memory>

#include "companias/IVentanaNuevaEmpresa.h"

struct GuionAsistente {
  bool acepta = true;
  RespuestasPrimeraCompania respuestas;
  // Filled in by the window.
  int vecesMostrado = 0;
  int vecesSoloClave = 0;
};

class AsistenteGuionado : public IVentanaNuevaEmpresa {
 public:
  AsistenteGuionado(GuionAsistente& guion, bool soloClave) : guion_(guion), soloClave_(soloClave) {}

  bool MostrarModal() override {
    ++guion_.vecesMostrado;
    if (soloClave_) ++guion_.vecesSoloClave;
    return guion_.acepta;
  }
  RespuestasPrimeraCompania Respuestas() const override { return guion_.respuestas; }

  static IVentanaNuevaEmpresa::Fabrica fabrica(GuionAsistente& guion) {
    return [&guion](clsDB&, bool soloClave) -> std::unique_ptr<IVentanaNuevaEmpresa> {
      return std::make_unique<AsistenteGuionado>(guion, soloClave);
    };
  }

 private:
  GuionAsistente& guion_;
  bool soloClave_;
};
