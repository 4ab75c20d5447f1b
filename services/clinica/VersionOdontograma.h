#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One saved version of a patient's dental chart, as the clinical record
// lists them.
struct VersionOdontograma {
  qint32 idOdontograma = 0;
  QDateTime Fecha;
  QString RealizadoPor;
  bool TieneImagen = false;
};
