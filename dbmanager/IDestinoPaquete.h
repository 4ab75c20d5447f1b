#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "RegistroServicios.h"

// Where a freshly made content database goes: saved to a file of the
// user's choice (option 1) or sent by e-mail (option 2, a path in a new
// temporary folder). The window (frmDestinoPaquete) installs itself;
// without it nobody chooses and nothing is packed.
class ZEL_DBCNXMANAGER_EXPORT IDestinoPaquete {
 public:
  virtual ~IDestinoPaquete();
  // False (ruta empty) when the user cancelled.
  virtual bool Elegir(QString& ruta, int& opcion) = 0;

  static std::shared_ptr<IDestinoPaquete> CrearRespaldo();
};
