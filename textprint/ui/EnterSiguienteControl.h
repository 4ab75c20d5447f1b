#pragma once
#include <QObject>

class QWidget;

// Enter in a field moves the focus to the next control of the window, as
// Tab would, taking only the controls a user types in or presses: text
// boxes, check boxes, combos, lists, date boxes, list views and buttons,
// enabled and in the tab order. Other controls in the way are passed over;
// with none to take it, the focus stays.
//
// Either call Tecla from a key handler, or let an object watch fields and
// swallow their Enter.
class EnterSiguienteControl : public QObject {
  Q_OBJECT
 public:
  explicit EnterSiguienteControl(QObject* padre = nullptr);

  // Enter (13) becomes 0 and the focus moves on; other keys are left alone.
  static void Tecla(int& KeyAscii, QWidget* Ventana);
  // Moves the focus from the window's focused control to the next one that
  // takes it; true when it moved.
  static bool Mover(QWidget* Ventana);
  // Whether Enter may land on the control.
  static bool Acepta(const QWidget* Control);

  // Enter pressed in the field moves the focus on instead of reaching it.
  void Vigilar(QWidget* Campo);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
