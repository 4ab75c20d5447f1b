#pragma once
#include <QHash>
#include <QObject>

#include <functional>

class QEvent;
class QWidget;

// Hands the key presses, focus arrivals and clicks of the keyboard sale
// window's entry boxes to the window before the boxes' own filters see them, so the
// window can take its own keys (arrows, Enter, "%" and "+") and leave the
// rest to the amount and number filters.
class TeclasEntradaPos : public QObject {
  Q_OBJECT
 public:
  // True when the window took the event.
  using Manejador = std::function<bool(QWidget* caja, QEvent* evento)>;

  TeclasEntradaPos(Manejador manejador, QObject* parent);
  // Install after the boxes' other filters: the last installed runs first.
  void vigilar(QWidget* caja);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Manejador manejador_;
  QHash<QObject*, QWidget*> cajas_;
};
