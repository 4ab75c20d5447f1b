#pragma once
#include <QString>

// The security subsystem's permission check, as the maintenance windows ask
// for it. Members of the ADMIN group always pass; a supervisor may be asked
// to authorise when PermitirAutorizacion is on.
class IVerificadorPermisos {
 public:
  virtual ~IVerificadorPermisos() = default;
  // True when the action is allowed. An empty user is the one logged in.
  // UsuarioSupervisor (when given) receives who authorised it.
  virtual bool VerificarPermiso(qint32 Permiso, const QString& Usuario, const QString& Modulo,
                                bool PermitirAutorizacion, bool MostrarMensaje,
                                QString* UsuarioSupervisor = nullptr) = 0;
};
