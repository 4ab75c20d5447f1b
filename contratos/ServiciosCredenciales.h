#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// The credentials window of one user (frmCredencialesUsuario: password, PIN,
// magnetic card, fingerprints), as the users subsystem provides it. Until
// that window is installed the user is told it is not available; nothing is
// changed.
class ServiciosCredenciales {
 public:
  virtual ~ServiciosCredenciales() = default;

  // Shows the window modally for `usuario` (already in capitals), owned by
  // `propietario` when given. With requiereAnterior the old password must
  // be typed before a change; permitirTarjetaHuella offers the fingerprint
  // and card parts, permitirPIN the PIN part; the password part is always
  // offered.
  virtual void EditarCredencialesUsuario(QWidget* propietario, const QString& usuario, bool requiereAnterior,
                                         bool permitirTarjetaHuella, bool permitirPIN);
};
