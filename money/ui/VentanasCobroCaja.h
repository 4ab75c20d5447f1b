#pragma once
#include <memory>

#include "cobros/IVentanasCobro.h"

// The cash tender of a sale in the till's own keypad window and the charge
// of a sale to a customer's account in the accounts' window; every other
// window of taking money stays with what was installed before.
class VentanasCobroCaja : public IVentanasCobro {
 public:
  explicit VentanasCobroCaja(std::shared_ptr<IVentanasCobro> anterior);

  bool Disponible() const override { return anterior_->Disponible(); }
  bool SoportaTouch() const override { return anterior_->SoportaTouch(); }
  bool PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) override;
  bool Efectivo(const Monto& monto, Monto& recibido, bool& coma) override;
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->PrepararFormaDePago(a, p);
  }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->MostrarFormaDePago(a, p);
  }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& p) override { return anterior_->CargarPagosVenta(idVenta, p); }
  bool DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) override {
    return anterior_->DatosTransferencia(cuenta, referencia, beneficiario);
  }
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override {
    return anterior_->AccionDespuesDeGuardar(inicial, abandonar, espera, opcion, predeterminar);
  }

 private:
  std::shared_ptr<IVentanasCobro> anterior_;
};
