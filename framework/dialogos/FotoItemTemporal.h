#pragma once
#include <QString>

class clsDB;
class clsSQLSyntaxEngine;

// The item's stored photo written to a file, so the picture viewer can hand
// it to another program that a picture is dragged to. The files go to a
// folder of this process that only its user can read; each item has one
// file there, written anew every time.
class FotoItemTemporal {
 public:
  static constexpr int kTamanoTrozo = 8192;

  // The photo of an item that has one.
  static QString SQLFoto(const clsSQLSyntaxEngine& sintaxis, const QString& idItem);
  // The folder of the dragged files; empty when it cannot be made.
  static QString Carpeta();
  // Writes the photo of idItem to <carpeta>/<code>.jpg (the code made a
  // valid file name). False, with nothing said, for an empty code, an item
  // without a photo, a folder that is not there or a file that cannot be
  // written; true with the file's path in ruta otherwise.
  static bool Escribir(clsDB& db, const QString& idItem, const QString& carpeta, QString& ruta);
};
