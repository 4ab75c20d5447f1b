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
}  // namespace

ICorreoOpciones::~ICorreoOpciones() = default;

std::shared_ptr<ICorreoOpciones> ICorreoOpciones::CrearRespaldo() { return std::make_shared<CorreoNoDisponible>(); }
