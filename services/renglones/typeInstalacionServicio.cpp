#include "renglones/typeInstalacionServicio.h"

QString typeInstalacionServicio::TextoDimensiones() const {
  if (!AplicaDimension) return {};
  return QString::number(DimensionX) + QStringLiteral(" x ") + QString::number(DimensionY) + u' ' + TextoUnidad;
}
