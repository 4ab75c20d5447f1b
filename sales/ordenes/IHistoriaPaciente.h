#pragma once
#include <QString>

// The clinic's history window, through which an order gets the patient's
// clinical history number. Until the clinic is installed no history can be
// chosen, so a workstation that demands one cannot mark orders open.
class IHistoriaPaciente {
 public:
  // The history record the window works on and returns.
  struct Historia {
    QString NumeroHistoria;
    QString idCliente;
    QString idPaciente;
  };

  virtual ~IHistoriaPaciente() = default;

  // Shows the window for the record given (or takes its only history when
  // the patient may not be changed and that history checks out). True when
  // the user accepted a history, which then is in `historia`.
  virtual bool Solicitar(Historia& historia, bool puedeCambiarPaciente, bool mostrarCerrarHistoria);
};
