#pragma once
#include <QtGlobal>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QObject;
class QStatusBar;

// The controls the windows of a supplier's documents (purchases, goods
// entries and exits) are built from, each named as the window's tests and
// settings reach it: captions, text boxes with their status-bar help,
// document dates, the supplier's code box and the status bar.
class ControlesFichaProveedor {
 public:
  static QLabel* Etiqueta(const char* nombre, const char* texto);
  static QLineEdit* Caja(const char* nombre, const char* ayuda);
  // A date picked from a calendar, shown day/month/year.
  static QDateTimeEdit* Fecha(const char* nombre);
  // The supplier's code: typed and confirmed with Enter, the space bar
  // searches; its keys go through `filtro` first.
  static QComboBox* CodigoProveedor(QObject* filtro);
  // The status bar at the foot of the window, without a size grip.
  static QStatusBar* BarraEstado();
};
