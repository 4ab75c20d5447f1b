#include "intercambio/ManejadoresRespuestaCliente.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace {
struct Registro {
  QMutex cerrojo;
  QHash<QString, SincronizacionXML::Manejador> manejadores;
  QHash<QString, SincronizacionXML::Manejador> preparaciones;
};

Registro& registro() {
  static Registro r;
  return r;
}
}  // namespace

void ManejadoresRespuestaCliente::Registrar(const QString& accion, SincronizacionXML::Manejador manejador) {
  Registro& r = registro();
  QMutexLocker l(&r.cerrojo);
  r.manejadores.insert(accion, std::move(manejador));
}

void ManejadoresRespuestaCliente::Quitar(const QString& accion) {
  Registro& r = registro();
  QMutexLocker l(&r.cerrojo);
  r.manejadores.remove(accion);
  r.preparaciones.remove(accion);
}

void ManejadoresRespuestaCliente::RegistrarPreparacion(const QString& accion, SincronizacionXML::Manejador preparacion) {
  Registro& r = registro();
  QMutexLocker l(&r.cerrojo);
  r.preparaciones.insert(accion, std::move(preparacion));
}

QStringList ManejadoresRespuestaCliente::Acciones() {
  Registro& r = registro();
  QMutexLocker l(&r.cerrojo);
  return r.manejadores.keys();
}

void ManejadoresRespuestaCliente::AplicarA(SincronizacionXML& procesador) {
  // A copy taken under the lock: a handler registered meanwhile waits for
  // the next processor.
  QHash<QString, SincronizacionXML::Manejador> copia, preparaciones;
  {
    Registro& r = registro();
    QMutexLocker l(&r.cerrojo);
    copia = r.manejadores;
    preparaciones = r.preparaciones;
  }
  for (auto it = copia.cbegin(); it != copia.cend(); ++it) procesador.RegistrarManejador(it.key(), it.value());
  for (auto it = preparaciones.cbegin(); it != preparaciones.cend(); ++it)
    procesador.RegistrarPreparacion(it.key(), it.value());
}
