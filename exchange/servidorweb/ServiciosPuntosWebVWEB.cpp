/*
 * Registers itself as the ServiciosPuntosWeb service and forwards item marks to basVWEB with the
 * current user's name.
 */
#include "servidorweb/ServiciosPuntosWebVWEB.h"

#include <memory>

#include "cambios/UsuarioActual.h"
#include "servidorweb/basVWEB.h"

void ServiciosPuntosWebVWEB::Instalar() {
  RegistroServicios::Instalar<ServiciosPuntosWeb>(std::make_shared<ServiciosPuntosWebVWEB>());
}

bool ServiciosPuntosWebVWEB::MarcarItemModificadoPuntos(const QString& idItem, clsDB& db) {
  // The call needs somewhere to put its count; only the success result is passed on.
  qint32 cuenta = 0;
  return basVWEB::MarcarItemModificadoPuntos(idItem, db, cuenta, UsuarioActual::nombre());
}
