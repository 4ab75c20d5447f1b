#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// Where the script runner shows its log and progress: the "Acciones SQL"
// window, or nothing in an unattended run.
class ZEL_DBCNXMANAGER_EXPORT IPresentacionAcciones {
 public:
  virtual ~IPresentacionAcciones();
  // The runner's whole log so far, after each change.
  virtual void MostrarLog(const QString& log) = 0;
  virtual void MostrarComando(const QString& texto) = 0;
  virtual void PrepararProgreso(int minimo, int maximo, bool ocultar) = 0;
  virtual void AvanzarProgreso(int valor) = 0;
};
