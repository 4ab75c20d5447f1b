#pragma once
#include <memory>

#include "mantenimiento/IMantenimientoImpresoraFiscal.h"

class clsPrinterFiscalEPSON;

// The Epson driver as the maintenance commands use it: reset, the clock and
// the Z report before it, on a driver of its own.
class MantenimientoEPSON : public IMantenimientoImpresoraFiscal {
 public:
  explicit MantenimientoEPSON(std::unique_ptr<clsPrinterFiscalEPSON> driver);
  ~MantenimientoEPSON() override;

  void Puerto(const QString& valor) override;
  bool LoopAbrirPuerto() override;
  bool ResetearImpresora() override;
  bool ReestablecerFecha(const QDateTime& fechaHora) override;
  bool ReporteCierre(const QString& XZ, qint32 Rango) override;

 private:
  std::unique_ptr<clsPrinterFiscalEPSON> d_;
};
