#include "impresora/EntornoHiloImpresion.h"

#include <QMetaObject>
#include <QThread>

#include "impresora/ControladorImpresoraFiscal.h"

EntornoHiloImpresion::EntornoHiloImpresion(ControladorImpresoraFiscal& controlador, std::function<void(int)> espera)
    : c_(controlador), espera_(std::move(espera)) {}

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
    pedir = !vaciadoPedido_;
    vaciadoPedido_ = true;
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
