#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "venta/IVentanaVenta.h"

// The orders window as the posting of a generated sale sees it: the owner
// of its messages, which shows no sale of its own (every other member
// keeps its empty answer).
class VentanaVentaPedidoVWEB : public IVentanaVenta {
 public:
  explicit VentanaVentaPedidoVWEB(QWidget* ventana) : ventana_(ventana) {}
  QString CaptionVentana() override { return ventana_ ? ventana_->windowTitle() : QString(); }

 private:
  QPointer<QWidget> ventana_;
};
