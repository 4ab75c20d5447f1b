#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QtGlobal>

// Keeps the stations off a server database while a restore replaces it.
//
// The restore holds a named lock of the server for the database (its name
// from NombreBloqueo) from the moment the person confirms it until the
// restored data is in place, and ends the other sessions on the database
// when it takes it. Every connection the program opens to a server looks
// at that lock as soon as it is open: while another program holds it, the
// connection is closed again and refused with Texto(), so no station reads
// the database half-replaced; once the lock is free it opens as always, on
// the restored data. The restoring program's own connections are never
// refused or ended: each session this process opened is remembered here.
class VELMORA_DATOS_EXPORT RestauracionEnCurso {
 public:
  // The server-wide lock of a restore of `base` (at most 64 characters;
  // the server keeps database names in lower case).
  static QString NombreBloqueo(const QString& base);

  // Called on every server connection just opened: remembers its session
  // as this process's own, and false (with *error) when another program is
  // restoring the connection's database.
  static bool Revisar(const QSqlDatabase& db, QSqlError* error);

  // A session this process opened.
  static bool EsSesionPropia(qint64 id);

  // The refusal Revisar gives, and its words for a person.
  static bool EsRechazo(const QSqlError& e);
  static QString Texto(const QString& base);
};
