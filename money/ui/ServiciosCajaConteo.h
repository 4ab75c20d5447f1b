#pragma once
#include <memory>

#include "ServiciosCaja.h"

// Counting money by denomination in the till's counting window; the rest
// of the cash services stay with what was installed before.
class ServiciosCajaConteo : public ServiciosCaja {
 public:
  explicit ServiciosCajaConteo(std::shared_ptr<ServiciosCaja> anterior);

  Monto ContarDinero(QWidget* dueno) override;
  QString CajaEstacion(bool refrescar) override { return anterior_->CajaEstacion(refrescar); }
  std::optional<bool> EstadoCaja(const QString& idCaja) override { return anterior_->EstadoCaja(idCaja); }
  std::optional<bool> OfrecerApertura(const QString& pregunta, const QString& titulo) override {
    return anterior_->OfrecerApertura(pregunta, titulo);
  }

 private:
  std::shared_ptr<ServiciosCaja> anterior_;
};
