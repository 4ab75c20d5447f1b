#pragma once
#include "RegistroServicios.h"


class clsDB;

// What inter-database synchronisation answers about the database itself.
// Until that part installs its own, the cloud edition is told from the
// server's edition text, which only SQL Server gives.
class ServiciosSincronizacion {
 public:
  virtual ~ServiciosSincronizacion() = default;

  // SQLAzure.EsSQLAzure: the database server's edition is the cloud edition
  // (its edition text contains "Azure"). The embedded database and MariaDB
  // never are. A successful answer is kept for the process.
  virtual bool EsSQLAzure(clsDB& db);
};
