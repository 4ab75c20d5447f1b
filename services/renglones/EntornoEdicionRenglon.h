#pragma once
#include <QString>
#include <QtGlobal>

#include "renglones/EntornoRenglonServicio.h"

// What the service line editor reads of the installation beyond what the
// lines read: the workstation's service settings, the right to type a new
// price in the price choice, and the inventory and staff of the session.
// The default answers from the running application; tests give their own.
class EntornoEdicionRenglon : public EntornoRenglonServicio {
 public:
  // The word for the person served, with its colon ("Paciente:").
  virtual QString ActorServicio();
  virtual bool SrvActivarInsumos();
  virtual bool SrvActivarFinanciamiento();
  // Services are picked on the touch button panel.
  virtual bool SrvMenuBoard();
  // Right 154, checked without asking anyone and without a message.
  virtual bool PermitirAgregarNuevoPrecio();
  virtual QString InventarioActual();
  // The staff code the user is bound to; empty when none.
  virtual QString PersonalUsuario();

  static constexpr qint32 kPermisoNuevoPrecio = 154;
};
