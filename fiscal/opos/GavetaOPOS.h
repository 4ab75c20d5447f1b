#pragma once
#include <QByteArray>
#include <memory>

#include "opos/ControlOPOS.h"

class IEnvioCrudoImpresora;

// The cash drawer control ("OPOS.CashDrawer"): on its own serial line the
// opening bytes go out on the claimed port; behind a receipt printer the
// printer's kick command goes to its raw queue as one job.
class GavetaOPOS : public ControlOPOS {
 public:
  GavetaOPOS(FabricaPuerto puertos, std::shared_ptr<IEnvioCrudoImpresora> impresora);

  // The bytes that open a drawer on a serial line (the options' opening
  // string); until set, the built-in Epson ESC/P drawer command.
  void setComandoApertura(const QByteArray& bytes) { apertura_ = bytes; }
  const QByteArray& ComandoApertura() const { return apertura_; }

  int OpenDrawer();

 private:
  std::shared_ptr<IEnvioCrudoImpresora> impresora_;
  QByteArray apertura_;
};
