/*
 * Answers as a cancelled choice would, setting both outputs so that no earlier path or option
 * remains.
 */
#include "IDestinoPaquete.h"

namespace {
class SinDestino : public IDestinoPaquete {
 public:
  bool Elegir(QString& ruta, int& opcion) override {
    ruta.clear();
    opcion = 1;
    return false;
  }
};
}  // namespace

IDestinoPaquete::~IDestinoPaquete() = default;

std::shared_ptr<IDestinoPaquete> IDestinoPaquete::CrearRespaldo() { return std::make_shared<SinDestino>(); }
