#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// Re-totals a stored restaurant account after its lines changed behind its
// window (a line moved to another account), and splits a line between two
// accounts. Until the sale controller installs its own, no account can be
// re-totalled, so no line is moved.
class ICuentasRestaurant {
 public:
  virtual ~ICuentasRestaurant() = default;

  static QString NoDisponible();
  // The refusals of a move: the service line (each account computes its
  // own) and an account's only ordinary line.
  static QString ServicioNoSeMueve();
  static QString UnicoRenglon();

  // In the caller's transaction, never asking.
  virtual bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon);
  // Moves `cantidad` of stored line idMovimiento of open account `origen`
  // to open account `destino`, or, when destino is 0, to a new account of
  // the same ambient, table, waiter and customer, whose number comes back
  // in destino. Both accounts are saved re-totalled; the part moved keeps
  // the kitchen state and the waiter of the line. In the caller's
  // transaction, never asking.
  virtual bool DividirRenglon(clsDB& db, qint32 origen, qint32 idMovimiento, const Monto& cantidad, qint32& destino,
                              QString& razon);
};
