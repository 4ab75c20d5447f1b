#pragma once
#include <QScrollArea>

// A scrolling area over one picture shown at its own size: both bars step
// by a twentieth of the picture's side and page by a fifth, whatever the
// area's own size.
class ContenedorImagen : public QScrollArea {
  Q_OBJECT
 public:
  explicit ContenedorImagen(QWidget* parent = nullptr);

  // Steps again from the widget's current size.
  void AjustarPasos();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};
