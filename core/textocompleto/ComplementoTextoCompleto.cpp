#include "textocompleto/ComplementoTextoCompleto.h"

#include "clsDB.h"
#include "textocompleto/clsFTS.h"

bool ComplementoTextoCompleto::Completar(QSqlDatabase db, enumSintaxisSQL sintaxis, QString* error) {
  clsDB d;
  d.Conexion(db);
  // A lost link ends the step; nobody is asked to reconnect a borrowed
  // connection.
  d.ReconexionSinPreguntar(true);
  d.SintaxisSQL(sintaxis);
  bool ok = false;
  {
    clsFTS fts(d);
    // An engine without full text has nothing to prepare.
    ok = !fts.MotorActivo() || fts.PrepararIndices();
  }
  if (!ok && error) *error = d.UltimoError().text();
  // The connection is the caller's: it stays open.
  d.Conexion(QSqlDatabase());
  return ok;
}
