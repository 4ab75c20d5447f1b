#pragma once
#include "shell/ui/frmFondoPantalla.h"

// The background program's window: the station's background (dark teal
// where no picture is painted) over the whole screen, maximised and kept at
// the bottom of the window order. Being activated sends it back to the
// bottom, so a click on it never brings it over the program's windows; a
// double-click closes it, which ends the program.
class Form1 : public frmFondoPantalla {
  Q_OBJECT

 public:
  static const QColor kColorFondo;  // RGB 0, 64, 64

  explicit Form1(QWidget* parent = nullptr);

  // Shows the window over the primary screen, following its size when the
  // display changes.
  void Mostrar();

 protected:
  bool event(QEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void SeguirPantalla(const QRect& geometria);
};
