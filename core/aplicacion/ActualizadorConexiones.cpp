/*
 * Passes an update request on to the connection manager, giving it the company and product names
 * before the run starts.
 */
#include "aplicacion/ActualizadorConexiones.h"

#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"

bool ActualizadorConexiones::ActualizarDB(const QString& archivo, const VersionPrograma& version) {
  const clsZelVuzazir zel;
  clsZelDBCnxManager m;
  m.DatosCompania(zel.NombreCompania(), zel.NombreProducto(), false);
  return m.ActualizarDB(archivo, version.Major, version.Minor, version.Revision, false);
}
