#pragma once
#include "IValidadorConexion.h"
#include "ZelDBCnxManagerExport.h"

// The wizard's checks with the backup manager's restore: a backup the person
// chose on the server path is restored into the database just prepared for
// it, keeping a copy of what that database held first.
class ZEL_DBCNXMANAGER_EXPORT ValidadorConexionRespaldo : public IValidadorConexion {
 public:
  bool RestaurarRespaldo(const QString& archivo, const QString& cadena) override;
};
