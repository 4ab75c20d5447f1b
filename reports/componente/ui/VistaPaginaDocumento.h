#pragma once
#include <QWidget>

#include "componente/DocumentoReporte.h"

// One page of a document on white, at the viewer's scale; the viewer sizes
// it and tells it what to draw.
class VistaPaginaDocumento : public QWidget {
 public:
  explicit VistaPaginaDocumento(QWidget* padre = nullptr);

  // Margin of grey around the page, in pixels.
  static constexpr int kMargen = 12;

  void Mostrar(const DocumentoReporte* documento, int indice, double escala);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const DocumentoReporte* documento_ = nullptr;
  int indice_ = -1;
  double escala_ = 1;
};
