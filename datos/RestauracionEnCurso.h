#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QtGlobal>

#include <functional>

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
//
// A restore killed half-way frees its lock with its session but may leave
// the database without its views and triggers (they are made again after
// its tables change places). The restore's own tables in the database
// (named "vr...") say so: the first connection that finds them, with the
// lock free, takes the lock and has the restore finished or undone
// (Reparacion, which the backup manager installs) before anybody works on
// the database; while that cannot be done it is refused as during the
// restore, or with TextoInterrumpida when this station cannot do it.
class VELMORA_DATOS_EXPORT RestauracionEnCurso {
 public:
  // What a station finds of an interrupted restore once it tried to put it
  // right.
  enum class Interrumpida {
    Ninguna,      // nothing is left, or nothing that keeps anybody out
    EnCurso,      // its session has not ended on the server yet
    SinTerminar,  // this station's login cannot finish or undo it
  };
  using Reparacion =
      std::function<Interrumpida(QSqlDatabase& db, const QString& base, const QString& cadenaConexion)>;
  static void EstablecerReparacion(Reparacion reparacion);

  // The server-wide lock of a restore of `base` (at most 64 characters;
  // the server keeps database names in lower case).
  static QString NombreBloqueo(const QString& base);

  // Called on every server connection just opened: remembers its session
  // as this process's own, and false (with *error) when another program is
  // restoring the connection's database.
  // The connection string, when given, lets the repair reach the server
  // through another login of this computer.
  static bool Revisar(const QSqlDatabase& db, QSqlError* error, const QString& cadenaConexion = QString());

  // A session this process opened.
  static bool EsSesionPropia(qint64 id);

  // The refusals Revisar gives (a restore running, or one interrupted that
  // waits to be finished), and their words for a person.
  static bool EsRechazo(const QSqlError& e);
  static QString Texto(const QString& base);
  static QString TextoInterrumpida(const QString& base);

  // What a repair did, for the person at this station: kept until it is
  // taken (once) by whoever tells it.
  static void GuardarAviso(const QString& texto);
  static QString TomarAviso();
};
