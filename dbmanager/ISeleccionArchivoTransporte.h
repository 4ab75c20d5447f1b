#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "RegistroServicios.h"

// The open-file dialog in which the user picks a transport package to
// unpack. The dialog lives in ui/ and installs itself; without it nobody
// can pick and nothing is unpacked.
class ZEL_DBCNXMANAGER_EXPORT ISeleccionArchivoTransporte {
 public:
  virtual ~ISeleccionArchivoTransporte();
  // The chosen file; empty when cancelled.
  virtual QString Seleccionar() = 0;

  static std::shared_ptr<ISeleccionArchivoTransporte> CrearRespaldo();
};
