#pragma once
#include <memory>

#include "ui/frmMovimientoEfectivoCaja.h"
#include "venta/PagosVenta.h"

class IDialogosCaja;
class IPagoEntradaCaja;

// The cash-in card: money received into the register, in any payment
// form, for an entry kind of operation. Its payment lines live as long as
// the card; a cash-in not written leaves them empty.
class frmAgregarEntradaCaja : public frmMovimientoEfectivoCaja {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 23;

  explicit frmAgregarEntradaCaja(QWidget* parent = nullptr);
  // The questions, devices and payment window the save uses; the
  // application's unless a test gives its own.
  void SetDialogos(std::shared_ptr<IDialogosCaja> d) { dialogos_ = std::move(d); }
  void SetPago(std::shared_ptr<IPagoEntradaCaja> p) { pago_ = std::move(p); }
  const PagosVenta& Lineas() const { return lineas_; }

 protected:
  Guardado guardar(const DatosMovimientoCaja& datos) override;

 private:
  std::shared_ptr<IDialogosCaja> dialogos_;
  std::shared_ptr<IPagoEntradaCaja> pago_;
  PagosVenta lineas_;
};
