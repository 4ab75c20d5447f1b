#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// The command bar's three looks, applied as compiled-in style sheets.
class TemasApp {
 public:
  static bool ArchivosTema(qint32 indice, QString& biblioteca, QString& archivoEstilo, bool& esOffice2013);
  static qint32 TemaPredeterminado();
  // Applies the theme to the command bar (or any window) and redraws it;
  // false, leaving its look as it was, for an index outside the table or a
  // missing style sheet. The widget's "temaVisual" property then holds 12 for
  // the Office 2013 theme and 5 for the others.
  static bool AplicarTema(QWidget* barra, qint32 indice);
  // The style sheet text of a theme; empty when there is none.
  static QString HojaEstilo(qint32 indice);
};
