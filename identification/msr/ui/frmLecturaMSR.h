#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class clsLectorMSR;

// The card reader's reading window: the reader's status line, a picture of
// a card being swiped and the cancel button. It only shows the reader's
// state; the reading itself is clsLectorMSR's. It hides when the reading
// is over (a card accepted, an error without retry) or by the button.
class frmLecturaMSR : public QDialog {
  Q_OBJECT
 public:
  explicit frmLecturaMSR(clsLectorMSR& lector, QWidget* dueno = nullptr);

  // Enables one swipe and, when the reader took it, shows the window
  // modally until the reading is over; false (nothing shown) when the
  // reader is not working.
  static bool EsperarLectura(clsLectorMSR& lector, QWidget* dueno);

  QLabel* lbInstrucciones() const { return lbInstrucciones_; }
  QLabel* ImgSwipe() const { return imgSwipe_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  QLabel* lbInstrucciones_;
  QLabel* imgSwipe_;
  QPushButton* bCancelar_;
};
