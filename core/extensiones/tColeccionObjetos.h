#pragma once
#include <QString>

// What the extension loader keeps of one active row of Extensiones.
struct tColeccionObjetos {
  QString CodigoObjeto;  // idExtension, the module's key
  QString NombreObjeto;  // the plugin's project name
  bool EnColeccion = false;  // the module's object is alive
  QString Descripcion;   // the module's name in messages
};
