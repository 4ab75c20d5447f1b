/*
 * Supplies the texts of the administrator account window, looks for pkexec and decides who may
 * open the window. The methods are static and keep no state; TextoEstadoElevacion puts into words
 * the answer that ElevacionDisponible gives.
 */
#include "actualizacion/CuentaAdministrador.h"

#include "mensajes/ServicioMensajes.h"
#include "sistema/EjecutorComandos.h"
#include "texto/TablaCadenas.h"
#include "ServiciosAplicacion.h"

QString CuentaAdministrador::TituloVentana() { return TablaCadenas::zelVuzazir().texto(kTituloVentana); }

QString CuentaAdministrador::TextoNota(const QString& producto) {
  return QStringLiteral("NOTA: ") + producto +
         QStringLiteral(" no guarda el nombre de usuario ni la contraseña de ninguna cuenta administrativa del "
                        "equipo. Cuando una acción requiere privilegios administrativos, como por ejemplo, ejecutar "
                        "las actualizaciones en segundos equipos, el sistema operativo pide en ese momento la "
                        "contraseña de un administrador (pkexec). No hace falta establecer nada aquí.");
}

bool CuentaAdministrador::ElevacionDisponible() {
  // An empty search result counts as not installed.
  return !EjecutorComandos::actual().buscarPrograma(QStringLiteral("pkexec")).isEmpty();
}

// The availability comes in as an argument, so either text can be had without searching for pkexec
// again.
QString CuentaAdministrador::TextoEstadoElevacion(bool disponible) {
  return disponible ? QStringLiteral("La solicitud de permisos de administrador del sistema (pkexec) está "
                                     "disponible en este equipo.")
                    : QStringLiteral("Este equipo no tiene instalada la solicitud de permisos de administrador "
                                     "(pkexec): las actualizaciones no podrán instalarse. Favor consulte con el "
                                     "administrador del sistema.");
}

// Answers and informs in one step: when false comes back the refusal message has already been
// shown, so a caller need not add one.
bool CuentaAdministrador::PuedeAbrir(const QString& producto) {
  if (Servicio<ServiciosAplicacion>()->EsUsuarioDEF(false)) return true;
  ServicioMensajes::MsgBox(QStringLiteral("Para establecer las credenciales de usuario de Windows administrativo "
                                          "debe iniciar ") +
                               producto + QStringLiteral(" como el usuario DEF"),
                           vb::Exclamation, producto);
  return false;
}
