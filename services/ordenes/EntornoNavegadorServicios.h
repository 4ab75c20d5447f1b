#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ordenes/EntornoServicios.h"

class QObject;

// What the order browser and the availability window read of the
// installation and ask of the rest of the program beyond the shared order
// operations. The default answers from the running application; tests give
// their own.
class EntornoNavegadorServicios : public EntornoServicios {
 public:
  // The workstation serves a person beside the customer (patient column
  // and filter shown).
  virtual bool SrvAplicaActor();
  // The branch's inventory, whose warehouse "DEF" holds the elements.
  virtual QString Inventario();
  // The staff codes for the home-visit server list: every staff member not
  // hidden, or the user's own when bound to one; "DEF" when none.
  virtual QStringList Visitadores(clsDB& db);
  // Opens the order in its window (card 63), modal over padre; returns when
  // that window has closed.
  virtual void AbrirOrden(QObject* padre, qint32 idOrden);
};
