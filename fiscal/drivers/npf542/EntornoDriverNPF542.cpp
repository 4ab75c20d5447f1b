/*
 * Puts the driver's questions on the application's main thread and makes its waits sleep the
 * calling thread.
 */
#include "drivers/npf542/EntornoDriverNPF542.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "mensajes/ServicioMensajes.h"

int EntornoDriverNPF542::Preguntar(const QString& texto, int estilo) {
  const QString titulo = QStringLiteral("Impresora Fiscal");
  QCoreApplication* app = QCoreApplication::instance();
  // A blocking queued call to the current thread would deadlock, so there the box is shown
  // directly.
  if (!app || QThread::currentThread() == app->thread()) return ServicioMensajes::MsgBox(texto, estilo, titulo);
  // Stands if the call cannot be delivered.
  int respuesta = ServicioMensajes::respuestaSegura(estilo);
  QMetaObject::invokeMethod(
      app, [&] { respuesta = ServicioMensajes::MsgBox(texto, estilo, titulo); }, Qt::BlockingQueuedConnection);
  return respuesta;
}

void EntornoDriverNPF542::Esperar(int milisegundos) {
  QThread::msleep(static_cast<unsigned long>(qMax(milisegundos, 0)));
}
