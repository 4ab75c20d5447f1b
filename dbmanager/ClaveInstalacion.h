#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QByteArray>
#include <QString>

// The installation key that seals the connection passwords kept in the
// shared database (the external databases among them). The first station
// creates it; every additional workstation must hold the same key, so the
// administrator carries a copy of the key file to it (or pastes the file's
// text, its base64 form) and the connection wizard imports it here. The key
// is never shown on screen nor written to the database.
class ZEL_DBCNXMANAGER_EXPORT ClaveInstalacion {
 public:
  enum class Importacion {
    Importada,     // the key is this station's now
    YaEstaba,      // this station already held that very key
    Distinta,      // this station holds another key; not replaced
    NoValida,      // the text or file is not an installation key
    NoEscrita,     // the key file could not be written
  };

  // This station holds a well-formed key.
  static bool Existe();
  // The first station: its key, created when it had none. False when the
  // key file cannot be written.
  static bool Crear();
  // A copy of this station's key file for the administrator to carry
  // (readable only by its owner). False when there is no key or the copy
  // cannot be written.
  static bool Exportar(const QString& ruta, QString* error = nullptr);

  // The key in a key file's bytes or in their base64 text (blanks and line
  // breaks ignored). With reemplazar a different key of this station gives
  // way; without it it is kept.
  static Importacion Importar(const QByteArray& contenido, bool reemplazar = false);
  static Importacion ImportarArchivo(const QString& ruta, bool reemplazar = false);

  // What the user is told of each outcome.
  static QString Mensaje(Importacion r);
  // What a window that needs the key says when this station has none.
  static QString MensajeSinClave();
};
