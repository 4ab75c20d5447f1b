#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QStringList>

#include <memory>

#include "RegistroServicios.h"

// Asks the user which connection to work on. The window lives in ui/ and
// installs itself when its library is loaded; tests put a scripted chooser
// in its place.
class ZEL_DBCNXMANAGER_EXPORT ISelectorConexion {
 public:
  virtual ~ISelectorConexion();
  // 1-based position of the chosen name; the window cannot be cancelled,
  // so closing it answers the entry selected (preseleccion at first).
  virtual int Seleccionar(const QStringList& nombres, int preseleccion) = 0;

  // What answers while no window is installed (a program without the
  // windows' library): nobody to ask, the preselected entry.
  static std::shared_ptr<ISelectorConexion> CrearRespaldo();
};
