/*
 * Passes the user check to Core and turns a request to end into a queued quit.
 */
#include "aplicacion/ServiciosAplicacionPrograma.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "nucleo/Core.h"

bool ServiciosAplicacionPrograma::EsUsuarioDEF(bool avisar) { return Core::EsUsuarioDEF(avisar); }

void ServiciosAplicacionPrograma::LiberarAplicacionYTerminar() {
  // Queued, so the calling window finishes its handler first.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
