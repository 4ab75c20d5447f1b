#pragma once
#include <QString>

// What a stamping provider (PAC) of the catalogue is, as the provider
// settings window shows it.
struct DatosProveedorTimbrado {
  QString nombre;
  QString descripcion;
  QString certificadoSAT;
  QString sitioWeb;
};
