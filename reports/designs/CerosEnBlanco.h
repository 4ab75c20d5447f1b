#pragma once
#include <QStringList>
#include <QVariant>

class ReporteGrafico;

// Fields of a wide grid of figures that print empty when their value is
// zero, so only the cells with something show. The value decides, never its
// formatted text: 0, 0.00, "0.0000" are zero whatever the mask makes of
// them; an empty value, a date or any other text stays as it is.
class CerosEnBlanco {
 public:
  static bool EsCero(const QVariant& valor);
  // Empties, for this printing, each of the controls whose value is zero.
  static void Blanquear(ReporteGrafico& r, const QStringList& controles);
};
