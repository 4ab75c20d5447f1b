/*
 * Looks up the till assigned to this workstation and remembers it per object, so calls without
 * refrescar never touch the database.
 */
#include "servicios/ServiciosCajaNucleo.h"

#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

QString ServiciosCajaNucleo::CajaEstacion(bool refrescar) {
  if (!refrescar) return guardada_;
  clsDB* db = Core::BaseDatosAplicacion();
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if (!db || !estacion || !db->EstaAbierta()) return guardada_;
  clsRecordset rs;
  // A failed query raises no notice and returns the last known till; a query that finds no row
  // empties it.
  if (!db->AbrirRs(rs,
                   QStringLiteral("SELECT idCaja FROM EstacionesDeTrabajo WHERE idEstacion = ") +
                       db->Sintaxis().Strg(estacion->idWS()),
                   {.avisarError = false}))
    return guardada_;
  guardada_ = rs.Eof() ? QString() : rs.Texto(QStringLiteral("idCaja"));
  return guardada_;
}
