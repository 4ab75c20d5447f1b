/*
 * Adapts the start-up interface to UpdateEngine. Each call builds its own engine from the held
 * clsZelVuzazir object and program version, so no engine state carries over from one call to the
 * next.
 */
#include "actualizacion/ActualizacionArranque.h"

#include "actualizacion/UpdateEngine.h"
#include "aplicacion/EstadoAplicacion.h"
#include "clsDB.h"

void ActualizacionArranque::ObtenerCredencialesAdministrador(clsDB& db) {
  QString usuario, clave;
  UpdateEngine(zel_, db, version_).ObtenerCredencialesAdministrador(usuario, clave);
}

bool ActualizacionArranque::VerificarVersion(clsDB& db, bool& instalar) {
  UpdateEngine motor(zel_, db, version_);
  const ResultadoActualizacionInicio r =
      motor.VerificarActualizacionInicio(EstadoAplicacion::lineaComandos(), EstadoAplicacion::archivoActualizacionDB());
  instalar = false;
  // Both flags must agree: a result that says continue still stops start-up when it also asks to
  // end the program.
  return r.continuar && !r.terminarPrograma();
}

bool ActualizacionArranque::AvisarSinAccesoServidor(const QString& cadenaConexion) {
  // The checklist tests the connection that failed on a database object of
  // its own.
  clsDB db;
  db.CadenaDeConexion(cadenaConexion);
  return UpdateEngine(zel_, db, version_).AvisarSinAccesoServidor();
}
