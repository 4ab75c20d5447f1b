#pragma once
#include <QString>

#include <functional>

// Every fallback of a seam that answers in place of an installed service
// passes through here: the "no está disponible en esta instalación" texts
// of ServicioVecino, and the defaults that answer a neutral value without a
// message. Nobody watches in the running program; the checks of the
// assembled program set a watcher and call each installed service, so that
// a member left to its fallback is told by name.
class ObservadorRespaldos {
 public:
  // What answered: the text the user would read, or "<interface>::<member>"
  // for a default that says nothing.
  using Observador = std::function<void(const QString& que)>;

  // The watcher from now on (an empty one stops watching); returns the one
  // it replaces.
  static Observador observar(Observador observador);

  // A fallback answered.
  static void anotar(const QString& que);
};
