#pragma once
#include <QRect>
#include <QScrollBar>
#include <QStyle>

#include <optional>

// The scroll bar of the point of sale's line list. Every scanned line
// changes its range by one; on a long sale the handle is already as short
// as the style draws it and stays where it is, so nothing it shows
// changes, yet a scroll bar paints itself again for any change of range
// (and its shaded groove is among the dearest things a repaint fills). A
// change of range that leaves the bar looking as last painted is not
// painted again; any other change is, as the scroll bar does.
class BarraLineasPos : public QScrollBar {
  Q_OBJECT
 public:
  explicit BarraLineasPos(Qt::Orientation orientacion, QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange cambio) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // What the style draws from: its parts' places and the ends reached.
  struct Figura {
    QRect rect, ranura, asa, paginaAntes, paginaDespues, lineaAntes, lineaDespues;
    QStyle::State estado;
    bool enMinimo = false, enMaximo = false, sinRecorrido = false;
    bool operator==(const Figura& o) const;
  };
  Figura FiguraActual() const;

  std::optional<Figura> pintada_;
};
