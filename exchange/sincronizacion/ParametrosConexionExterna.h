#pragma once
#include <QString>

#include "DatosServidorSQL.h"

// What an external database's connection is made of, as its card edits it:
// the embedded database in a file, or a MariaDB server with its database and
// login. The password lives here in memory only; it is stored sealed inside
// the connection string.
struct ParametrosConexionExterna {
  bool Embebida = false;
  QString Archivo;
  DatosServidorSQL Servidor;
};
