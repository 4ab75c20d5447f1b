#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

class clsDB;

// Publishing menu-board changes: the database variable "MBACT" takes the
// server's time of the publication (the boards, the web exchange and the
// synchronisation read it), and the publication file the boards watch is
// rewritten. The file's path is a database setting ("MBARCHIVO"), never
// typed at publication time; it must name a file in an existing folder by
// an absolute path without "." or ".." steps, and is replaced whole (written
// beside it, then renamed over it), so a board never reads half a file.
class PublicacionMenuboardVenta {
 public:
  static const QString kVariableArchivo;  // "MBARCHIVO"

  // With preguntar the user confirms first; anything but Yes publishes
  // nothing (true). False with the reason when the stamp or the file could
  // not be written.
  static bool Publicar(clsDB& db, bool preguntar, QString& razon);
  // Whether `ruta` may be written as the publication file.
  static bool RutaValida(const QString& ruta, QString& razon);
  // Replaces the file at `ruta` by `contenido` at once; false with the
  // reason (the old file stays as it was).
  static bool EscribirArchivo(const QString& ruta, const QByteArray& contenido, QString& razon);
};
