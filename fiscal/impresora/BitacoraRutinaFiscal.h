#pragma once
#include <QString>

#include "impresora/IImpresoraFiscal.h"

class IEntornoImpresionFiscal;

// What a printing routine tells while it talks to the printer: each step's
// text and its "...OK" / "...ERROR" go to the controller's log and, marked
// as the window's, into the driver's own trace, so one trace reads the
// whole exchange.
class BitacoraRutinaFiscal {
 public:
  BitacoraRutinaFiscal(IEntornoImpresionFiscal& entorno, IImpresoraFiscal& driver) : e_(entorno), d_(driver) {}

  void Log(const QString& texto);
  void LogOK();
  void LogError();
  // ERROR, then the printer's last status and error texts.
  void LogErrorImpresora();
  // After a lost reply: whether the user wants the same frame sent again.
  bool PreguntarReintento();

  // The step's operation, resent on the user's word after a lost reply.
  // Only the same frame may go again (the printer knows its sequence byte);
  // a new one could print twice.
  template <class F>
  bool Paso(F&& operacion) {
    bool ok = operacion();
    while (!ok && d_.RespuestaPerdida()) {
      if (!PreguntarReintento()) break;
      ok = d_.ReintentarUltimoEnvio();
    }
    return ok;
  }

 private:
  IEntornoImpresionFiscal& e_;
  IImpresoraFiscal& d_;
};
