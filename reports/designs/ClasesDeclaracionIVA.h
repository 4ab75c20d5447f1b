#pragma once
#include <QString>
#include <QStringList>

class ReporteGrafico;

// The lines of the VAT return summary (arpt1DeclaracionIVAPeriodo) that
// belong to one rate class: the sales, imports and purchases of the class,
// base and tax. A company whose country has no such class prints none of
// them (the Dominican and Colombian returns have no third class), unless
// the month holds figures of it all the same: what is there is printed.
class ClasesDeclaracionIVA {
 public:
  // The labels and fields of the class's lines (0 general, 1 reduced, 2
  // the third class).
  static QStringList Controles(qint32 clase);
  // Whether the return of a company of the country prints the class's
  // lines, given whether the month has any figure of that class.
  static bool Imprime(const QString& pais, qint32 clase, bool conCifras);
  // Leaves the class's lines out of the design: the lines below move up
  // into their room, and the section shrinks by it.
  static void Quitar(ReporteGrafico& r, qint32 clase);
};
