#pragma once
#include <QString>
#include <QVariant>

class ReporteGrafico;

// Wide grids of figures show only the cells with a value: a field whose
// value is zero prints empty for that band. The value decides, never the
// text it formats to: 0.4 shown as "0" in a picture without decimals still
// prints, and a zero prints empty whatever the picture makes of it.
class BlanqueoCeros {
 public:
  // Numbers and numeric texts (invariant form, as stored) equal to zero;
  // NULL, dates and other texts are not zero.
  static bool EsCero(const QVariant& valor);

  // The field of the band: the control of that name, or else the TextBox of
  // the section bound to that column (a design may name it otherwise).
  // Empty when the design has neither.
  static QString Control(const ReporteGrafico& reporte, const QString& seccion, const QString& nombre,
                         const QString& columna);

  // Empties the field for this band when its value is zero. soloSinFormato:
  // only when it shows its value plainly (no output picture), as the stock
  // summary does. Answers whether it was emptied.
  static bool Blanquear(ReporteGrafico& reporte, const QString& seccion, const QString& nombre,
                        const QString& columna, bool soloSinFormato = false);
};
