#pragma once
#include <QString>

// The status-bar panel that shows what the database connection is doing:
// "BD" while a statement runs, "TRA" while a transaction is open, empty
// otherwise.
class IPanelActividad {
 public:
  virtual ~IPanelActividad() = default;
  virtual void MostrarActividad(const QString& texto) = 0;
};
