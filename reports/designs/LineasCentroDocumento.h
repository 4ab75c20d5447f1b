#pragma once
#include <QString>

class ReporteGrafico;

// The column separators of the printed documents: before each Detail band
// prints, the vertical line LineaCentro01 reaches down to the Detail's
// height and LineaCentro02 to LineaCentro06 down to where LineaCentro01
// ends, so the separators run the whole band however it grows. Lines the
// design lacks are skipped.
class LineasCentroDocumento {
 public:
  static constexpr int kLineas = 6;
  static QString Linea(int numero);  // 1 -> "LineaCentro01"
  // The Format hook of the section: acts on the Detail only.
  static void AlFormatear(ReporteGrafico& r, const QString& seccion);
};
