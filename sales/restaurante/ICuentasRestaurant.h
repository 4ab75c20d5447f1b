#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Re-totals a stored restaurant account after its lines changed behind its
// window (a line moved to another account). Until the sale controller
// installs its own, no account can be re-totalled, so no line is moved.
class ICuentasRestaurant {
 public:
  virtual ~ICuentasRestaurant() = default;

  static QString NoDisponible();

  // In the caller's transaction, never asking.
  virtual bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon);
};
