/*
 * Relays message and input boxes to the service that was installed before this object: directly
 * when the caller is on the object's own thread, otherwise by a blocking queued call that needs
 * that thread's event loop running.
 */
#include "asientos/MensajesEntreHilos.h"

#include <QThread>

MensajesEntreHilos::MensajesEntreHilos() : previo_(&ServicioMensajes::actual()) { ServicioMensajes::establecer(this); }

MensajesEntreHilos::~MensajesEntreHilos() {
  // The process's default comes back as the default, not pinned.
  ServicioMensajes::establecer(nullptr);
  // Clearing the override may already bring previo_ back, and then nothing more is set.
  if (&ServicioMensajes::actual() != previo_) ServicioMensajes::establecer(previo_);
}

int MensajesEntreHilos::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  if (QThread::currentThread() == thread()) return previo_->MsgBox(texto, estilo, titulo);
  // This answer stands if the queued call cannot be delivered.
  int r = ServicioMensajes::respuestaSegura(estilo);
  QMetaObject::invokeMethod(
      this, [&] { r = previo_->MsgBox(texto, estilo, titulo); }, Qt::BlockingQueuedConnection);
  return r;
}

bool MensajesEntreHilos::InputBox(const QString& texto, const QString& titulo, QString& valor) {
  if (QThread::currentThread() == thread()) return previo_->InputBox(texto, titulo, valor);
  bool r = false;
  QMetaObject::invokeMethod(
      this, [&] { r = previo_->InputBox(texto, titulo, valor); }, Qt::BlockingQueuedConnection);
  return r;
}
