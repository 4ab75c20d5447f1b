#pragma once
#include "anticipos/IAutorizacionCaja.h"

// The rights of the logged-in user as security checks them.
class AutorizacionCajaAplicacion : public IAutorizacionCaja {
 public:
  bool Autorizar(qint32 permiso, bool pedirAutorizacion, QString* autorizadoPor) override;
};
