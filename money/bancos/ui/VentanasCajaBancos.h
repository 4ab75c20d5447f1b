#pragma once
#include <memory>

#include "caja/IVentanasCaja.h"

// The banks' list of the movements that already carry a reference; the
// deposit slip and a sale's payments stay with what was installed before.
class VentanasCajaBancos : public IVentanasCaja {
 public:
  explicit VentanasCajaBancos(std::shared_ptr<IVentanasCaja> anterior);

  bool ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                    const std::vector<MovimientoBanco>& encontrados) override;
  void MostrarPlanillaDeposito(QWidget* dueno) override { anterior_->MostrarPlanillaDeposito(dueno); }
  void MostrarPagosVenta(qint32 idVenta, const Monto& granTotal) override {
    anterior_->MostrarPagosVenta(idVenta, granTotal);
  }

 private:
  std::shared_ptr<IVentanasCaja> anterior_;
};
