#pragma once
#include "seguridad/IVentanasSeguridad.h"

class Seguridad;

// The security windows as the program shows them: the login dialog and the
// new-permission window, each created, shown modally over the active window
// and released when it returns.
class VentanasSeguridadQt : public IVentanasSeguridad {
 public:
  explicit VentanasSeguridadQt(Seguridad& seguridad) : seguridad_(seguridad) {}

  QString MostrarLogin(bool soloAutenticar) override;
  void MostrarNuevoPermiso(const QString& usuario, qint32 permiso, const QString& modulo) override;

 private:
  Seguridad& seguridad_;
};
