#pragma once
#include <QObject>
#include <functional>

// Makes a label act on a click and on a double click with the left button
// (the numbering labels and the information panel of the office sales
// window), and shows it as clickable.
class FiltroClicEtiqueta : public QObject {
  Q_OBJECT
 public:
  FiltroClicEtiqueta(QWidget* etiqueta, std::function<void()> clic, std::function<void()> dobleClic);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  std::function<void()> clic_;
  std::function<void()> dobleClic_;
};
