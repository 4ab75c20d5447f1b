#pragma once
#include <QWidget>

// The drawing area of the dental chart: a white sheet split into quadrants
// by its two midlines, holding the teeth and the orientation labels. A
// click outside the teeth tells the chart (ClickFuera).
class AreaOdontograma : public QWidget {
  Q_OBJECT

 public:
  // Designed size and midlines, in pixels.
  static constexpr int kAncho = 793, kAlto = 361;
  static constexpr int kMedioVertical = 392, kMedioHorizontal = 172;

  explicit AreaOdontograma(QWidget* parent = nullptr);

 signals:
  void ClickFuera();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};
