#pragma once
#include "ZelDBCnxManagerExport.h"

// Makes the connection manager's backups what the program's backup seam
// (FabricaManejadorRespaldo) creates, with their window.
class ZEL_DBCNXMANAGER_EXPORT RegistroRespaldos {
 public:
  static void Instalar();
};
