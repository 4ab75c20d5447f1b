#pragma once
#include <QString>
#include <memory>

#include "opos/ControlOPOS.h"

class IEnvioCrudoImpresora;

// The system's object creation for OPOS controls: a control by its class
// name ("OPOS.LineDisplay", "OPOS.CashDrawer", "OPOS.MSR",
// "OPOS.Scanner"), its serial lines from `puertos` and the drawer's
// printer queue through `impresora`.
class FabricaControlesOPOS {
 public:
  // The workstation's serial ports and raw print queues.
  FabricaControlesOPOS();
  FabricaControlesOPOS(ControlOPOS::FabricaPuerto puertos, std::shared_ptr<IEnvioCrudoImpresora> impresora);

  // Null with the reason in *error for a class name no control answers.
  std::unique_ptr<IControlOPOS> Crear(const QString& claseControl, QString* error = nullptr) const;

 private:
  ControlOPOS::FabricaPuerto puertos_;
  std::shared_ptr<IEnvioCrudoImpresora> impresora_;
};
