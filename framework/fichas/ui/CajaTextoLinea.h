#pragma once
#include "ICajaTexto.h"

class QLineEdit;

// A window's QLineEdit as the tax-id routines see a text box. The window
// keeps the control; the adaptor lives no longer than it.
class CajaTextoLinea : public ICajaTexto {
 public:
  explicit CajaTextoLinea(QLineEdit& linea) : linea_(linea) {}

  QString Texto() const override;
  void PonerTexto(const QString& texto) override;

 private:
  QLineEdit& linea_;
};
