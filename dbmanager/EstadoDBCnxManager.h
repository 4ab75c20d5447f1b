#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "ListaConexiones.h"
#include "enumSintaxisSQL.h"

class clsZelVuzazir;

// The values every class of the library shares: the names given by the host,
// the dialect of the script files and of the connection being worked on, and
// the connection list. One set per thread that uses the library.
class ZEL_DBCNXMANAGER_EXPORT EstadoDBCnxManager {
 public:
  static EstadoDBCnxManager& actual();

  QString NombreCompania;
  QString NombreProducto;
  // Name of the shared database folder.
  QString NombreDB;
  // The script files are written for SQL Server.
  enumSintaxisSQL SintaxisScripts = esSQL_MS;
  enumSintaxisSQL SintaxisActual = esSQL_JetSQL;
  ListaConexiones Conexiones;

  // The library's common-functions object, created on first use.
  clsZelVuzazir& Vuzazir();

 private:
  std::shared_ptr<clsZelVuzazir> vuzazir_;
};
