/*
 * Leads the person through a failed database access with message boxes: first the checklist, then
 * a connection test repeated until it succeeds or the person gives up. ProblemaAccesoServidor
 * holds the whole loop. Between a failed test and the retry question it may open the diagnostics,
 * either the function set through EstablecerDiagnostico or the connection manager's window. The
 * static texts are kept apart from the dialogue, and producto_ fills in the product name.
 */
#include "actualizacion/UpdateEngineConnectionManager.h"

#include "DialogosDBCnxManager.h"

#include "actualizacion/PruebaConexionQt.h"
#include "mensajes/ServicioMensajes.h"

UpdateEngineConnectionManager::UpdateEngineConnectionManager(const QString& nombreProducto)
    : producto_(nombreProducto), prueba_(nullptr) {}

// Only the address of prueba is kept, so the caller must keep that object alive as long as this
// one.
UpdateEngineConnectionManager::UpdateEngineConnectionManager(const QString& nombreProducto,
                                                             IPruebaConexion& prueba)
    : producto_(nombreProducto), prueba_(&prueba) {}

QString UpdateEngineConnectionManager::TextoConexionExitosa() {
  return QStringLiteral("La prueba de conexión con el servidor de base de datos fue exitosa.");
}

QString UpdateEngineConnectionManager::TextoConexionFallida(const QString& motivo) {
  return QStringLiteral("No se pudo conectar con el servidor de base de datos:") + QStringLiteral("\n\n") + motivo +
         QStringLiteral("\n\n") +
         QStringLiteral("Revise los puntos indicados y haga clic en REINTENTAR para probar de nuevo.");
}

bool UpdateEngineConnectionManager::ProblemaAccesoServidor(const QString& texto, const QString& cadenaConexion) {
  QString mensaje = texto;
  // The replacement is done on a copy and touches every "%1", unlike arg(), so a text may name the
  // product several times.
  mensaje.replace(QStringLiteral("%1"), producto_);
  const QString titulo = QStringLiteral("Problema de acceso al servidor");
  if (ServicioMensajes::MsgBox(mensaje, vb::Information | vb::OKCancel | vb::DefaultButton2, titulo) != vb::OK)
    return false;
  PruebaConexionQt predeterminada;
  // The injected test wins; otherwise the local one serves for this call only.
  IPruebaConexion& prueba = prueba_ ? *prueba_ : predeterminada;
  bool diagnosticado = false;
  for (;;) {
    QString motivo;
    if (prueba.Probar(cadenaConexion, motivo)) {
      ServicioMensajes::MsgBox(TextoConexionExitosa(), vb::Information, titulo);
      return true;
    }
    // The first failure opens the connection diagnostics, which tell step
    // by step where the way to the server breaks.
    if (!diagnosticado && !ServicioMensajes::desatendido()) {
      // Marked before the window opens, so the diagnostics appear at most once per call, however
      // often the test is retried.
      diagnosticado = true;
      const bool respondio = diagnostico_ ? diagnostico_(cadenaConexion)
                                          : DialogosDBCnxManager::VentanaDiagnosticoConexion(cadenaConexion);
      // The server came back meanwhile: what the first test said is no
      // longer so.
      if (respondio) continue;
    }
    if (ServicioMensajes::MsgBox(TextoConexionFallida(motivo), vb::Exclamation | vb::RetryCancel, titulo) !=
        vb::Retry)
      return false;
  }
}

void UpdateEngineConnectionManager::AvisarFuncionDeshabilitada() {
  ServicioMensajes::MsgBox(QStringLiteral("Esta función está temporalmente deshabilitada en esta versión de ") +
                               producto_ + QStringLiteral(". La misma se reactivará en una próxima actualización."),
                           vb::Exclamation, producto_);
}
