#pragma once
#include <QString>
#include <QtGlobal>

// Posting a closed shift's money to the banks, a step of its own after the
// closing that a shift keeps pending (JornadaCaja.BancosPendiente) until it
// is done. Until the bank posting is installed every shift stays pending
// and the register window says the posting is not available.
class IContabilizacionBancosCaja {
 public:
  enum class Resultado { Contabilizada, Cancelada, Fallida, NoDisponible };

  virtual ~IContabilizacionBancosCaja() = default;
  // `titulo` is the window's caption for its messages.
  virtual Resultado Contabilizar(qint32 idJornada, const QString& titulo) { return Resultado::NoDisponible; }
};
