#pragma once
#include <QString>

#include "catalogo/clsClaveRegistroMaterialTecnico.h"

class AlmacenMaterialTecnico;
class CarpetaTemporalMaterial;
class IAbridorArchivos;

// Opens a stored file of the library: its bytes are read, checked again as
// a file coming in would be (a row may have been written by anyone), copied
// under its base name into the private temporary folder and handed to the
// desktop's opener, which returns at once.
class AperturaMaterialTecnico {
 public:
  AperturaMaterialTecnico(AlmacenMaterialTecnico& almacen, IAbridorArchivos& abridor, CarpetaTemporalMaterial& carpeta)
      : almacen_(almacen), abridor_(abridor), carpeta_(carpeta) {}

  enum class Resultado {
    Abierto,
    NoExiste,    // no stored file of that name
    Rechazado,   // the name or the bytes did not pass the check
    NoEscrito,   // the copy could not be written
    NoAbierto,   // the desktop did not take it
    FalloLectura,  // the database layer has shown its error
  };
  // *motivo explains anything but Abierto (not FalloLectura); *ruta gets the
  // copy's full path once it is written.
  Resultado Abrir(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre, QString* motivo = nullptr,
                  QString* ruta = nullptr);

 private:
  AlmacenMaterialTecnico& almacen_;
  IAbridorArchivos& abridor_;
  CarpetaTemporalMaterial& carpeta_;
};
