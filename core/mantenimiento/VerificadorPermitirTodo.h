#pragma once
#include "mantenimiento/IVerificadorPermisos.h"

// A checker that allows every action. Only for callers that decide on
// purpose that no right applies (tests, a single-user set-up); it is never
// installed by default.
class VerificadorPermitirTodo : public IVerificadorPermisos {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* UsuarioSupervisor) override {
    if (UsuarioSupervisor) UsuarioSupervisor->clear();
    return true;
  }
};
