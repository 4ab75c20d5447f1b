/*
 * Runs the program from start to end: it creates the services in a fixed order, answers the
 * published members, and releases everything again. Iniciar guards iniciar, which reads the
 * command line, opens the database, builds what depends on it and leaves login and company to
 * DecidirSesion. The outcome is kept in aplicacionOK_ and, for jobs, in codigoSalida_, and
 * CodigoSalida combines the two. Many published members forward to registered services through
 * atrapado, so an exception becomes a failure value. Terminar can run at any stage, because it
 * tests what exists before releasing it.
 */
#include "aplicacion/Aplicacion.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>
#include <exception>
#include <utility>

#include "actualizacion/ChequearActualizacionSQLPendiente.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "aplicacion/AtencionRespaldoPendiente.h"
#include "aplicacion/EstadoAplicacion.h"
#include "aplicacion/IActualizacionArranque.h"
#include "aplicacion/IModoShellArranque.h"
#include "aplicacion/IVentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "arranque/MuteX.h"
#include "arranque/ServiciosBaseDatos.h"
#include "cambios/UsuarioActual.h"
#include "CadenasDBCnxManager.h"
#include "UbicacionScripts.h"
#include "clsSchemaCheck.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "eventos/TiposEvento.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mantenimiento/TareasDB.h"
#include "mensajes/IMensajesConEspera.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "registro/ERegistryClassConstants.h"
#include "sistema/BloqueoSistema.h"
#include "texto/TablaCadenas.h"
#include "textocompleto/clsFTS.h"
#include "RegistroServicios.h"
#include "RestauracionEnCurso.h"
#include "AperturaConexion.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosClientes.h"
#include "ServiciosCompania.h"
#include "ServiciosCuentas.h"
#include "ServiciosDinero.h"
#include "ServiciosFichas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"
#include "seguridad/VendedorAsignado.h"
#include "comandos/EstadoComandos.h"

const QString Aplicacion::kArchivoAyuda = QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt");

namespace {
// Database variable through which a restart of the options is requested;
// ReiniciarOpcionesSiCorresponde reads it and marks it as done.
const QString kVariableReinicioOpciones = QStringLiteral("TARDB002");
// The office sales window.
constexpr qint32 kFichaVentasOficina = 32;
// Filter text the standard look-up queries are asked with.
const QString kFiltroBusquedaEstandar = QStringLiteral("alllllllll");

// How often the notice of a restore under way asks whether it is over.
constexpr int kSondeoRestauracionMs = 3000;

// The opening of `db` was refused because another station restores its
// database: the notice says so and closes by itself once a connection is
// no longer refused for it (the restore is over, or something else keeps
// the station out, told at the next try). False when the person gave up.
bool esperarRestauracion(clsDB& db, const QString& producto) {
  // The connection string and the refusal code are copied into the test below, which compares
  // every new refusal with the first one.
  const QString cadena = db.CadenaDeConexion();
  const QString motivo = db.UltimoError().nativeErrorCode();
  const std::function<bool()> terminada = [cadena, motivo] {
    // Qt keeps connections in one global list by name, so each trial gets its own: the first ends
    // in "_1", the next in "_2".
    static int n = 0;
    const QString nombre = QStringLiteral("velmora_arranque_restauracion_%1").arg(++n);
    bool abierta = false;
    {
      // The inner block ends the life of prueba before removeDatabase is called; Qt requires that
      // no handle to a connection remains when it is removed.
      QSqlDatabase prueba;
      QSqlError e;
      // The wait is over in three cases: the connection opens, it fails for a reason other than a
      // restore, or the refusal carries another code than the first. Only the same refusal keeps
      // the notice open.
      abierta = AperturaConexion::abrir(prueba, nombre, cadena, &e) || !RestauracionEnCurso::EsRechazo(e) ||
                e.nativeErrorCode() != motivo;
      if (prueba.isOpen()) prueba.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return abierta;
  };
  const QString texto = AperturaConexion::textoError(db.UltimoError()) + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("Este aviso se cierra solo cuando la restauración termine.");
  const int estilo = vb::Information | vb::RetryCancel;
  // Not every message service can close a box by itself. Without that ability an ordinary
  // Retry/Cancel box is shown, and the person decides when to try again.
  auto* conEspera = dynamic_cast<IMensajesConEspera*>(&ServicioMensajes::actual());
  const int respuesta = conEspera ? conEspera->MsgBoxHasta(texto, estilo, producto, terminada, kSondeoRestauracionMs,
                                                           vb::Retry)
                                  : ServicioMensajes::MsgBox(texto, estilo, producto);
  return respuesta == vb::Retry;
}

// Every published member traps its own errors: what the forwarded routine
// raises comes back as the member's failure value.
template <class R, class F>
R atrapado(R siFalla, F&& f) {
  // The result of f is converted to the type of siFalla, so the failure value also fixes the
  // return type. Only standard exceptions leave a warning with their text; anything else is turned
  // into siFalla silently.
  try {
    return f();
  } catch (const std::exception& e) {
    qWarning("Aplicacion: %s", e.what());
    return siFalla;
  } catch (...) {
    return siFalla;
  }
}

// A batch run and the scheduled maintenance have nobody in front of them.
// The fiscal print queue has its operator, who logs in.
// The database upgrade is started by installers and scripts: it logs and
// ends with a status, and no message box waits for somebody.
bool esDesatendido(const LineaComandos& l) {
  return l.modoLote() != ModoLote::Ninguno || l.accion() == AccionLineaComandos::MantenimientoDBDesatendido ||
         l.accion() == AccionLineaComandos::ActualizarDB;
}

// The right to run the fiscal print queue on this machine.
constexpr qint32 kPermisoColaFiscal = 26053;
}  // namespace

Aplicacion::Aplicacion(DependenciasAplicacion dependencias) : dep_(std::move(dependencias)) {}

// Terminar may already have been called; its tests then find nothing left to release.
Aplicacion::~Aplicacion() { Terminar(); }

int Aplicacion::CodigoSalida() const {
  // A job's own status goes before the general outcome. A command file that ran well ends the
  // start with aplicacionOK_ still false, yet its stored 0 makes the process report success.
  if (codigoSalida_) return *codigoSalida_;
  return aplicacionOK_ ? 0 : kSalidaArranqueFallido;
}

IVentanasArranque& Aplicacion::ventanas() const {
  // A dependency that was not supplied is replaced by a do-nothing object, so callers never test
  // for null; the next two accessors follow the same pattern.
  return dep_.ventanas ? *dep_.ventanas : IVentanasArranque::ninguna();
}

IActualizacionArranque& Aplicacion::actualizacion() const {
  return dep_.actualizacion ? *dep_.actualizacion : IActualizacionArranque::ninguna();
}

IModoShellArranque& Aplicacion::modoShell() const {
  return dep_.modoShell ? *dep_.modoShell : IModoShellArranque::ninguno();
}

const EjecutorModosLote& Aplicacion::modosLote() const {
  static const EjecutorModosLote ninguno;
  return dep_.modosLote ? *dep_.modosLote : ninguno;
}

template <class T>
void Aplicacion::crear(std::unique_ptr<T>& destino, const FabricasServiciosArranque::Fabrica<T>& fabrica,
                       const char* nombre) {
  // A factory that is not supplied leaves the service null and the log without an entry, so users
  // of optional services must test them. The factory receives this object and can reach only what
  // was created before it.
  if (fabrica) destino = fabrica(*this);
  if (destino) anotar("+", nombre);
}

template <class T>
void Aplicacion::liberar(std::unique_ptr<T>& servicio, const char* nombre) {
  if (!servicio) return;
  // The entry is written after the destruction, so "-clsVisor" in the log means that the
  // destructor has finished.
  servicio.reset();
  anotar("-", nombre);
}

void Aplicacion::anotar(const char* signo, const char* nombre) {
  // Entries join sign and name, as in "+clsDB" and "-clsDB", which makes the order of creation and
  // release readable from the log.
  const QString paso = QLatin1String(signo) + QLatin1String(nombre);
  bitacora_ << paso;
  if (dep_.observador) dep_.observador(paso);
}

void Aplicacion::registrarEvento(int tipo, const QString& texto) const {
  // Events go through zel_, so whatever is reported before it exists or after it is released is
  // dropped.
  if (zel_) zel_->Eventos_RegistrarMensaje(tipo, texto, zel_->NombreProducto());
}

QString Aplicacion::TextoFalloLote(const QString& mensaje, int codigoSalida) {
  // A message "X" with status 3 becomes "X (código de salida 3)".
  return mensaje + QStringLiteral(" (código de salida ") + QString::number(codigoSalida) + u')';
}

void Aplicacion::avisarFalloLote(const QString& mensaje, int codigoSalida) const {
  // Whoever started the job (a terminal, a scheduled task) reads the
  // standard error; the system log keeps it for later.
  const QString texto = TextoFalloLote(mensaje, codigoSalida);
  // Without zel_ nothing reaches the event log and the line below carries no product prefix, but
  // the standard error still gets the text.
  registrarEvento(LogError, texto);
  const QString producto = zel_ ? zel_->NombreProducto() : QString();
  const QByteArray linea = ((producto.isEmpty() ? QString() : producto + QStringLiteral(": ")) + texto + u'\n').toLocal8Bit();
  // The bytes are written with their length rather than as a format string, so a percent sign in
  // the message is printed as it is.
  std::fwrite(linea.constData(), 1, static_cast<size_t>(linea.size()), stderr);
  std::fflush(stderr);
}

// ------------------------------------------------------------------ start-up

void Aplicacion::Iniciar() {
  if (iniciado_) return;
  // Set before the work begins, so a start that failed is not attempted again by a second call.
  iniciado_ = true;
  aplicacionOK_ = false;
  try {
    // The returned value is not needed here: the outcome is read from aplicacionOK_, which both
    // handlers below put back to false.
    iniciar();
  } catch (const std::exception& e) {
    // An error ends the start-up where it happened.
    aplicacionOK_ = false;
    // The event can be recorded only when the failure came after zel_ was created.
    registrarEvento(LogError, QStringLiteral("Error durante el inicio del programa: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    aplicacionOK_ = false;
    registrarEvento(LogError, QStringLiteral("Error durante el inicio del programa."));
  }
}

bool Aplicacion::iniciar() {
  // Nobody answers the questions of a batch run: the prompts take their safe
  // default from the very first one, and the connection is taken without
  // asking which.
  const LineaComandos previa = LineaComandos::analizar(dep_.lineaComandos);
  // The command line is analysed here ahead of ProcesarLineaDeComandos, because the steps in
  // between could already ask something.
  desatendido_ = esDesatendido(previa);
  if (desatendido_) ServicioMensajes::establecerDesatendido(true);
  // A reporting run also connects without asking, even when it is not counted as unattended.
  clsDB::EstablecerModoDesatendidoConexion(LineaComandos::EsModoReportar(dep_.lineaComandos) || desatendido_);

  modoShell().IniciarEstilosVisuales();
  iniciadoPorCOM_ = false;  // the program is never started to serve objects

  // Must come first: the database services take a reference to it, and registrarEvento needs it to
  // record failures.
  zel_ = std::make_unique<clsZelVuzazir>();
  anotar("+", "clsZelVuzazir");

  aplicacionOK_ = false;
  // These marks are shared by the whole process, so they are cleared before the command line sets
  // them.
  EstadoAplicacion::establecerModoShell(false);
  EstadoAplicacion::establecerModoColaFiscal(false);
  EstadoAplicacion::establecerApagarAlSalir(false);

  EstablecerArchivoAyuda();
  crear(ayuda_, dep_.fabricas.ayuda, "HTMLHelp");
  if (ayuda_) {
    QString nombre;
    ayuda_->HHSetHelpFile(1, archivoAyuda_, nombre);
    ayuda_->CHMFile(nombre);
    ayuda_->HHSetHelpFile(2, archivoAyuda_, nombre);
    ayuda_->HHPopupFile(nombre);
    ayuda_->HHShowOnTop(true);
  }
  crear(galeria_, dep_.fabricas.galeriaIconos, "clsDrawableGaleria");

  // The options come before the database, since the splash screen and the backup request read them
  // while no connection is open yet.
  bd_ = std::make_unique<ServiciosBaseDatos>(*zel_, dep_.fuenteConexion);
  bd_->CrearOpciones();
  anotar("+", "clsOpcionManager");

  crear(opos_, dep_.fabricas.dispositivosOPOS, "clsDispositivosOPOS");
  crear(gaveta_, dep_.fabricas.gaveta, "clsGaveta");
  // The command bars take their icons from the gallery when they are built.

  bd_->CrearDB();
  anotar("+", "clsDB");

  const qint32 splash = bd_->opciones().NumeroOpcion(eSplash_Mostrar);
  // The splash appears only on a start without arguments and when its option is exactly 1.
  if (!iniciadoPorCOM_ && dep_.lineaComandos.trimmed().isEmpty() && splash == 1) ventanas().MostrarSplash(*zel_);

  // False means that the program ends here, either because its job is done or because a pending
  // script did not allow it to continue. The database object exists at this point but iniciar has
  // not opened it.
  if (!ProcesarLineaDeComandos()) return false;

  // A backup request opens its window before the database is in use; a
  // batch run or the fiscal queue has nobody to show it to and leaves the
  // request for the next interactive start.
  if (EstadoAplicacion::modoLote() == ModoLote::Ninguno && !EstadoAplicacion::modoColaFiscal())
    AtencionRespaldoPendiente::Atender(bd_->opciones(), zel_->NombreCompania(), zel_->NombreProducto());

  // On failure the unattended opening has stored its own exit status, while the interactive one
  // leaves the general status of a failed start.
  if (!(desatendido_ ? AbrirBaseDeDatosDesatendida() : AbrirBaseDeDatosInteractiva())) return false;

  crear(vweb_, dep_.fabricas.vweb, "clsVWEB");

  // The SQL dialect is asked of the database only after opening it. Published members that build
  // SQL test sintaxis_ as well as the database, so they fail quietly until this line has run.
  sintaxis_ = std::make_unique<::clsSQLSyntaxEngine>(bd_->db().SintaxisSQL());
  anotar("+", "clsSQLSyntaxEngine");

  bd_->CrearFTS();
  anotar("+", "clsFTS");

  actualizacion().ObtenerCredencialesAdministrador(bd_->db());
  // Repeats the background drawing now that a database is at hand; outside shell mode the call
  // does nothing.
  RefrescarFondoModoShell();

  bd_->CrearEstacion();
  anotar("+", "clsEstacionDeTrabajo");
  crear(sesion_, dep_.fabricas.sesion, "Sesion");
  crear(impuesto_, dep_.fabricas.impuesto, "clsImpuesto");
  {
    // The factory fills a local unique_ptr, which then passes to monedas_. That member stays here
    // after the object is installed in the registry, because Terminar needs its address to
    // withdraw it.
    std::unique_ptr<IDatosMonedas> monedas;
    crear(monedas, dep_.fabricas.datosMonedas, "clsDatosMonedas");
    monedas_ = std::move(monedas);
  }
  // Every window, line and report of the session rounds and compares
  // through the registry: they all read this object, reloaded at each
  // company selection.
  if (monedas_) RegistroServicios::Instalar<IDatosMonedas>(monedas_);

  // A false ends the start before the viewer, the extensions and the login; aplicacionOK_ is still
  // false then.
  if (!bd_->AsegurarInstancia()) return false;

  crear(visor_, dep_.fabricas.visor, "clsVisor");

  crear(extensiones_, dep_.fabricas.extensiones, "clsExtensiones");
  // The module check applies only when an extensions object was created; a program without that
  // factory goes on.
  if (extensiones_ && !extensiones_->ModulosOK()) return false;

  bool instalar = false;
  // A rejected version always ends the start. The flag only tells whether an installation is
  // launched first.
  if (!actualizacion().VerificarVersion(bd_->db(), instalar)) {
    if (instalar) actualizacion().InstalarActualizacion(bd_->db());
    return false;
  }

  PrepararSQLMonedas(*sintaxis_, sqlMonedasExtranjeras_, sqlMonedas_);

  // From here on aplicacionOK_ carries the result: DecidirSesion sets it to true only when the
  // chosen path goes through.
  DecidirSesion();
  return aplicacionOK_;
}

void Aplicacion::PrepararSQLMonedas(const ::clsSQLSyntaxEngine& s, QString& extranjeras, QString& todas) {
  // The engine supplies its own literal for true and its own ordering of logical columns, so one
  // text serves all dialects. A comparison with NULL is never true in SQL, so a currency whose
  // MonedaLocal is NULL appears only in the second list.
  extranjeras = QStringLiteral("SELECT * FROM Monedas WHERE MonedaLocal <> ") + s.sTrue() +
                QStringLiteral(" ORDER BY MonedaExtranjera") + s.OrdenLogico(true) + QStringLiteral(";");
  todas = QStringLiteral("SELECT * FROM Monedas ORDER BY MonedaLocal ") + s.OrdenLogico(false) + QStringLiteral(";");
}

bool Aplicacion::ProcesarLineaDeComandos() {
  // A database update script left pending by an installation runs before
  // anything else is read.
  static const std::unique_ptr<IActualizadorBaseDeDatos> noDisponible = IActualizadorBaseDeDatos::NoDisponible();
  IActualizadorBaseDeDatos& actualizador = dep_.actualizadorBaseDeDatos ? *dep_.actualizadorBaseDeDatos : *noDisponible;
  QString& archivo = EstadoAplicacion::archivoActualizacionDBMutable();
  // The path belongs to the shared state and is emptied first, so that nothing from before is
  // taken for a pending update.
  archivo.clear();
  ChequearActualizacionSQLPendiente pendiente(*zel_, actualizador, dep_.version, archivo);
  // A program installed over an older one updates its databases at the
  // first start without a command line (a batch job leaves that to the
  // person starting the program).
  if (dep_.actualizadorBaseDeDatos && dep_.lineaComandos.trimmed().isEmpty())
    pendiente.MarcarScriptsNuevos(UbicacionScripts::Carpeta());
  // Comes before the command line is stored as the current one; when it returns false, neither a
  // job nor the login follows.
  if (!pendiente.AplicarActualizacionSQLPendiente(dep_.lineaComandos.trimmed())) return false;

  EstadoAplicacion::establecerModoLote(ModoLote::Ninguno);
  // The line is stored first and read back through actual(), because jobs and failure notices
  // later take the switch name from there.
  LineaComandos::fijarActual(dep_.lineaComandos);
  const LineaComandos& linea = LineaComandos::actual();
  EstadoAplicacion::establecerLineaComandos(linea.texto());
  EstadoAplicacion::establecerModoLote(linea.modoLote());
  EstadoAplicacion::establecerParametroLote(linea.parametroLote());
  EstadoAplicacion::establecerModoColaFiscal(linea.modoColaFiscal());

  // True lets the start continue with the opening of the database; false ends it. Plain and
  // unknown actions take the default and continue.
  switch (linea.accion()) {
    case AccionLineaComandos::Shell:
      ActivarModoShell();
      return true;
    case AccionLineaComandos::ArchivoComandos: {
      const ResultadoModoLote r = EjecutarTrabajoLote();
      if (r.codigoSalida == 0) return false;  // the command file ran: the program ends
      // A command file that failed lets the program start for the person
      // with the path kept.
      if (!r.mensaje.isEmpty()) registrarEvento(LogWarning, r.mensaje);
      // EjecutarTrabajoLote has stored the failed status. Unless it is cleared, the process would
      // report the failure even after a normal session.
      codigoSalida_.reset();
      return true;
    }
    case AccionLineaComandos::ActualizarDB:
    case AccionLineaComandos::MantenimientoDB:
    case AccionLineaComandos::MantenimientoDBDesatendido: {
      const ResultadoModoLote r = EjecutarTrabajoLote();
      // The box is for a person who started the maintenance by hand. In an unattended run the
      // message has already gone to the standard error and the log.
      if (r.codigoSalida != 0 && !desatendido_ && !r.mensaje.isEmpty())
        ServicioMensajes::MsgBox(r.mensaje, vb::OKOnly | vb::Exclamation, zel_->NombreProducto());
      return false;
    }
    default:
      return true;
  }
}

void Aplicacion::ActivarModoShell() {
  EstadoAplicacion::establecerModoShell(true);
  // The answer is kept until the end of the program, where Terminar reads it to decide whether the
  // session is closed as well.
  EstadoAplicacion::establecerApagarAlSalir(modoShell().CerrarWindows());
}

ResultadoModoLote Aplicacion::EjecutarTrabajoLote() {
  const LineaComandos& linea = LineaComandos::actual();
  // A job that throws is given the status of a failed start and a message naming its switch, so it
  // is reported just like one that returns an error.
  ResultadoModoLote r = atrapado(ResultadoModoLote{kSalidaArranqueFallido, QStringLiteral("El trabajo \"%1\" terminó con un error.").arg(linea.interruptor())},
                                 [&] { return modosLote().ejecutar(linea); });
  // Stored even when it is 0, so that CodigoSalida reports the job and not the start that ended
  // because of it.
  codigoSalida_ = r.codigoSalida;
  if (r.codigoSalida != 0 && !r.mensaje.isEmpty()) avisarFalloLote(r.mensaje, r.codigoSalida);
  return r;
}

void Aplicacion::EjecutarModoLote(ModoLote modo) {
  // These two run in the process entry once the calendar is ready.
  if (modo == ModoLote::ExportarVentasE1 || modo == ModoLote::RevisarSeriales) {
    // Only these two modes let the program go on after the start, as their work is still to come.
    aplicacionOK_ = true;
    return;
  }
  // aplicacionOK_ stays false for these jobs: the program ends after them with the status just
  // stored.
  EjecutarTrabajoLote();
}

void Aplicacion::EstablecerArchivoAyuda() { archivoAyuda_ = kArchivoAyuda; }

void Aplicacion::RefrescarFondoModoShell() {
  // Called from several moments of the start, so it tests for itself that shell mode is on and
  // that the database object exists.
  if (EstadoAplicacion::modoShell() && bd_ && bd_->hayDB()) modoShell().RefrescarWallPaper(bd_->db());
}

// Tries to open the database until it is usable or the person gives up. Each pass ends in one of
// four ways: open with its tables, open without them, refused because of a restore, or not open at
// all. Whatever repairs the situation leads back to the top and is tested by a new opening, never
// assumed to have worked.
bool Aplicacion::AbrirBaseDeDatosInteractiva() {
  if (!bd_ || !bd_->hayDB()) return false;
  // Read once before the loop, so running the wizard below does not change what counts as a first
  // use.
  const bool usado = bd_->opciones().NumeroOpcion(eUtilizado) != 0;
  const QString producto = zel_->NombreProducto();
  for (;;) {
    // A connection that does not open is told by the checklist below, with
    // its test and the diagnostics; the opening itself shows nothing then.
    if (bd_->AbrirDB(false)) {
      if (clsSchemaCheck::EsquemaOK(bd_->db().Conexion(), false)) return true;
      // A database without this system's tables (an empty one on a new
      // server) would fail at the first table it reads: the person is
      // offered the wizard instead, which prepares it or picks another.
      const QString texto = CadenasDBCnxManager::TextoRecurso(63713) + QStringLiteral("\n\n") +
                            CadenasDBCnxManager::TextoRecurso(63714);
      if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, producto) != vb::Yes) return false;
      // Its result is not consulted: the next pass tries whatever connection is configured by
      // then, and a cancelled wizard brings the same question again.
      MostrarAsistenteConexion();
      continue;
    }
    // The server answers but keeps the station out while another one
    // restores the database: the station waits for it, told so, and goes
    // on with the restored data; it is neither the server nor the network.
    if (RestauracionEnCurso::EsRechazo(bd_->db().UltimoError())) {
      // A restore must be recognised before the general failure below, which would send the person
      // looking for a server or network problem.
      if (esperarRestauracion(bd_->db(), producto)) continue;
      return false;
    }
    // A connection saved on this computer that does not open is a server
    // that does not answer (stopped, or out of reach) or refuses it: that is
    // told as such, with a test and the diagnostics, even before the
    // program was ever used here; the wizard is offered only when nothing
    // is configured.
    const bool configurada = !bd_->db().CadenaDeConexion().trimmed().isEmpty();
    // Two cases lead to the server notice: the program was used before, or a connection string is
    // saved. A new computer with a saved string gets the notice; only one with neither gets the
    // wizard.
    if (usado || configurada) {
      // A test that connects (the server was only late, the network is
      // back) goes on to the login; every other answer ends the start.
      if (actualizacion().AvisarSinAccesoServidor(bd_->db().CadenaDeConexion())) continue;
      return false;
    }
    const QString texto = Core::CargarTextoRecurso(35561, producto) + QStringLiteral("\n\n") +
                          Core::CargarTextoRecurso(35562, producto);
    // Closing this question with anything but Yes ends the start, after one more box with the way
    // back.
    if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, producto) != vb::Yes) {
      // The person is told the way back, so that a No is not a dead end.
      ServicioMensajes::MsgBox(TextoVolverAConfigurar(producto), vb::OKOnly | vb::Information, producto);
      return false;
    }
    MostrarAsistenteConexion();
  }
}

QString Aplicacion::TextoVolverAConfigurar(const QString& producto) {
  return QStringLiteral("No se configuró el acceso a los datos. Cuando desee hacerlo, vuelva a abrir %1 y responda "
                        "«Sí» a la pregunta «¿Desea configurar el acceso a los datos?»; el asistente le guiará para "
                        "crear la base de datos de este equipo o conectarse al servidor de la tienda.")
      .arg(producto);
}

bool Aplicacion::MostrarAsistenteConexion() {
  // A supplied function replaces the wizard entirely, and then no connection manager is created.
  if (dep_.mostrarAsistenteConexion) return dep_.mostrarAsistenteConexion();
  clsZelDBCnxManager asistente;
  asistente.DatosCompania(zel_->NombreCompania(), zel_->NombreProducto(), false);
  return asistente.FormMostrarAsistente();
}

bool Aplicacion::AbrirBaseDeDatosDesatendida() {
  // One attempt only: nobody is there to retry, run the wizard or wait for a restore.
  const bool abierta = bd_->AbrirDB(false);
  if (abierta && clsSchemaCheck::EsquemaOK(bd_->db().Conexion(), false)) return true;
  const QString trabajo = LineaComandos::actual().interruptor();
  // Its own status lets a scheduler tell a missing database from a job that ran and failed.
  codigoSalida_ = kSalidaSinBaseDeDatos;
  // Both failures share the status but not the text: a database that opened without its tables
  // calls for a different remedy from one that did not open.
  const QString motivo = abierta ? QStringLiteral("la base de datos de %1 no tiene sus tablas; la ejecución \"%2\" "
                                                  "no se realizó.")
                                 : QStringLiteral("No se pudo abrir la base de datos de %1 para la ejecución \"%2\"; "
                                                  "el trabajo no se realizó.");
  avisarFalloLote(QString(motivo).replace(QStringLiteral("%1"), zel_->NombreProducto())
                      .replace(QStringLiteral("%2"), trabajo),
                  kSalidaSinBaseDeDatos);
  return false;
}

qint32 Aplicacion::TareaDBPendiente() {
  if (!bd_ || !bd_->hayDB()) return -1;
  const qint32 tarea = TareasDB::TareaPendiente(bd_->db());
  // Zero and negative numbers all become -1, so the caller's test for 0 or more is met only by a
  // real task: 3 stays 3, 0 becomes -1.
  return tarea > 0 ? tarea : -1;
}

bool Aplicacion::OtraCopiaEnEjecucion() const {
  if (dep_.otraCopiaEnEjecucion) return dep_.otraCopiaEnEjecucion();
  const auto dueno = BloqueoSistema::dueno(MuteX::NombresMutex(QString()).local);
  // The lock may be held by this very process, so an owner counts as another copy only when its
  // process number differs.
  return dueno && dueno->pid != QCoreApplication::applicationPid();
}

// Answers whether the session may go on: true when no task is pending or when the task window
// reports success. A refusal, another running copy or a cancelled question gives false, and
// DecidirSesion then selects no company.
bool Aplicacion::ProcesarTareasDBPendientes(bool porCOM) {
  bool resultado = true;
  const qint32 tarea = TareaDBPendiente();
  if (tarea >= 0) {
    // Assumes failure from the start; of the branches below, only the task window can change it.
    resultado = false;
    const QString producto = zel_->NombreProducto();
    if (porCOM) {
      ServicioMensajes::MsgBox(QStringLiteral("Velmora necesita iniciarse independientemente para realizar unas "
                                              "tareas de mantenimiento de la Base de Datos"),
                               vb::OKOnly | vb::Exclamation, QStringLiteral("Velmora actualmente no disponible"));
    } else if (OtraCopiaEnEjecucion()) {
      ServicioMensajes::MsgBox(QStringLiteral("Favor ejecute esta aplicación sólo una vez"),
                               vb::OKOnly | vb::Exclamation, producto);
    } else if (ServicioMensajes::MsgBox(
                   QStringLiteral("Si este equipo es el SERVIDOR haga clic en ACEPTAR\n\nSi este equipo NO ES EL "
                                  "SERVIDOR haga clic en CANCELAR y ejecute el Programa desde el servidor."),
                   vb::OKCancel | vb::DefaultButton2 | vb::Exclamation,
                   producto + QStringLiteral(": IMPORTANTE: Favor lea con atención.")) == vb::OK) {
      // Reached only after an explicit OK, since Cancel is the preselected button: the maintenance
      // must be run from the server.
      resultado = ventanas().MostrarTareasDB(tarea, bd_->db(), *zel_);
    }
  }
  // Honoured whatever became of the task above.
  ReiniciarOpcionesSiCorresponde();
  return resultado;
}

void Aplicacion::ReiniciarOpcionesSiCorresponde() {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // A variable that cannot be read is no request, and the options stay as they are.
  if (!bd_->db().Get_Variable(kVariableReinicioOpciones, tipo, texto, largo)) return;
  const QString t = texto.trimmed();
  // The request stands only when the number is 0 and the text is blank or "0". A value of 1 in
  // either form means it was already attended to.
  if (largo != 0 || !(t.isEmpty() || t == QLatin1String("0"))) return;

  // The options object is released before its registry mark is reset and built anew afterwards, so
  // a reference to it must not be kept across this call.
  bd_->LiberarOpciones();
  anotar("-", "clsOpcionManager");
  zel_->Registro_SetValor(QString(), QStringLiteral("Inicializado"), QStringLiteral("0"), eCadena,
                          HKEY_LOCAL_MACHINE);
  // Both forms say "done", whichever one the variable was written in.
  bd_->db().Set_Variable(kVariableReinicioOpciones, tipo, QStringLiteral("1"), 1);
  bd_->CrearOpciones();
  anotar("+", "clsOpcionManager");
}

void Aplicacion::DecidirSesion() {
  // Three ways to begin: a batch job takes a company without a login, the fiscal queue needs a
  // login and a right, and a normal start needs a login and finished database tasks. On any
  // refusal aplicacionOK_ keeps its false.
  const ModoLote modo = EstadoAplicacion::modoLote();
  if (modo != ModoLote::Ninguno) {
    if (Servicio<ServiciosCompania>()->SeleccionarCompaniaSesion(false)) {
      EjecutarModoLote(modo);
    } else {
      // The job never ran and stored no status of its own, so CodigoSalida gives that of a failed
      // start.
      avisarFalloLote(QStringLiteral("No se pudo elegir la compañía para la ejecución \"%1\"; el trabajo "
                                     "no se realizó.")
                          .arg(LineaComandos::actual().interruptor()),
                      CodigoSalida());
    }
  } else if (EstadoAplicacion::modoColaFiscal()) {
    // The queue prints for every station: only a user who holds the right
    // starts it, after a normal login.
    Servicio<ServiciosSeguridad>()->IniciarSesionUsuario();
    // Success of the login is read from the current user: a blank name means that nobody entered.
    // The right is asked only after that.
    if (!UsuarioActual::nombre().isEmpty() &&
        Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoColaFiscal, UsuarioActual::nombre(), QString(),
                                                         true, true))
      aplicacionOK_ = Servicio<ServiciosCompania>()->SeleccionarCompaniaSesion(false);
  } else {
    Servicio<ServiciosSeguridad>()->IniciarSesionUsuario();
    // Pending tasks are dealt with after the login and before a company is selected; without a
    // user they are not even looked for.
    if (!UsuarioActual::nombre().isEmpty() && ProcesarTareasDBPendientes(false))
      aplicacionOK_ = Servicio<ServiciosCompania>()->SeleccionarCompaniaSesion(false);
  }
}

bool Aplicacion::PrepararCalendario() { return bd_ && bd_->PrepararCalendario(); }

// ---------------------------------------------------------------- termination

void Aplicacion::Terminar() {
  // Releases the services in an order that respects their use: those that work on the database go
  // before it, the database before the options, and zel_ last. Each step tests its object, so a
  // start that broke off halfway is cleaned up with the same code.
  liberar(extensiones_, "clsExtensiones");
  liberar(sesion_, "Sesion");
  liberar(impuesto_, "clsImpuesto");
  if (bd_ && bd_->estacion()) {
    bd_->LiberarEstacion();
    anotar("-", "clsEstacionDeTrabajo");
  }
  if (monedas_) {
    // Whatever another part installed over it stays.
    RegistroServicios::RetirarSiEs<IDatosMonedas>(monedas_.get());
    // Dropped only after the registry has been asked to withdraw it, because the address
    // identifies the object there.
    monedas_.reset();
    anotar("-", "clsDatosMonedas");
  }
  if (bd_ && bd_->fts()) {
    bd_->LiberarFTS();
    anotar("-", "clsFTS");
  }
  liberar(sintaxis_, "clsSQLSyntaxEngine");
  liberar(vweb_, "clsVWEB");
  // The station, the full-text search and the SQL dialect have gone by now, so nothing created for
  // this database outlives it here.
  if (bd_ && bd_->hayDB()) {
    bd_->LiberarDB();
    anotar("-", "clsDB");
  }
  liberar(galeria_, "clsDrawableGaleria");
  liberar(visor_, "clsVisor");
  liberar(gaveta_, "clsGaveta");
  liberar(opos_, "clsDispositivosOPOS");
  if (bd_ && bd_->hayOpciones()) {
    bd_->LiberarOpciones();
    anotar("-", "clsOpcionManager");
  }
  // It was built on a reference to zel_ and must therefore disappear before it.
  bd_.reset();
  liberar(ayuda_, "HTMLHelp");
  // Closing the session needs zel_, so it is the last action before that object is released.
  if (zel_ && EstadoAplicacion::apagarAlSalir()) modoShell().TerminarSesion(*zel_);
  liberar(zel_, "clsZelVuzazir");
}

// ---------------------------------------------------------- published members

bool Aplicacion::ArchivarMI(const QVariantList&) { return true; }

::clsDB* Aplicacion::clsDB() const { return bd_ && bd_->hayDB() ? &bd_->db() : nullptr; }

::clsOpcionManager* Aplicacion::clsOpcionManager() const {
  // Null before the options are created and after they are released, so callers must test the
  // pointer.
  return bd_ && bd_->hayOpciones() ? &bd_->opciones() : nullptr;
}

::clsEstacionDeTrabajo* Aplicacion::clsEstacionDeTrabajo() const { return bd_ ? bd_->estacion() : nullptr; }

::clsFTS* Aplicacion::clsFTS() const { return bd_ ? bd_->fts() : nullptr; }

bool Aplicacion::tienePermiso(qint32 permiso, const QString& usuario, const QString& modulo, bool pedirCredenciales,
                              bool mostrarNegado, QString* autorizadoPor) {
  // An error during the check counts as a refusal, never as a permission.
  return atrapado(false, [&] {
    return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, usuario, modulo, pedirCredenciales, mostrarNegado,
                                                         autorizadoPor);
  });
}

// The separators and masks come from zel_ and are empty before the start and after Terminar.
QString Aplicacion::SepDecimal() const { return zel_ ? zel_->sSepDecimal : QString(); }
QString Aplicacion::SepMillar() const { return zel_ ? zel_->sSepMillar : QString(); }
QVariant Aplicacion::DefaultMascaraMoneda() const { return zel_ ? QVariant(zel_->sDefaultMascaraMoneda) : QVariant(); }
QVariant Aplicacion::DefaultMascaraMonedaExt() const {
  return zel_ ? QVariant(zel_->sDefaultMascaraMonedaExt) : QVariant();
}

typeDatosCompania Aplicacion::Compania() const {
  // Each call asks the service again, and a failure gives an empty record. A caller that needs
  // several fields should therefore take one copy, as Compania_Nombre does.
  return atrapado(typeDatosCompania{}, [] { return Servicio<ServiciosCompania>()->DatosCompania(); });
}

QString Aplicacion::Compania_Nombre() const {
  const typeDatosCompania c = Compania();
  // The branch is added only when it has a description: "Casa" with the branch "Norte" gives "Casa
  // (Norte)", without one just "Casa".
  if (c.SedeDescripcion.isEmpty()) return c.Descripcion;
  return c.Descripcion + QStringLiteral(" (") + c.SedeDescripcion + QStringLiteral(")");
}

QString Aplicacion::Compania_Inventario() const { return Compania().Inv; }
QString Aplicacion::Compania_NombreFiscal() const { return Compania().Descripcion; }
QString Aplicacion::Compania_Pais() const { return Compania().idPais; }
QString Aplicacion::Compania_Moneda() const { return Compania().idMoneda; }
QString Aplicacion::Compania_Direccion() const { return Compania().Direccion; }

QString Aplicacion::Compania_PieDocumento() const {
  const typeDatosCompania c = Compania();
  // Only the outer blanks are trimmed, so three empty lines give an empty text and not two spaces.
  return (c.PieDoc.L1 + QLatin1Char(' ') + c.PieDoc.L2 + QLatin1Char(' ') + c.PieDoc.L3).trimmed();
}

QString Aplicacion::Compania_RIF() const { return Compania().RIF; }
QString Aplicacion::Compania_Telefonos() const { return Compania().Telefonos; }
QString Aplicacion::Compania_Codigo() const { return Compania().idCompania; }
QString Aplicacion::Compania_Sede() const { return Compania().idCompaniaSede; }
QString Aplicacion::Compania_NombreComercial() const { return Compania().NombreComercial; }

std::unique_ptr<IInfoFiscalCliente> Aplicacion::Compania_InfoFiscal() {
  // The caller owns the returned object and must expect null when the service fails.
  return atrapado(std::unique_ptr<IInfoFiscalCliente>(),
                  [] { return Servicio<ServiciosClientes>()->InfoFiscalCliente(QString()); });
}

QString Aplicacion::Compania_Seleccionar(QString& codigoSede, bool& acepto, bool botonCancelar,
                                         bool soloDevolverCodigo) {
  // Cleared outside the guarded call, so an exception still leaves the answer as not accepted,
  // with an empty code.
  acepto = false;
  return atrapado(QString(), [&] {
    return Servicio<ServiciosCompania>()->SeleccionarCompania(acepto, botonCancelar, soloDevolverCodigo, QString(),
                                                           codigoSede);
  });
}

typeDatosCompania Aplicacion::Compania_Seleccionar2(bool& acepto, bool, bool) {
  acepto = false;
  return {};
}

bool Aplicacion::ttControl() const { return EstadoComandos::TeclaControl(); }

QVariant Aplicacion::AgregarMenuItem(const QString&, qint64, const QString&, const QString&, const QString&,
                                     const QVariant&, const QString&, bool, bool, bool, bool, const QString&,
                                     const QString&) {
  return {};
}

bool Aplicacion::Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString& anchosColumnas,
                                       QObject* origen, qint32* numeroRegistros, const QString& ordenClave,
                                       const QString& titulo) {
  return atrapado(false, [&] {
    // The chosen value and the number of records come back through the last two arguments; a false
    // may also mean that the window raised an error.
    return Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda({sql, anchosColumnas, origen, ordenClave, titulo},
                                                                    resultado, numeroRegistros);
  });
}

bool Aplicacion::MostrarFicha(qint32 ficha, QString& clave, bool registroUnico, bool permitirEditar,
                              bool permitirEliminar, bool permitirAgregar, bool devolverClave,
                              const QVariant& extra1, const QVariant& extra2, const QVariant& extra3,
                              bool fondoTransparente, QObject* padre, bool modoLigero) {
  return atrapado(false, [&] {
    // The many arguments are gathered into one request, where fields are set by name and a swapped
    // flag is easier to notice.
    PeticionFicha p;
    p.numero = ficha;
    p.clave = clave;
    p.registroUnico = registroUnico;
    p.permitirEditar = permitirEditar;
    p.permitirEliminar = permitirEliminar;
    p.permitirAgregar = permitirAgregar;
    p.extra1 = extra1;
    p.extra2 = extra2;
    p.extra3 = extra3;
    p.fondoTransparente = fondoTransparente;
    p.padre = padre;
    p.modoLigero = modoLigero;
    QString devuelta;
    // The null pointer tells the service that no key is wanted back; the key in the request only
    // says which record to open.
    const bool ok = Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, devolverClave ? &devuelta : nullptr);
    // clave changes only after a successful opening that was asked to return it; in every other
    // case the caller keeps the value passed in.
    if (ok && devolverClave) clave = devuelta;
    return ok;
  });
}

QString Aplicacion::Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString& clave, bool soloActivos,
                                                   const QVariant& extra1, const QVariant& extra2,
                                                   const QVariant& extra3, const QVariant& extra4) {
  return atrapado(QString(), [&] {
    return Servicio<ServiciosBusquedaFichas>()->CadenaBusquedaFicha(ficha, clave, soloActivos, kFiltroBusquedaEstandar,
                                                                 extra1, extra2, extra3, extra4);
  });
}

bool Aplicacion::Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& sqlLlenar,
                                         const QString& titulo, bool permitirBuscar, const QString& sqlBusqueda,
                                         bool permitirTodos, bool obligarEleccion) {
  return atrapado(false, [&] {
    return Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(
        {campoClave, sqlLlenar, titulo, permitirBuscar, sqlBusqueda, permitirTodos, obligarEleccion}, codigo);
  });
}

QString Aplicacion::vLoadResString(qint32 numero) const {
  return atrapado(QString(), [&] { return TablaCadenas::zelVuzazir().texto(numero); });
}

bool Aplicacion::ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo,
                                     bool& esLocal, bool buscarExtranjera, bool& esExtranjera) {
  return atrapado(false, [&] {
    // codigo, factor, simbolo and the two flags are passed by reference and may have been changed
    // even when the answer is false.
    return Servicio<ServiciosDinero>()->ObtenerFactorCambio(codigo, factor, buscarLocal, simbolo, esLocal,
                                                         buscarExtranjera, esExtranjera);
  });
}

bool Aplicacion::UbicarPrecio(PeticionPrecio& peticion) {
  ::clsDB* db = clsDB();
  // Both the database object and its dialect are required. The dialect is created only after a
  // successful opening, so prices cannot be asked for earlier. The inventory members below repeat
  // this test.
  if (!db || !sintaxis_) return false;
  return atrapado(false, [&] { return Servicio<ServiciosDinero>()->UbicarPrecio(peticion, *db, *sintaxis_); });
}

bool Aplicacion::ImpuestoActual(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota,
                                bool& predeterminado, bool avisarError, qint32& clase,
                                TasaImpuesto& desgloseAdicional,
                                QString& denominacionDesglose) {
  // The tax service is optional and exists only between its creation in iniciar and Terminar.
  if (!impuesto_) return false;
  return atrapado(false, [&] {
    return impuesto_->ValoresImpuesto(idImpuesto, siglas, alicuota, predeterminado, avisarError, clase,
                                      desgloseAdicional, denominacionDesglose);
  });
}

void Aplicacion::AbrirFichaCombo_String(QObject* formulario, QObject* combo, qint32 ficha, const QString& sqlLlenar,
                                        const QString& claveLlenar, bool registroUnico, bool permitirEditar,
                                        bool permitirEliminar, bool permitirAgregar, bool soloValidos,
                                        bool modoLigero, bool noPreguntar, const QString& sugerirCodigo,
                                        bool comboPuedeVacio, bool cerrarAlGuardar) {
  atrapado(0, [&] {
    Servicio<ServiciosBusquedaFichas>()->AbrirFichaCombo(
        {formulario, combo, ficha, sqlLlenar, claveLlenar, registroUnico, permitirEditar, permitirEliminar,
         permitirAgregar, soloValidos, modoLigero, noPreguntar, sugerirCodigo, comboPuedeVacio, cerrarAlGuardar});
    // atrapado needs a value to return, so a dummy 0 is given and ignored; an error here therefore
    // reaches the caller in no form.
    return 0;
  });
}

void Aplicacion::DatosUsuario(QString& usuario, QString& grupo, QString& vendedor) const {
  usuario = UsuarioActual::nombre();
  grupo.clear();
  vendedor = VendedorAsignado::codigo();
}

bool Aplicacion::Conector_VentanaVentasOficina(const QString& cliente) {
  return atrapado(false, [&] {
    // Opens the sales window with every editing right and the customer already filled in. No key
    // is set, and since no pointer is passed, none is returned.
    PeticionFicha p;
    p.numero = kFichaVentasOficina;
    p.permitirEditar = true;
    p.permitirEliminar = true;
    p.permitirAgregar = true;
    p.fondoTransparente = true;
    p.clientePrecargar = cliente;
    return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  });
}

bool Aplicacion::FuncionApp(const QString& nombre, const QVariantList&) {
  // Names are compared in lower case, so "RecalcularMinimos" and "recalcularminimos" call the same
  // routine. An unknown name gives false, just like a routine that failed.
  const QString n = nombre.toLower();
  // A routine that could not run is not reported as done.
  if (n == QLatin1String("refrescarsaldosreportesclientes"))
    return atrapado(false, [] { return Servicio<ServiciosCuentas>()->RefrescarSaldosCuentas(false, nullptr); });
  if (n == QLatin1String("recalcularminimos"))
    return atrapado(false, [] { return Servicio<ServiciosInventario>()->RecalcularMinimos(nullptr); });
  return false;
}

QString Aplicacion::SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return {};
  // An empty text stands for a missing database as well as for an error in the service; the caller
  // cannot tell them apart.
  return atrapado(QString(), [&] {
    return Servicio<ServiciosInventario>()->SolicitarCapa(item, inventario, unidad, *db, *sintaxis_);
  });
}

QString Aplicacion::UnidadPrincipalItem(const QString& item) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return {};
  return atrapado(QString(), [&] { return Servicio<ServiciosInventario>()->UnidadPrincipalItem(item, *db, *sintaxis_); });
}

bool Aplicacion::ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                               const QString& capa, const Monto& costoFinal,
                                               const typeCostoImportacion& costoImportacion, bool actualizarUnidad) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return false;
  // The service gets the database and dialect as references valid for this call; this class
  // remains their owner.
  return atrapado(false, [&] {
    return Servicio<ServiciosInventario>()->ActualizarCostoItemUnidadCapa(item, unidad, inventario, capa, costoFinal,
                                                                       costoImportacion, actualizarUnidad, *db,
                                                                       *sintaxis_);
  });
}

typeCostoImportacion Aplicacion::CostoImportacionVacio(const QString& moneda) {
  return atrapado(typeCostoImportacion{}, [&] { return Servicio<ServiciosDinero>()->CostoImportacionVacio(moneda); });
}

QDateTime Aplicacion::FechaActual(bool sincronizar) {
  // A failure gives an invalid date, not the clock of this computer, so callers must test
  // isValid() before using it.
  return atrapado(QDateTime(), [&] { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(sincronizar); });
}

QString Aplicacion::idWS() const {
  const ::clsEstacionDeTrabajo* e = clsEstacionDeTrabajo();
  // Empty until the station is created, which happens after the database has opened, and again
  // once Terminar has released it.
  return e ? e->idWS() : QString();
}

QString Aplicacion::NombreEquipo() const {
  const ::clsEstacionDeTrabajo* e = clsEstacionDeTrabajo();
  return e ? e->NombreEquipo() : QString();
}

bool Aplicacion::InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                                       const QString& unidad, const QString& inventario, const QString& capa,
                                       Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                                       qint32 tipoAjuste) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return false;
  return atrapado(false, [&] {
    // diferencia and idAjuste are filled in by the service, so they mean something only when the
    // answer is true.
    return Servicio<ServiciosInventario>()->InsertarAjusteSistema(item, deposito, cantidad, unidad, inventario, capa,
                                                               diferencia, motivo, idAjuste, costo, tipoAjuste, *db,
                                                               *sintaxis_);
  });
}

bool Aplicacion::CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                          const QString& capa, bool forzarCodigoBarra) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return false;
  return atrapado(false, [&] {
    return Servicio<ServiciosInventario>()->CompletarInfoItemInvCapa(item, inventario, unidad, capa, forzarCodigoBarra,
                                                                  *db, *sintaxis_);
  });
}

bool Aplicacion::RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem,
                                      QString& unidad, const QString& inventario, const QString& capa,
                                      Monto& cantidad) {
  ::clsDB* db = clsDB();
  if (!db || !sintaxis_) return false;
  // False covers both a negative answer and an exception, so tipoItem, unidad and cantidad should
  // be relied on only after a true.
  return atrapado(false, [&] {
    return Servicio<ServiciosInventario>()->RegistroExistenciaOK(item, deposito, tipoItem, unidad, inventario, capa,
                                                              cantidad, *db, *sintaxis_);
  });
}
