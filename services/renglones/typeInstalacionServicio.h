#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "renglones/typeLineaInstalacion.h"

// Where an installation goes, its overall size in millimetres and its
// installation lines.
struct typeInstalacionServicio {
  QString Ubicacion;
  bool AplicaDimension = false;
  qint32 DimensionX = 0;
  qint32 DimensionY = 0;
  // "mm" whenever the dimensions apply.
  QString TextoUnidad;
  std::vector<typeLineaInstalacion> LineasInstalacion;

  qint32 NumeroLineas() const { return static_cast<qint32>(LineasInstalacion.size()); }
  // The dimensions as printed ("1200 x 800 mm"); empty when they do not apply.
  QString TextoDimensiones() const;
  // The pieces shown on a quote, joined by ", ".
  QString TextoPiezas() const;
  bool operator==(const typeInstalacionServicio&) const = default;
};
