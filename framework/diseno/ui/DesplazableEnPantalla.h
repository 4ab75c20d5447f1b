#pragma once
#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

// A window whose middle part grows with what it shows (a payment window
// showing the card's fields) and whose buttons sit below it: the middle part
// is in a scroll area that is given all the height the screen's work area
// leaves, no more than its contents want, so the frame never goes past the
// screen and the buttons below it stay in reach. With room to spare nothing
// scrolls.
class DesplazableEnPantalla : public QObject {
  Q_OBJECT

 public:
  // Owned by the window; the area must be inside it.
  static DesplazableEnPantalla* Instalar(QWidget* ventana, QScrollArea* area);

  // Sizes the area and the window for the screen now.
  void Encajar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  DesplazableEnPantalla(QWidget* ventana, QScrollArea* area);
  void Pedir();

  QWidget* ventana_;
  QScrollArea* area_;
  QPointer<QWidget> contenido_;
  bool pedido_ = false;
};
