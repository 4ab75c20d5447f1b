#pragma once
#include "servicios/IVisorCliente.h"
#include "servicios/IVisorEspera.h"

// The sale's lines and idle screen on the workstation's customer display,
// as the device services installed below the sales floor drive it.
class VisorClientePerifericos : public IVisorCliente, public IVisorEspera {
 public:
  void EntradaItem(const QString& descripcion, const Monto& importe, const Monto& total,
                   const Monto& cantidad) override;
  void EntradaPOS(int tipo, const QString& texto, const Monto& monto, const Monto& total,
                  const Monto& cantidad) override;
  void VisorIdle(bool reposo) override;
};
