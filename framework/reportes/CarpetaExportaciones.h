#pragma once
#include <QString>

// The private folder where the program leaves the files it hands to a
// desktop program (exported workbooks): made on first use below the
// temporary folder, readable by this user only, and removed with everything
// in it when the program ends.
class CarpetaExportaciones {
 public:
  // Empty when the folder cannot be made.
  static QString Ruta();
  // A path for a new file of that name in the folder: the name is cut to a
  // plain file name (no folders, no characters the desktops refuse) and a
  // number is added when a file of that name is already there. Empty when
  // the folder cannot be made.
  static QString RutaArchivoNuevo(const QString& nombre, const QString& extension);
  // The name reduced to what a file name may hold; `respaldo` when nothing
  // is left.
  static QString NombreArchivoSeguro(const QString& nombre, const QString& respaldo);
};
