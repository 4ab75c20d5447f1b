#include "ayuda/IVisorAyuda.h"

#include "ServicioVecino.h"

IVisorAyuda::~IVisorAyuda() = default;

namespace {
// Before the widget layer installs its viewer.
class VisorNoDisponible : public IVisorAyuda {
 public:
  qintptr MostrarPagina(const Pagina&) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de ayuda"));
    return 0;
  }
  void MostrarEmergente(const Emergente&) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ayuda de los campos"));
  }
  bool EsVentana(qintptr) const override { return false; }
  void CerrarTodo() override {}
  void ModoQueEsEsto(QObject*) override {}
  QPoint PosicionCursor() const override { return {}; }
};
}  // namespace

std::shared_ptr<IVisorAyuda> IVisorAyuda::CrearRespaldo() { return std::make_shared<VisorNoDisponible>(); }
