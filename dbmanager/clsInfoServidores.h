#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

class ListaConexiones;

// The servers the connection wizard offers: the ones this computer's
// connections used before, then this computer itself; and the examples of
// how a server is written. Nothing is looked up on the network: a server
// is typed as "host" or "host:port".
class ZEL_DBCNXMANAGER_EXPORT clsInfoServidores {
 public:
  // This computer's name; empty when it cannot be read.
  static QString ComputerName();

  // The server connections of the list, as "host" or "host:port", in list
  // order and each once; embedded databases and servers reached through a
  // local socket are left out.
  static QStringList ServidoresUsados(const ListaConexiones& lista);

  // The servers to offer: those used before, then this computer's name.
  // The first server used before becomes the examples' name.
  QStringList ActualizarListadoSQLServer(const ListaConexiones& lista);

  // The examples of server names, in lines, naming NombreServidorEjemplo
  // (set to "SVRPRINCIPAL" when still empty).
  QString ExplicacionTextoSQL();

  QString NombreServidorEjemplo;
};
