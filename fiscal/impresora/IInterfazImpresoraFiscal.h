#pragma once
#include <QString>

// The status, error and trace side that every serial fiscal printer driver
// offers. The controller logs the two texts after a failed step and copies
// its own result lines into the trace.
class IInterfazImpresoraFiscal {
 public:
  virtual ~IInterfazImpresoraFiscal() = default;

  virtual QString UltimoEstadoString() = 0;
  virtual QString UltimoErrorString() = 0;
  virtual void AgregarUC(const QString& NuevoTexto) = 0;
  virtual bool PermiteFacturacionMontoCero() = 0;
};
