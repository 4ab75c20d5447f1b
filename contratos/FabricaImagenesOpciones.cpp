#include "FabricaImagenesOpciones.h"

#include "ServicioVecino.h"

namespace {
class ImagenesNoDisponibles : public IImagenesOpciones {
 public:
  bool Preparar(QWidget*, QWidget*, const QString&, int, int) override { return true; }
  void CargarImagenEnFicha(const QString&, int) override {}
  bool ActualizarImagen(const QString&, int, int, bool) override { return true; }
  void EventoPBFicha_Click() override { ServicioVecino::avisarFuncionNoDisponible(QStringLiteral("Establecer Logo de la Empresa")); }
  void EventoPBFicha_DragDropImagen(const QMimeData*) override {}
  bool EventoPBFicha_DragOverImagen(const QMimeData*) override { return false; }
};
}  // namespace

std::unique_ptr<IImagenesOpciones> FabricaImagenesOpciones::Crear() const {
  if (crear_) {
    if (auto i = crear_()) return i;
  }
  return std::make_unique<ImagenesNoDisponibles>();
}
