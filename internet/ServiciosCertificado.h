#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "ConfianzaCertificados.h"

// The question a server's certificate this computer does not trust raises,
// as the windows' library installs it: the certificate shown, and whether
// the person accepts it for that server. Until then none is accepted.
class ServiciosCertificado {
 public:
  virtual ~ServiciosCertificado() = default;

  // `cambiado`: another certificate had been accepted for the server.
  virtual bool AceptarCertificado(const QString& servidor, const ConfianzaCertificados::Datos& datos, bool cambiado) {
    return false;
  }
};
