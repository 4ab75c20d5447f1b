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

void EntornoHiloImpresion::Log(const QString& texto) {
  EnElControlador([this, texto] { c_.AgregarLogVentana(texto); }, false);
}

void EntornoHiloImpresion::LogOK() {
  EnElControlador([this] { c_.AgregarLogVentana({}, true, false); }, false);
}

void EntornoHiloImpresion::LogError() {
  EnElControlador([this] { c_.AgregarLogVentana({}, false, true); }, false);
}

int EntornoHiloImpresion::Preguntar(const QString& texto, int estilo) {
  int respuesta = 0;
  EnElControlador([&] { respuesta = c_.PreguntarEnEsteHilo(texto, estilo); }, true);
  return respuesta;
}

void EntornoHiloImpresion::Esperar(int milisegundos) {
  if (espera_)
    espera_(milisegundos);
  else
    QThread::msleep(static_cast<unsigned long>(milisegundos));
}

void EntornoHiloImpresion::Progreso(int hecho, int total) {
  EnElControlador([this, hecho, total] { emit c_.Progreso(hecho, total); }, false);
}
