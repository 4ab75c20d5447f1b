#pragma once
#include <QString>

class IEntornoImpresionFiscal;
class IImpresoraFiscal;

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

 private:
  IEntornoImpresionFiscal& e_;
  IImpresoraFiscal& d_;
};
