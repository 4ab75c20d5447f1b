#pragma once
#include <QString>
#include <QVariant>

#include "InterpolationMode.h"

// The picture conversion offered to the main program (the dental chart
// makes a JPEG of its drawing with it).
class clsUtilidadesGDI {
 public:
  // A picture file as a JPEG file; the result of clsGDIPlus's conversion.
  QVariant ArchivoBMP_a_JPEG(const QString& Entrada, const QString& salida, int Calidad = 100, bool Escalar = false,
                             int MaxX = 600, int MaxY = 400, int ModoEscala = InterpolationModeHighQualityBicubic,
                             bool CuadrarElCanvas = false) const;
};
