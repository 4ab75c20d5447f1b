#include "aplicacion/AtencionRespaldoPendiente.h"

#include "cifrado/clsEncriptor.h"
#include "opciones/clsOpcionManager.h"
#include "IManejadorRespaldo.h"
#include "FabricaManejadorRespaldo.h"

bool AtencionRespaldoPendiente::Atender(clsOpcionManager& opciones, const QString& compania,
                                        const QString& producto) {
  QString guardado = opciones.TextoOpcion(eTareas_RespaldoDB).trimmed();
  bool descifrado = false;
  const QString peticion = clsEncriptor().Decrypt(guardado, descifrado);
  // A text that does not decipher is nobody's request.
  if (peticion.isEmpty() || !descifrado) return false;

  const bool respaldar = peticion.size() >= 1 && peticion.at(0) == QLatin1Char('1');
  const bool restaurar = peticion.size() >= 2 && peticion.at(1) == QLatin1Char('1');
  bool mostrada = false;
  if (respaldar || restaurar) {
    const QString cadena = opciones.CadenaConexionDatabase();
    const QString origen = opciones.DatabaseDataSource();
    if (!cadena.isEmpty()) {
      // Without the connection manager's backup the stand-in says so itself.
      std::unique_ptr<IManejadorRespaldo> manejador = Servicio<FabricaManejadorRespaldo>()->Crear();
      manejador->DatosCompania(compania, producto);
      manejador->SetPermisos(respaldar, restaurar);
      manejador->SetCadenaConexion(cadena, origen);
      mostrada = manejador->VentanaRespaldoDB(QString(), true);
    }
  }
  // Served or not, the request is not repeated at every start.
  opciones.SetOpcionA(eTareas_RespaldoDB, QString(), true);
  opciones.SetOpcionA(eTareas_AutorRespaldoDB, QString(), true);
  return mostrada;
}
