#pragma once
#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "cobros/IVentanasCobro.h"

class clsDB;

// The transfer data of a payment asked in the banks' own window; every
// other window of taking money stays with what was installed before.
class VentanasCobroBancos : public IVentanasCobro {
 public:
  // Without a database the application's; without a session the running
  // program's.
  explicit VentanasCobroBancos(std::shared_ptr<IVentanasCobro> anterior, clsDB* db = nullptr,
                               std::optional<SesionCaja> sesion = std::nullopt);

  bool Disponible() const override { return anterior_->Disponible(); }
  bool SoportaTouch() const override { return anterior_->SoportaTouch(); }
  bool PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) override {
    return anterior_->PosteoCredito(p, r);
  }
  bool Efectivo(const Monto& monto, Monto& recibido, bool& coma) override {
    return anterior_->Efectivo(monto, recibido, coma);
  }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->PrepararFormaDePago(a, p);
  }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->MostrarFormaDePago(a, p);
  }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& p) override { return anterior_->CargarPagosVenta(idVenta, p); }
  // A beneficiary the caller knows is shown and may not be left empty.
  bool DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) override;
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override {
    return anterior_->AccionDespuesDeGuardar(inicial, abandonar, espera, opcion, predeterminar);
  }

 private:
  std::shared_ptr<IVentanasCobro> anterior_;
  clsDB* db_;
  std::optional<SesionCaja> sesion_;
};
