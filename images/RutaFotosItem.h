#pragma once
#include <QString>
#include <QtGlobal>

// The folder the user last took a picture file from ("MRU", "Ruta Fotos
// Item"), kept for the whole machine. Where this user cannot write the
// machine's settings, the folder is kept in the user's own settings
// instead, and read from there first.
class RutaFotosItem {
 public:
  static const QString kSubClave;  // "MRU"
  static const QString kValor;     // "Ruta Fotos Item"

  // Whether this user can write the machine's settings.
  static bool MaquinaEscribible();
  // The remembered folder as stored (empty when none).
  static QString Leer();
  // Remembers the folder; false when neither store took it.
  static bool Guardar(const QString& carpeta);
  // Where the file dialog opens: the remembered folder while it exists,
  // else the user's documents folder.
  static QString CarpetaInicial();
};
