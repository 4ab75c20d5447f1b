/*
 * Turns a ribbon click or a command number into an action, reaching the main window through the
 * host interface given at construction. A click sets the control-key state, is routed by its
 * category and clears that state at the end. A command finds its row in TablaComandos, passes the
 * row's right check and then runs the row's action through the host, Core or a registered service.
 * The control-key state and the permission-activation mode live in EstadoComandos, outside this
 * object.
 */
#include "comandos/DespachadorComandos.h"

#include <QCoreApplication>

#include "cambios/UsuarioActual.h"
#include "comandos/EstadoComandos.h"
#include "comandos/IAnfitrionComandos.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "cinta/DefinicionCinta.h"
#include "cinta/ReglasCinta.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosReportes.h"
#include "ServiciosSeguridad.h"
#include "ServiciosVentanasModulos.h"

namespace {
using A = TablaComandos::Accion;
using D = TablaComandos::Derecho;

QString producto() {
  const QString p = QCoreApplication::applicationName();
  return p.isEmpty() ? QStringLiteral("Velmora") : p;
}

// The line break keeps the pair unambiguous: ids 1 and 23 would otherwise give the same key as 12
// and 3.
QString claveCompania(const typeDatosCompania& c) { return c.idCompania + QLatin1Char('\n') + c.idCompaniaSede; }
}  // namespace

DespachadorComandos::DespachadorComandos(IAnfitrionComandos& anfitrion) : anfitrion_(anfitrion) {}

// An injected function answers for every module. Without it, an empty module name goes to the
// ribbon's own rule class, so button and command follow one rule; a named module asks the security
// service.
bool DespachadorComandos::permiso(qint32 comando, const QString& modulo) const {
  if (permiso_) return permiso_(comando, modulo);
  if (modulo.isEmpty()) return ReglasCinta::permisoDeSeguridad(UsuarioActual::nombre(), comando);
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(comando, UsuarioActual::nombre(), modulo, false, false);
}

// With TMF not enabled the result is true for every command. With it enabled, an active TMF gives
// false, and an inactive one keeps the current state: actual = true stays true and asks for a
// beep, actual = false stays false in silence. pitar may be null.
bool DespachadorComandos::TeclaControlAntesDeComando(bool tmfHabilitado, bool tmfActivo, bool actual, bool* pitar) {
  if (pitar) *pitar = false;
  if (!tmfHabilitado) return true;
  if (tmfActivo) return false;
  if (actual && pitar) *pitar = true;
  return actual;
}

void DespachadorComandos::AlEjecutarControl(qint32 id, const QString& categoria) {
  bool pitar = false;
  EstadoComandos::establecerTeclaControl(TeclaControlAntesDeComando(
      anfitrion_.TMFHabilitado(), anfitrion_.TMFActivo(), EstadoComandos::TeclaControl(), &pitar));
  if (pitar) anfitrion_.Pitido();
  if (categoria == QLatin1String("VELMORA")) {
    EjecutarComando(id);
    // Runs even after a refusal, as the command's result is not read: a grant offered during the
    // right check must still end the activation mode.
    VerificarFinActivacionPermisos();
  } else if (categoria == QLatin1String("REPORTES")) {
    LanzarReportes();
    VerificarFinActivacionPermisos();
  } else {
    EjecutarComandoBackstage(id);
  }
  // Makes the state last for one command. Left set, it would carry over to the next click when TMF
  // is enabled but inactive, with a beep.
  EstadoComandos::establecerTeclaControl(false);
}

void DespachadorComandos::EjecutarComandoBackstage(qint32 id) {
  switch (id) {
    case kComandoSalir: anfitrion_.CerrarFormularioPrincipal(); break;
    case kComandoCerrarSesion: anfitrion_.ReiniciarSesion(); break;
    case kComandoSeleccionarCompania: CambiarCompania(); break;
    default: break;
  }
}

QString DespachadorComandos::TituloFinActivacion() { return QStringLiteral("Operación Finalizada"); }

QString DespachadorComandos::TextoFinActivacion() {
  return QStringLiteral("Acaba de finalizar la modalidad de activación de permisos\r\n\r\n"
                        "A continuación reinice sesión para verificar los cambios");
}

void DespachadorComandos::VerificarFinActivacionPermisos() {
  if (!EstadoComandos::ModoActivacionPermisos()) return;
  // Cleared before the message box and the restart, so a command run meanwhile does not announce
  // the end a second time.
  EstadoComandos::establecerModoActivacionPermisos(false);
  ServicioMensajes::MsgBox(TextoFinActivacion(), vb::OKOnly | vb::Information, TituloFinActivacion());
  anfitrion_.ReiniciarSesion();
}

void DespachadorComandos::CambiarCompania() {
  const std::shared_ptr<ServiciosCompania> companiasVivo = Servicio<ServiciosCompania>();
  ServiciosCompania& companias = *companiasVivo;
  if (companias.NumeroCompanias() < 2) {
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kCadenaUnaCompania, producto()), vb::OKOnly | vb::Exclamation,
                             producto());
    return;
  }
  anfitrion_.OcultarVentana();
  bool seAcepto = false;
  QString sede;
  companias.SeleccionarCompania(seAcepto, true, false, QString(), sede);
  // Runs whether or not a choice was accepted, because the window is already hidden and must come
  // back. Reloading comes first so that it reappears with the current company.
  anfitrion_.RecargarVentana();
  anfitrion_.MostrarVentana();
}

void DespachadorComandos::LanzarReportes() { Servicio<ServiciosReportes>()->LanzadorReporte(anfitrion_.VentanaDueno()); }

bool DespachadorComandos::derechoConcedido(const TablaComandos::Fila& fila) {
  const QString modulo = QString::fromLatin1(fila.modulo);
  switch (fila.derecho) {
    case D::Ninguno:
      return true;
    case D::Silencioso:
      return permiso(fila.comando, modulo);
    case D::ConAutorizacion:
      // Asks security directly, past the injected function, and with the fourth argument true
      // where permiso passes false.
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(fila.comando, UsuarioActual::nombre(), modulo, true, false);
    case D::DelComando:
      if (permiso(fila.comando, modulo)) return true;
      // In the activation mode the check itself has just offered the grant.
      if (!EstadoComandos::ModoActivacionPermisos())
        ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kCadenaSinAcceso, producto()),
                                 vb::OKOnly | vb::Exclamation, producto());
      return false;
  }
  return false;
}

void DespachadorComandos::abrirFicha(const TablaComandos::Fila& fila) {
  QObject* dueno = anfitrion_.PadreFichas();
  // List mode counts only for rows with list key fields: with the mode on, camposClaveListado = 2
  // opens the list and 0 opens the record. ListadoSiempre opens the list in either mode.
  const bool listado = fila.accion == A::ListadoSiempre ||
                       (fila.camposClaveListado > 0 && EstadoComandos::ModoListado());
  if (listado) {
    Servicio<ServiciosFichas>()->RevisarFicha(fila.ficha, fila.camposClaveListado, dueno);
    return;
  }
  PeticionFicha p;
  p.numero = fila.ficha;
  p.clave = fila.clave;
  p.registroUnico = fila.registroUnico;
  p.extra1 = fila.extra1;
  p.padre = dueno;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

void DespachadorComandos::companias(const TablaComandos::Fila& fila) {
  const std::shared_ptr<ServiciosCompania> companiasVivo = Servicio<ServiciosCompania>();
  ServiciosCompania& companias = *companiasVivo;
  // Built as a separate string, so it still holds the old ids after the session's company changes.
  const QString antes = claveCompania(companias.DatosCompania());
  abrirFicha(fila);
  companias.SeleccionarCompaniaSesion(false);
  // The caption and the country's ribbon groups follow the new choice.
  if (claveCompania(companias.DatosCompania()) != antes) anfitrion_.RecargarVentana();
}

// The right is checked before any service or window for the action is touched, and an unknown
// command returns before a right is asked. Ejecutado says that the action was run, not that it
// succeeded or that the user completed it.
DespachadorComandos::Resultado DespachadorComandos::EjecutarComando(qint32 comando) {
  const TablaComandos::Fila* fila = TablaComandos::buscar(comando);
  if (!fila) return Resultado::SinAccion;
  if (!derechoConcedido(*fila)) return Resultado::Rechazado;
  QWidget* dueno = anfitrion_.VentanaDueno();
  const std::shared_ptr<ServiciosVentanasModulos> modulosVivo = Servicio<ServiciosVentanasModulos>();
  ServiciosVentanasModulos& modulos = *modulosVivo;
  switch (fila->accion) {
    case A::Ficha:
    case A::ListadoSiempre: abrirFicha(*fila); break;
    case A::Reporte: anfitrion_.Reporte(fila->reporte, Core::CargarTextoRecurso(comando, producto())); break;
    case A::PuntoDeVenta: anfitrion_.Mostrar_PuntoDeVenta(); break;
    case A::ConfigurarReportes: Servicio<ServiciosReportes>()->VentanaOpcionesReporte(dueno); break;
    case A::OpcionesSistema: anfitrion_.AbrirOpcionesSistema(); break;
    case A::AgregarEvento: modulos.AgregarEvento(dueno); break;
    case A::FuncionDeshabilitada:
      ServicioMensajes::MsgBox(QStringLiteral("Esta función está temporalmente deshabilitada en esta versión de ") +
                                   producto() + QStringLiteral(". La misma se reactivará en una próxima actualización."),
                               vb::OKOnly | vb::Exclamation, producto());
      break;
    case A::Companias: companias(*fila); break;
    case A::CambiarContrasena: Servicio<ServiciosSeguridad>()->CambiarCredencialesUsuarioActual(); break;
    case A::ImpresoraFiscal: modulos.MostrarVentanaImpresoraFiscal(dueno); break;
    case A::ClaveDEFPuntos: modulos.ClaveDEFPuntos(dueno); break;
    case A::ConexionesPendientes: modulos.VentanaConexionesPendientes(dueno); break;
    case A::EditarCatalogoWeb: modulos.EditarCatalogoWeb(dueno); break;
    case A::PedidosWeb: modulos.VentanaPedidosWeb(dueno); break;
    case A::MaterialTecnico: modulos.MostrarMaterialTecnico(dueno); break;
    case A::VerificarIMEI: modulos.VerificarIMEI(dueno, QString()); break;
    case A::BrowseServicios: modulos.MostrarBrowseServicios(dueno); break;
    case A::CFDI: modulos.MostrarCFDI(dueno); break;
    case A::BancosCompania: Core::MostrarBancosCompania(false); break;
    // Passes the command number too, so rows sharing this action stay distinguishable.
    case A::VentanaClinica: modulos.MostrarVentanaClinica(comando, dueno); break;
  }
  return Resultado::Ejecutado;
}
