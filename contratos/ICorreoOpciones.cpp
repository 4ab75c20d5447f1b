#include "ICorreoOpciones.h"

#include <QString>

#include "ServicioVecino.h"

namespace {
class CorreoNoDisponible : public ICorreoOpciones {
 public:
  bool ConfigurarEnvioEmail(QWidget*) override {
    ServicioVecino::avisarFuncionNoDisponible(QStringLiteral("Configurar servicio de envio de Email"));
    return false;
  }
};

ICorreoOpciones*& instalado() {
  static ICorreoOpciones* c = nullptr;
  return c;
}
}  // namespace

ICorreoOpciones::~ICorreoOpciones() = default;

ICorreoOpciones& ICorreoOpciones::actual() {
  static CorreoNoDisponible ninguno;
  return instalado() ? *instalado() : ninguno;
}

void ICorreoOpciones::establecer(ICorreoOpciones* correo) { instalado() = correo; }
