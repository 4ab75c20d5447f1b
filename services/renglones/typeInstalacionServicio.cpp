/*
 * Builds an installation's two display texts from its fields alone, changing nothing.
 */
#include "renglones/typeInstalacionServicio.h"

#include <QStringList>

QString typeInstalacionServicio::TextoDimensiones() const {
  if (!AplicaDimension) return {};
  return QString::number(DimensionX) + QStringLiteral(" x ") + QString::number(DimensionY) + u' ' + TextoUnidad;
}

QString typeInstalacionServicio::TextoPiezas() const {
  QStringList piezas;
  // The pieces keep the lines' order; when no line is marked the text is empty.
  for (const typeLineaInstalacion& li : LineasInstalacion)
    if (li.MostrarEnPresupuesto) piezas << li.Descripcion;
  return piezas.join(QStringLiteral(", "));
}
