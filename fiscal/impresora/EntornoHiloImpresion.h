#pragma once
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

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

  // Delivers what is still queued; on the controller's thread.
  void Vaciar();

 private:
  void EnElControlador(std::function<void()> f, bool esperar);
  // Log lines and progress travel in batches: one wake-up of the
  // controller's thread carries every line queued since the last one, in
  // their order.
  void Encolar(std::function<void()> f);

  std::mutex mutex_;
  std::vector<std::function<void()>> pendientes_;
  bool vaciadoPedido_ = false;

  ControladorImpresoraFiscal& c_;
  std::function<void(int)> espera_;
};
