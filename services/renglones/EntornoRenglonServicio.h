#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/EntornoOrdenServicio.h"

// What the service lines read of the installation beyond what saving an
// order reads: a right that another user may grant, the workstation's
// leave to store an order without lines and the user logged in. Tests
// give their own.
class EntornoRenglonServicio : public EntornoOrdenServicio {
 public:
  // The right, asking for another user's login when the user lacks it;
  // who granted it goes to autorizadoPor. The refusal is told here.
  virtual bool PermisoAutorizado(qint32 permiso, QString& autorizadoPor);
  virtual bool SrvPermitirGuardarOrdenSinRenglones();
  virtual QString UsuarioActual();
};
