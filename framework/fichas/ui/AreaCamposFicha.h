#pragma once
#include <QScrollArea>

// The place of a card's fields. It asks for the fields' own size, as a plain
// frame would, up to a bound that keeps the card on a 1366x768 screen; the
// fields of a longer card scroll inside it instead of pushing the buttons
// below the screen.
class AreaCamposFicha : public QScrollArea {
  Q_OBJECT
 public:
  // The largest the fields' place asks for: what is left of a 1366x768
  // screen after the window's frame, the code box, the buttons and the
  // status bar.
  static constexpr int kAnchoMaximo = 1280;
  static constexpr int kAltoMaximo = 540;

  explicit AreaCamposFicha(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  QSize acotado(QSize campos) const;
};
