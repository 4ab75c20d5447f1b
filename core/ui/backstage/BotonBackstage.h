#pragma once
#include <QPushButton>

#include "ui/backstage/ElementoPaginaBackstage.h"

class QLabel;

// A backstage button: its picture, then a plain title line over a grey,
// wrapped description line. Both texts are shown as plain text.
class BotonBackstage : public QPushButton {
  Q_OBJECT
 public:
  BotonBackstage(const ElementoPaginaBackstage& elemento, QWidget* parent = nullptr);

  QLabel* etiquetaTitulo() const { return titulo_; }
  QLabel* etiquetaDescripcion() const { return descripcion_; }

 private:
  QLabel* icono_ = nullptr;
  QLabel* titulo_ = nullptr;
  QLabel* descripcion_ = nullptr;
};
