#pragma once
#include <QString>

#include "sincronizacion/ConexionDBExterna.h"

// One external database as its card shows it. CadenaConexion is the plain
// connection string (memory only, never shown in a control); Estado says how
// the stored value opened.
struct DatosDBExterna {
  QString idDBExterna;
  QString Descripcion;
  QString CadenaConexion;
  bool Act = false;
  ConexionDBExterna::Estado Estado = ConexionDBExterna::Estado::Vacia;
};
