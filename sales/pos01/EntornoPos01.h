#pragma once
#include <QString>
#include <QtGlobal>

#include "venta/EntornoVenta.h"

// What the keyboard point of sale asks of the installation beyond what its
// sale document asks: the default user's confirmation, the salesperson the
// user is bound to, the current inventory, the option store's writing and
// the customer display. The default answers from the running application;
// tests install their own.
class EntornoPos01 : public EntornoVenta {
 public:
  // The session may go on when the user is the default one (the user is
  // asked once when the installation wants it).
  virtual bool ConfirmarUsoUsuarioDEF();
  // The staff member the user sells as; empty when not bound to one.
  virtual QString VendedorAsignado();
  // The inventory the shop sells from.
  virtual QString InventarioActual();
  // Stores an option's new value; false when it could not be stored.
  virtual bool GuardarOpcion(qint32 indice, const QString& valor);
  // The customer display between sales: idle and refreshed.
  virtual void VisorEnReposo();
};
