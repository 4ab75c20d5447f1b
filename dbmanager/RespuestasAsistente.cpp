/*
 * Holds one set of wizard answers per thread and turns it into the single saved connection.
 */
#include "RespuestasAsistente.h"

#include "EstadoDBCnxManager.h"

RespuestasAsistente& RespuestasAsistente::actual() {
  thread_local RespuestasAsistente respuestas;
  return respuestas;
}

void RespuestasAsistente::EstablecerAccion(int accion) {
  AccionBaseDatos = accion;
  if (accion != kRestaurar) ArchivoRespaldo.clear();
}

bool RespuestasAsistente::GuardarConexion() const {
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  // Starting from the first saved entry keeps its values in the fields that are not assigned
  // below; with an empty list they keep their defaults.
  typeConexion c = lista.Lista.isEmpty() ? typeConexion{} : lista.Lista.first();
  c.Nombre = NombreConexionActual.isEmpty() ? QStringLiteral("(Predeterminado)") : NombreConexionActual;
  c.CadenaConexion = CadenaConexionActual;
  c.Catalogo = NombreDBActual;
  c.Valida = !CadenaConexionActual.isEmpty();
  lista.Lista = {c};
  lista.ConexionesModificadas = true;
  return lista.GuardarConexiones();
}
