#pragma once
#include <memory>

class LectoresIdentificacion;

// Magnetic-card and fingerprint identification at log-in, as the
// identification-devices subsystem provides it. Until it is installed no
// reader exists: the login dialog offers password and PIN only and shows no
// card or fingerprint picture.
class ServiciosIdentificacion {
 public:
  virtual ~ServiciosIdentificacion() = default;

  // The readers for one login dialog; null when there are none.
  virtual std::unique_ptr<LectoresIdentificacion> CrearLectores();

  static ServiciosIdentificacion& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosIdentificacion* servicio);
};
