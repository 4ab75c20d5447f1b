#pragma once
#include "ZelDBCnxManagerExport.h"

#include <memory>

#include "RegistroServicios.h"

// The end-of-day shutdown an unattended maintenance may ask for once its
// full backup succeeded: the system's shutdown in one minute, with the
// reason for the users still logged in. Tests put a recorder in its place.
class ZEL_DBCNXMANAGER_EXPORT IApagadoFinDeJornada {
 public:
  virtual ~IApagadoFinDeJornada();
  // Errors are ignored: a server that stays on loses nothing.
  virtual void Apagar() = 0;

  static std::shared_ptr<IApagadoFinDeJornada> CrearRespaldo();
};
