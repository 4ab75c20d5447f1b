#include "IImagenesOpciones.h"

#include "ServicioVecino.h"

const QString IImagenesOpciones::kModuloLogo = QStringLiteral("VELMORA");

IImagenesOpciones::~IImagenesOpciones() = default;

bool IImagenesOpciones::CargarDesdeURL(const QString&, qint64) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La descarga de imágenes desde Internet"));
}
