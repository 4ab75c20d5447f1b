#pragma once
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class clsRecordset;

// Building blocks of the panels of the generic code-table card: named
// boxes with the card's leaving behaviour, string-table captions and the
// check binding.
class CajasPanelTipo2 {
 public:
  // How a text box leaves its text when it is left.
  enum class Salida { Recortar, RecortarMayusculas };

  // A text box that selects its text on entering and trims (and
  // upper-cases) it on leaving.
  static QLineEdit* Caja(QWidget* panel, const QString& nombre, Salida salida);
  // What leaving the box does, for a save that runs while the box still
  // has the focus.
  static void AplicarSalida(QLineEdit* caja);

  static QCheckBox* Casilla(QWidget* panel, const QString& nombre, const QString& texto);
  // A label with the string-table text of numero, or texto when there is
  // none (numero -1 or a missing string).
  static QLabel* Etiqueta(QWidget* panel, const QString& nombre, const QString& texto, int numero = -1);
  static QString Cadena(int numero, const QString& porDefecto);

  // Checked as the column holds for an existing record, porDefecto for a
  // new record or a NULL.
  static void EnlazarCasilla(QCheckBox* c, const clsRecordset& rs, const QString& campo, bool nuevo, bool porDefecto);
  // A number column read as set when it is above zero (NULL: not set).
  static bool MayorQueCero(const clsRecordset& rs, const QString& campo);

  // Adds a labelled row to a panel's grid (label in column 0, control from
  // column 1); a null label leaves column 0 empty.
  static void Fila(QGridLayout* g, QWidget* etiqueta, QWidget* control, int columnas = 1);
};
