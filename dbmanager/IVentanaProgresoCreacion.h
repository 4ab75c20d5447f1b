#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

class IPresentacionAcciones;

// The window a person sees while a database is made from the scripts
// without the "Acciones SQL" window (the first start's embedded database,
// an empty server database filled by the wizard): what is being done and
// how far it is. The windows' library installs it (RegistroServicios);
// without it nothing is shown.
class ZEL_DBCNXMANAGER_EXPORT IVentanaProgresoCreacion {
 public:
  virtual ~IVentanaProgresoCreacion();
  // A window that appears with the run's first step and goes with the
  // object; texto says what is being made.
  virtual std::unique_ptr<IPresentacionAcciones> Crear(const QString& texto) = 0;
};
