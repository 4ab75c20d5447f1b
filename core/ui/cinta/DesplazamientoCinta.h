#pragma once
#include <QScrollArea>

// One ribbon tab's page: its groups scroll sideways when the window is
// narrower than they are, so the ribbon never sets the main window's width.
// It is always as tall as the groups plus the scroll bar under them, so the
// bar never covers the buttons' captions.
class DesplazamientoCinta : public QScrollArea {
  Q_OBJECT
 public:
  explicit DesplazamientoCinta(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int alto() const;
};
