#pragma once
#include "ServiciosCredenciales.h"

class Seguridad;

// The credentials window as the program shows it for the security module:
// created for one user with the frames the caller offers, shown modally over
// the given owner (the active window when none) and released when it
// returns. The start-up installs one (ServiciosCredenciales::establecer).
class VentanaCredencialesQt : public ServiciosCredenciales {
 public:
  explicit VentanaCredencialesQt(Seguridad& seguridad) : seguridad_(seguridad) {}

  void EditarCredencialesUsuario(QWidget* propietario, const QString& usuario, bool requiereAnterior,
                                 bool permitirTarjetaHuella, bool permitirPIN) override;

 private:
  Seguridad& seguridad_;
};
