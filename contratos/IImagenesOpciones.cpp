#include "IImagenesOpciones.h"

#include "ServicioVecino.h"

const QString IImagenesOpciones::kModuloLogo = QStringLiteral("VELMORA");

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

IImagenesOpciones::Fabrica& fabrica() {
  static IImagenesOpciones::Fabrica f;
  return f;
}
}  // namespace

IImagenesOpciones::~IImagenesOpciones() = default;

bool IImagenesOpciones::CargarDesdeURL(const QString&, qint64) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La descarga de imágenes desde Internet"));
}

std::unique_ptr<IImagenesOpciones> IImagenesOpciones::crear() {
  if (fabrica()) {
    if (auto i = fabrica()()) return i;
  }
  return std::make_unique<ImagenesNoDisponibles>();
}

void IImagenesOpciones::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
