#pragma once
#include <QList>

class QAbstractItemView;
class QWidget;

// Window chores: an own task-bar button, bringing a window to the front,
// default column widths and the check that a list has a ticked item.
class Zel_ManejoVentanas {
 public:
  static const char* const kTextoSinMarcados;  // "Favor tilde uno o más elementos de la lista"

  // The window stands on its own beside the main window (login, company
  // choice, the points of sale): it gets its own task-bar button.
  static void MostrarEnBarraTareas(QWidget* ventana);
  // Brings the window to the front, restored when it was minimised; nothing
  // for no window or the one already active. When another program is in
  // front, a beep tells the user.
  static void TraerAlFrente(QWidget* ventana);
  // Column k (from 0) gets width k of the list (pixels); a shorter list of
  // widths leaves the remaining columns as they are.
  static void EstablecerAnchosColumnas(QAbstractItemView* lista, const QList<int>& anchos);
  // True when a row of the list is ticked; with avisar, the user is told
  // when none is.
  static bool HayElementosMarcados(QAbstractItemView* lista, bool avisar);
};
