#include "impresora/EntornoHiloImpresion.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

#include "impresora/ControladorImpresoraFiscal.h"

EntornoHiloImpresion::EntornoHiloImpresion(ControladorImpresoraFiscal& controlador, std::function<void(int)> espera)
    : c_(controlador), espera_(std::move(espera)) {}

void EntornoHiloImpresion::Traspaso::Terminar() {
  std::lock_guard<std::mutex> l(mutex);
  hecho = true;
  terminado.store(true, std::memory_order_release);
  if (bucle) QMetaObject::invokeMethod(bucle, &QEventLoop::quit, Qt::QueuedConnection);
  listo.notify_one();
}

void EntornoHiloImpresion::EsperarTrabajo(QEventLoop& bucle, std::chrono::microseconds atento,
                                          std::chrono::microseconds breve) {
  // A job that ends within a few microseconds is seen without going to
  // sleep: neither side pays for a wake-up through the kernel.
  const auto hasta = std::chrono::steady_clock::now() + atento;
  while (!t_->terminado.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < hasta) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  {
    std::unique_lock<std::mutex> l(t_->mutex);
    if (t_->listo.wait_for(l, breve, [this] { return t_->hecho || t_->llamado; }) && t_->hecho) return;
    t_->bucle = &bucle;
  }
  {
    // From now on a queued line wakes this thread; those written so far
    // are shown now.
    std::lock_guard<std::mutex> l(mutex_);
    enBucle_ = true;
  }
  Vaciar();
  // A job that ends from now on posts its quit to the loop (it saw the
  // loop); one that ended before was seen by the wait.
  bucle.exec();
}

void EntornoHiloImpresion::EnElControlador(std::function<void()> f, bool esperar) {
  if (QThread::currentThread() == c_.thread()) {
    f();
    return;
  }
  QMetaObject::invokeMethod(&c_, std::move(f), esperar ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void EntornoHiloImpresion::Encolar(std::function<void()> f) {
  if (QThread::currentThread() == c_.thread()) {
    Vaciar();
    f();
    return;
  }
  bool pedir = false;
  {
    std::lock_guard<std::mutex> l(mutex_);
    pendientes_.push_back(std::move(f));
    pedir = enBucle_ && !vaciadoPedido_;
    if (pedir) vaciadoPedido_ = true;
  }
  if (pedir) QMetaObject::invokeMethod(&c_, [this] { Vaciar(); }, Qt::QueuedConnection);
}

void EntornoHiloImpresion::Vaciar() {
  std::vector<std::function<void()>> lote;
  {
    std::lock_guard<std::mutex> l(mutex_);
    lote.swap(pendientes_);
    vaciadoPedido_ = false;
  }
  for (auto& f : lote) f();
}

void EntornoHiloImpresion::Log(const QString& texto) {
  Encolar([this, texto] { c_.AgregarLogVentana(texto); });
}

void EntornoHiloImpresion::LogOK() {
  Encolar([this] { c_.AgregarLogVentana({}, true, false); });
}

void EntornoHiloImpresion::LogError() {
  Encolar([this] { c_.AgregarLogVentana({}, false, true); });
}

int EntornoHiloImpresion::Preguntar(const QString& texto, int estilo) {
  int respuesta = 0;
  {
    // The controller's thread stops its short wait and serves the question.
    std::lock_guard<std::mutex> l(t_->mutex);
    t_->llamado = true;
    t_->listo.notify_one();
  }
  // The log up to the question shows before it.
  EnElControlador([&] {
    Vaciar();
    respuesta = c_.PreguntarEnEsteHilo(texto, estilo);
  }, true);
  return respuesta;
}

void EntornoHiloImpresion::Esperar(int milisegundos) {
  if (espera_)
    espera_(milisegundos);
  else
    QThread::msleep(static_cast<unsigned long>(milisegundos));
}

void EntornoHiloImpresion::Progreso(int hecho, int total) {
  Encolar([this, hecho, total] { emit c_.Progreso(hecho, total); });
}
