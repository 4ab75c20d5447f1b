#pragma once
#include "impresora/IEntornoImpresionFiscal.h"

// What the NPF542 driver asks when the controller made it without telling
// it its routine's environment: the questions go through the prompt service
// on the program's main thread (the driver runs on the printer's worker),
// titled "Impresora Fiscal"; an unattended program answers with the safe
// default. The driver writes no log of its own through here.
class EntornoDriverNPF542 : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  int Preguntar(const QString& texto, int estilo) override;
  void Esperar(int milisegundos) override;
  void Progreso(int, int) override {}
};
