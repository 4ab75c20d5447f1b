#pragma once
#include <QHash>
#include <QObject>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// Hands the key presses, focus arrivals and clicks of the keyboard sale
// window's entry boxes to the window before the boxes' own filters see them, so the
// window can take its own keys (arrows, Enter, "%" and "+") and leave the
// rest to the amount and number filters. An access key no enabled button
// took types nothing into a box.
class TeclasEntradaPos : public QObject {
  Q_OBJECT
 public:
  // True when the window took the event.
  using Manejador = std::function<bool(QWidget* caja, QEvent* evento)>;

  TeclasEntradaPos(Manejador manejador, QObject* parent);
  // Install after the boxes' other filters: the last installed runs first.
  void vigilar(QWidget* caja);
  // An Alt key that types a character: an access key, which no box takes
  // as text.
  static bool EsTeclaDeMando(const QKeyEvent* k);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Manejador manejador_;
  QHash<QObject*, QWidget*> cajas_;
};
