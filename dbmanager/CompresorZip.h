#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

// One file into a zip archive and one entry back out, for the transport
// packages and files of the connection manager. New archives with a
// password are written with AES-256; archives of older versions, enciphered
// with the traditional zip method, are still read.
//
// Extraction trusts nothing in the archive: an archive holding any entry
// whose name could leave the target folder (absolute, with "..", a
// back-slash or a drive) is refused as a whole, and only the asked entry,
// under its bare name, is written, to a temporary file first and renamed
// into place once complete.
class ZEL_DBCNXMANAGER_EXPORT CompresorZip {
 public:
  // The archive gets one entry, the file's bare name; `destino` is replaced
  // only when the new archive is complete.
  static bool Comprimir(const QString& archivo, const QString& destino, const QString& password,
                        QString* error = nullptr);
  // Writes entry `entrada` (a bare file name) of `zip` into `carpeta`.
  static bool Extraer(const QString& zip, const QString& entrada, const QString& carpeta, const QString& password,
                      QString* error = nullptr);
  // The entry names of an archive; empty when it cannot be read.
  static QStringList Entradas(const QString& zip);
  // A name an extraction may write: relative, no "..", no separators but
  // "/", no drive.
  static bool NombreSeguro(const QString& nombre);
};
