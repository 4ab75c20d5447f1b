#pragma once
#include <QWidget>

// The picture beside the measures of the label page window: a corner of a
// sheet with four labels, and the six distances A to F the boxes name.
class DiagramaMedidasEtiquetas : public QWidget {
  Q_OBJECT
 public:
  explicit DiagramaMedidasEtiquetas(QWidget* padre = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
