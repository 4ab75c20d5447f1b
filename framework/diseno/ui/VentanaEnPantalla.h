#pragma once
#include <QObject>

class QWidget;

// A window that grows while it is on screen (a card showing more fields
// after a save) keeps its frame inside the screen's work area: it moves up
// as far as it must, and is made shorter only when taller than the area.
class VentanaEnPantalla : public QObject {
  Q_OBJECT

 public:
  // Owned by the window; installing twice gives the one already there.
  static VentanaEnPantalla* Instalar(QWidget* ventana);

  // Brings the window's frame inside its screen's work area now.
  static void Acomodar(QWidget* ventana);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  explicit VentanaEnPantalla(QWidget* ventana);
  QWidget* ventana_;
};
