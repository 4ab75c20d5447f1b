#pragma once
#include <QString>
#include <QtGlobal>

// Who allows an action at the register: the user itself, or another user
// who authorises it where the right allows that. The answer names the one
// who allowed it, for the event log. Asked before any transaction begins.
class IAutorizacionCaja {
 public:
  virtual ~IAutorizacionCaja() = default;

  // True when allowed; *autorizadoPor gets who allowed it. With
  // `pedirAutorizacion` a user lacking the right may have another user
  // authorise it; a refusal is told either way.
  virtual bool Autorizar(qint32 permiso, bool pedirAutorizacion, QString* autorizadoPor) = 0;
};
