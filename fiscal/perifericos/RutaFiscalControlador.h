#pragma once
#include <memory>

#include "perifericos/IRutaFiscalPerifericos.h"

class ControladorImpresoraFiscal;

// The fiscal printer's drawer and display through a hidden controller
// made with the workstation's settings and kept for the device's life.
class RutaFiscalControlador : public IRutaFiscalPerifericos {
 public:
  RutaFiscalControlador();
  ~RutaFiscalControlador() override;
  bool SoportaGaveta() override;
  bool SoportaDisplay() override;
  int ColumnasDisplay() override;
  void AperturaGaveta() override;
  bool MensajeDisplay(const QString& linea1, const QString& linea2) override;

 private:
  std::unique_ptr<ControladorImpresoraFiscal> controlador_;
};
