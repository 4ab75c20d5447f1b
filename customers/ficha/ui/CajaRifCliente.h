#pragma once
#include <QLineEdit>
#include <QPointer>

#include "ICajaTexto.h"

// The card's tax-id box as the taxpayer identity reads and writes it.
class CajaRifCliente : public ICajaTexto {
 public:
  explicit CajaRifCliente(QLineEdit* caja) : caja_(caja) {}
  QString Texto() const override { return caja_ ? caja_->text() : QString(); }
  void PonerTexto(const QString& texto) override {
    if (caja_) caja_->setText(texto);
  }

 private:
  QPointer<QLineEdit> caja_;
};
