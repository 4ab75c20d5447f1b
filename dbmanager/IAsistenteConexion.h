#pragma once
#include "ZelDBCnxManagerExport.h"

#include <memory>

// Shows the connection wizard. The window lives in ui/ and installs itself
// when its library is loaded; a program without the windows' library has
// nobody to show it to.
class ZEL_DBCNXMANAGER_EXPORT IAsistenteConexion {
 public:
  virtual ~IAsistenteConexion();
  // True when the wizard saved a connection.
  virtual bool Mostrar() = 0;

  // What answers while no window is installed: nothing saved.
  static std::shared_ptr<IAsistenteConexion> CrearRespaldo();
};
