#pragma once
// A text box stand-in for the tax-id routines.
#include <QString>

#include <utility>

#include "ICajaTexto.h"

class CajaDePrueba : public ICajaTexto {
 public:
  explicit CajaDePrueba(QString t = {}) : texto(std::move(t)) {}
  QString Texto() const override { return texto; }
  void PonerTexto(const QString& t) override { texto = t; }
  QString texto;
};
