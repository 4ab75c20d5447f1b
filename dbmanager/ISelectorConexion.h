#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QStringList>

// Asks the user which connection to work on. The window lives in ui/ and
// registers itself; tests put a scripted chooser in its place.
class ZEL_DBCNXMANAGER_EXPORT ISelectorConexion {
 public:
  virtual ~ISelectorConexion();
  // 1-based position of the chosen name; the window cannot be cancelled,
  // so closing it answers the entry selected (preseleccion at first).
  virtual int Seleccionar(const QStringList& nombres, int preseleccion) = 0;

  // The chooser in use: one set by establecer, else the registered window
  // (only in a widget application), else none.
  static ISelectorConexion* actual();
  // Not owned; nullptr goes back to the registered window.
  static void establecer(ISelectorConexion* selector);
  using Fabrica = ISelectorConexion* (*)();
  static void registrarVentana(Fabrica fabrica);
};
