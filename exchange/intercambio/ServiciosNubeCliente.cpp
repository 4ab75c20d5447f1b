/*
 * Connects the program's cloud services to the transmission client. Instalar registers an instance
 * as the service and hands basB2B and the batch modes their entry points; from then on work
 * arrives by those routes. Transmissions without a window build a context from the application's
 * database and run the client through HiloConexionVWEB, while the login test and the inventory cut
 * prefer a registered window. The remaining methods pass lot, capability and automatic
 * transmission requests on to the classes that do the work.
 */
#include "intercambio/ServiciosNubeCliente.h"

#include <memory>

#include "RegistroServicios.h"
#include "arranque/EjecutorModosLote.h"
#include "b2b/ModoTransmisionB2B.h"
#include "b2b/basB2B.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/HiloConexionVWEB.h"
#include "intercambio/IntercambioMercanciaCliente.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/basConexionAutomaticaVWEB.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "servidorweb/clsVWEB.h"
#include "nucleo/Core.h"

void ServiciosNubeCliente::Instalar(EjecutorModosLote& lotes) {
  RegistroServicios::Instalar<ServiciosNube>(std::make_shared<ServiciosNubeCliente>());
  // The goods entry's downloads and reports go through the client too.
  IntercambioMercanciaCliente::Instalar();
  basB2B::EstablecerEjecutorTransmision(&ServiciosNubeCliente::TransmitirSinVentana);
  // Only the headless mode: the others show the progress window, whose
  // library registers them (frmProgresoConexionVWEB::Instalar).
  lotes.registrar(QStringLiteral("/reportarventas"), &ServiciosNubeCliente::TransmisionDeLinea);
}

// Decodes the switch and its parameter into a mode and runs it through basB2B, which holds
// TransmitirSinVentana as its executor since Instalar. Failure gives code 1 with the message
// received, or a general one when none came.
ResultadoModoLote ServiciosNubeCliente::TransmisionDeLinea(const LineaComandos& linea) {
  ModoTransmisionB2B modo;
  ModoTransmisionB2B::Interpretar({linea.interruptor(), linea.parametroLote()}, modo);
  QString mensaje;
  if (basB2B::EjecutarTransmision(modo.MostrarVentana, modo.DumpearXML, modo.TipoAccion, modo.Compania, &mensaje))
    return {};
  return {1, mensaje.isEmpty() ? QStringLiteral("La transmisión a VelmoraCloud finalizó con errores; el registro "
                                                "VelmoraCloud_Log.txt dice por qué.")
                               : mensaje};
}

// Action 1 runs ActualizarMB and ignores DumpearXML; other actions run the full exchange. The
// company goes into the context before the client is created from it. Without an application
// database nothing is sent and the result is false.
bool ServiciosNubeCliente::TransmitirSinVentana(bool DumpearXML, qint32 TipoAccion, const QString& compania) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  ContextoConexionVWEB contexto = ContextoConexionVWEB::DeLaSesion(*db);
  contexto.companiaLote = compania;
  HiloConexionVWEB hilo(*db, contexto);
  return hilo.Ejecutar([DumpearXML, TipoAccion](clsConexionVWEB& c) {
    if (TipoAccion == 1) {
      // ActualizarMB needs somewhere to write this value; only its returned result is used here.
      bool actualizar = false;
      return c.ActualizarMB(actualizar);
    }
    return c.ComunicarTodo(false, DumpearXML);
  });
}

namespace {
// Holds the window's callback, empty until EstablecerVentanaOperaciones sets it. Being a local
// static, it is built on first use and does not depend on the initialisation order of other files.
ServiciosNubeCliente::VentanaOperaciones& ventanaOperaciones() {
  static ServiciosNubeCliente::VentanaOperaciones v;
  return v;
}

// Without the window: the client alone, holding the transmission
// reservation only while it works.
bool sinVentana(const std::function<bool(clsConexionVWEB&)>& operacion) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  HiloConexionVWEB hilo(*db, ContextoConexionVWEB::DeLaSesion(*db));
  // The operation is captured by reference, so it must outlive the run; its result is kept aside
  // so the reservation can be released before returning it.
  return hilo.Ejecutar([&operacion](clsConexionVWEB& c) {
    c.ReservarTransmision();
    const bool ok = operacion(c);
    c.LiberarTransmision();
    return ok;
  });
}
}  // namespace

void ServiciosNubeCliente::EstablecerVentanaOperaciones(VentanaOperaciones ventana) {
  ventanaOperaciones() = std::move(ventana);
}

// Operation 5 is the number this test has for the registered window; the inventory cut below uses
// 3. The window's code must keep the same numbers.
bool ServiciosNubeCliente::ProbarInicioDeSesion(QWidget* propietario) {
  if (const VentanaOperaciones& v = ventanaOperaciones()) return v(5, propietario);
  return sinVentana([](clsConexionVWEB& c) { return c.ProbarInicioSesion(true, false, false); });
}

void ServiciosNubeCliente::DescargarCorteInventario(QWidget* propietario) {
  if (const VentanaOperaciones& v = ventanaOperaciones()) {
    v(3, propietario);
    return;
  }
  // The caller gets no result, so the lambda returns true just to fit the operation's signature.
  sinVentana([](clsConexionVWEB& c) {
    c.CargarCorteInventario(true);
    return true;
  });
}

// Both outputs are set to false first and filled only after a refresh that succeeded and found the
// point, so every failing path leaves them false.
bool ServiciosNubeCliente::RefrescarCapacidades(const QString& compania, const QString& sede,
                                                bool& perteneceAOrganizacion, bool& homologado) {
  perteneceAOrganizacion = homologado = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  clsVWEBCapacidadesCliente capacidades;
  bool encontrado = false;
  if (!capacidades.Refrescar(*db, compania, sede, encontrado) || !encontrado) return false;
  perteneceAOrganizacion = capacidades.PtoPerteneceAOrganizacion();
  homologado = capacidades.PtoVCLOUDHomologado();
  return true;
}

// A negative result becomes 0, while a real lot passes unchanged: -1 gives 0 and 12 gives 12.
qint32 ServiciosNubeCliente::ObtenerLoteAbierto(clsDB& db, const QString& compania, const QString& sede) {
  // A look-up that failed stamps nothing: the row belongs to no lot.
  return qMax(0, LoteTransporte::ObtenerLoteAbierto(db, db.Sintaxis(), compania, sede));
}

void ServiciosNubeCliente::AbrirNuevoLote(clsDB& db, const QString& compania, const QString& sede) {
  LoteTransporte::AbrirNuevoLote(db, db.Sintaxis(), compania, sede);
}

// True while the client is applying an answer received online, so the permission lasts only as
// long as that work.
bool ServiciosNubeCliente::IntercambioAutorizado() const { return ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea(); }

void ServiciosNubeCliente::ComprobarTransmisionAutomatica() { basConexionAutomaticaVWEB::ComprobarTransmisionAutomatica(); }

void ServiciosNubeCliente::TransmitirDespuesDeVenta(bool huboDocumentos) {
  basConexionAutomaticaVWEB::TransmitirDespuesDeVenta(huboDocumentos);
}

bool ServiciosNubeCliente::EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                                           const QString& codigoCompania) {
  return basConexionAutomaticaVWEB::EjecutarTransmisionSegundoPlano(mostrarVentana, interruptor, codigoCompania);
}

// With no current clsVWEB object the answer is false, so callers may ask before one exists.
bool ServiciosNubeCliente::EsServidorVWeb() const {
  const clsVWEB* v = clsVWEB::Actual();
  return v && v->EsServidorVWeb();
}
