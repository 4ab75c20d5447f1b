#pragma once
#include <QByteArray>
#include <QString>

// A file kept inside an entry of the technical library: its base name, its
// extension in lower case without the dot, and (when read) its bytes.
struct ArchivoMaterialTecnico {
  QString NombreArchivo;
  QString Extension;
  QByteArray Contenido;
};
