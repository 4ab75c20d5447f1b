/*
 * Supplies the answers start-up gets when no update engine is plugged in: the version check
 * passes, installing does nothing, and a database that cannot be reached produces one message. An
 * engine overrides these methods, and ninguna() lends the shared default object.
 */
#include "aplicacion/IActualizacionArranque.h"

#include <QCoreApplication>

#include "mensajes/ServicioMensajes.h"

IActualizacionArranque::~IActualizacionArranque() = default;

void IActualizacionArranque::ObtenerCredencialesAdministrador(clsDB&) {}

// Writes instalar as well as returning true, so a value left in the caller's variable cannot pass
// for a found update.
bool IActualizacionArranque::VerificarVersion(clsDB&, bool& instalar) {
  instalar = false;
  return true;
}

void IActualizacionArranque::InstalarActualizacion(clsDB&) {}

bool IActualizacionArranque::AvisarSinAccesoServidor(const QString&) {
  // The list the update engine shows, without the offer of a connection
  // test that only the engine can run.
  QString texto = QStringLiteral(
      "No se pudo iniciar %1 porque no hay acceso al servidor de base de datos, favor verifique lo siguiente: "
      "\n\n1. Que el servidor de red esté encendido, operativo y que no se le haya cambiado el nombre."
      "\n2. Que %1 pueda abrirse desde el servidor normalmente."
      "\n3. Que no se hayan establecido parámetros de firewall o productos antivirus que impidan el acceso al "
      "servidor."
      "\n4. Que hardware de la red esté en buen estado (concentrador, cables de red, acceso a Internet, etc.)");
  // The text holds %1 twice and replace fills both; an application without a name gets the fixed
  // one.
  texto.replace(QStringLiteral("%1"), QCoreApplication::applicationName().isEmpty()
                                          ? QStringLiteral("Velmora")
                                          : QCoreApplication::applicationName());
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Information, QStringLiteral("Problema de acceso al servidor"));
  // No connection was tested, so start-up must not try the database again.
  return false;
}

IActualizacionArranque& IActualizacionArranque::ninguna() {
  static IActualizacionArranque a;
  return a;
}
