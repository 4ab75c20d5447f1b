#pragma once
#include <QString>

#include "RegistroServicios.h"
#include "items/DatosDepartamentoItem.h"

class clsDB;

// The department data the item rules read: serial settings, service flag,
// internal use, tax class and protection. The departments part may install
// its own; until then the row of Departamentos is read directly, and a
// database without that table finds no department.
class IReglasDepartamentoItem {
 public:
  virtual ~IReglasDepartamentoItem() = default;

  // Found false when there is no such department (or it cannot be read).
  virtual DatosDepartamentoItem DatosDepartamento(clsDB& db, const QString& idDepartamento);
  // The department may only be chosen by a user with the protected-department right.
  virtual bool DepartamentoBloqueado(clsDB& db, const QString& idDepartamento);
};
