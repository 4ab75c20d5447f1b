#pragma once
#include <QString>

#include <functional>

#include "impresora/IEntornoImpresionFiscal.h"

class ControladorImpresoraFiscal;

// The controller as a routine on the printer's worker thread reaches it:
// log lines and progress are queued to the controller's thread, questions
// wait there for the answer, and waits stay on the worker.
class EntornoHiloImpresion : public IEntornoImpresionFiscal {
 public:
  EntornoHiloImpresion(ControladorImpresoraFiscal& controlador, std::function<void(int)> espera);

  void Log(const QString& texto) override;
  void LogOK() override;
  void LogError() override;
  int Preguntar(const QString& texto, int estilo) override;
  void Esperar(int milisegundos) override;
  void Progreso(int hecho, int total) override;

 private:
  void EnElControlador(std::function<void()> f, bool esperar);

  ControladorImpresoraFiscal& c_;
  std::function<void(int)> espera_;
};
