#pragma once
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "impresora/IEntornoImpresionFiscal.h"

class ControladorImpresoraFiscal;
class QEventLoop;

// The controller as a routine on the printer's worker thread reaches it:
// log lines and progress are queued to the controller's thread, questions
// wait there for the answer, and waits stay on the worker.
//
// The controller's thread waits for the job in two stages: first a short
// wait on a condition variable, which costs one wake-up when the printer
// answers at once; then, when the job takes longer or asks a question, an
// event loop that keeps the windows painting and the timers ticking. Log
// lines wake the controller's thread only while it runs that loop; the
// ones written meanwhile are delivered when it enters the loop or when the
// job ends.
class EntornoHiloImpresion : public IEntornoImpresionFiscal {
 public:
  // What the worker shares with the waiting thread; held by both, so the
  // worker's last touch never outlives the waiter's stack.
  struct Traspaso {
    std::mutex mutex;
    std::condition_variable listo;
    bool hecho = false;
    // The same, read without the lock by a waiter that has not gone to
    // sleep yet.
    std::atomic<bool> terminado{false};
    // The worker needs the controller's thread (a question).
    bool llamado = false;
    // The waiter's event loop, while it runs one.
    QEventLoop* bucle = nullptr;
    // The worker's side: the job is over. Its last touch of the waiter.
    void Terminar();
  };

  EntornoHiloImpresion(ControladorImpresoraFiscal& controlador, std::function<void(int)> espera);

  void Log(const QString& texto) override;
  void LogOK() override;
  void LogError() override;
  int Preguntar(const QString& texto, int estilo) override;
  void Esperar(int milisegundos) override;
  void Progreso(int hecho, int total) override;

  std::shared_ptr<Traspaso> traspaso() const { return t_; }
  // On the controller's thread, after posting the job: waits for it,
  // briefly without serving events (watching it for the first
  // microseconds, then asleep), then in the loop given.
  void EsperarTrabajo(QEventLoop& bucle, std::chrono::microseconds atento, std::chrono::microseconds breve);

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
  // The controller's thread serves events: queued lines wake it.
  bool enBucle_ = false;
  std::shared_ptr<Traspaso> t_ = std::make_shared<Traspaso>();

  ControladorImpresoraFiscal& c_;
  std::function<void(int)> espera_;
};
