#pragma once
#include <QString>

class IAplicacion;

// How a library or an extension module reaches the main program: the
// program hands it a connector at creation. Holding the connector keeps the
// application alive.
class IConectorModulos {
 public:
  virtual ~IConectorModulos() = default;

  // The application's services; nullptr while nobody is logged in.
  virtual IAplicacion* Aplicacion() const = 0;
  // The credential key of this run of the program (kept in memory only).
  virtual QString ClaveCredencial() const = 0;
  // Opens a session for the user and company named in the credentials,
  // once the user's own password checks; false without a message otherwise.
  virtual bool AutenticarCredencialesModulo(const QString& credenciales) = 0;
};
