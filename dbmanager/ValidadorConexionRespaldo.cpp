/*
 * Hands the restore to a clsManejadorRespaldo of its own, set up before Restaurar runs, and shows
 * its last error, if it has one, when a step fails.
 */
#include "ValidadorConexionRespaldo.h"

#include "EstadoDBCnxManager.h"
#include "clsManejadorRespaldo.h"
#include "mensajes/ServicioMensajes.h"

bool ValidadorConexionRespaldo::RestaurarRespaldo(const QString& archivo, const QString& cadena) {
  const auto& estado = EstadoDBCnxManager::actual();
  clsManejadorRespaldo m;
  m.DatosCompania(estado.NombreCompania, estado.NombreProducto);
  m.SetPermisos(false, true);
  // A string that SetCadenaConexion refuses stops here, before Restaurar is called.
  bool bien = m.SetCadenaConexion(cadena, QString()) && m.Restaurar(archivo);
  if (!bien) {
    const QString motivo = m.UltimoError();
    if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, estado.NombreProducto);
  }
  return bien;
}
