#pragma once
#include <QtGlobal>

class QAbstractButton;
class QWidget;

// The pictures of the small buttons of the code-table card's panels: open
// (101) on the buttons that open another card or a chooser, remove (109)
// and add (107) on the buttons of the option and plan lists. Buttons are
// found by their names, so a panel only has to name them.
class ImagenesFichaTipo2 {
 public:
  static constexpr qint32 kAbrir = 101;
  static constexpr qint32 kAgregar = 107;
  static constexpr qint32 kQuitar = 109;

  // Puts its picture on every known button inside panel; a button that
  // gets one loses its stand-in caption ("...", "+", "-").
  static void CargarImagenes(QWidget* panel);
  // The picture of one of the three numbers on the button; false for any
  // other number.
  static bool PonerImagen(QAbstractButton* boton, qint32 imagen);
};
