#pragma once
#include <QString>
#include <QtGlobal>

// The three looks of the command bar. The theme index is chosen afresh by
// the main window at every start and never stored; only 0, 1 and 2 exist.
class TablaTemas {
 public:
  // The names each theme was known by and whether it is the Office 2013 one;
  // false (outputs untouched) for an index outside the table.
  static bool ArchivosTema(qint32 indice, QString& biblioteca, QString& archivoEstilo, bool& esOffice2013);
  // 1 on systems that count as Windows 10 or later, else 0.
  static qint32 TemaPredeterminado();
  static qint32 TemaPredeterminado(bool win10OPosterior) { return win10OPosterior ? 1 : 0; }
  // The compiled-in style sheet of the theme; empty for an invalid index.
  static QString RutaHojaEstilo(qint32 indice);
};
