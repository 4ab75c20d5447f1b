#pragma once
#include <QString>

// Rights and the selected company, as security and companies provide them.
// Until that part installs its own, every right is refused: a window that
// asks is never opened by mistake.
class ServiciosSeguridad {
 public:
  virtual ~ServiciosSeguridad() = default;

  // True when the action is allowed (Seguridad.VerificarPermiso).
  virtual bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString& modulo,
                                bool permitirAutorizacion, bool mostrarNegado);
  // The selected company and branch (Compania.Codigo, Compania.Sede).
  virtual QString CodigoCompania() const { return {}; }
  virtual QString SedeCompania() const { return {}; }

  static ServiciosSeguridad& actual();
  // Not owned; nullptr goes back to refusing everything.
  static void establecer(ServiciosSeguridad* servicio);
};
