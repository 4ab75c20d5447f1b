#pragma once
#include <QString>

class QLineEdit;
class QStatusBar;
class FiltroCampos;
class FichaEstandar;

// What the small code-and-description cards of the departments share: the
// description box (trimmed and upper-cased when left), its required-value
// balloon, and the record count in the status bar.
class CamposCodigoDescripcion {
 public:
  static QLineEdit* CrearDescripcion(FiltroCampos& filtro, int longitud = 100);
  // False, with the balloon on the box, when it is empty.
  static bool DescripcionRequerida(QLineEdit* caja, const QString& titulo);
  // The string of the number, or the given text when the table lacks it.
  static QString Cadena(int numero, const char* porDefecto);
};
