/*
 * Runs the client side of the web exchange: it holds the company, the server address and the
 * session token, builds requests from them and turns the answers into events, log lines and a
 * stored status. NuevaSolicitud copies that state into the one current request, ConsultarFuncion
 * sends it page by page, and a token in the answer comes back to the client and so reaches later
 * requests. A session goes through version check, login, work and close, in that order. Uploads,
 * reports and other exchanges run in helper objects built around the client for a single call.
 */
#include "intercambio/clsConexionVWEB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "ConfianzaCertificados.h"
#include "b2b/basB2B.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "intercambio/CanalSubidaLotesVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ClientePredataVWEB.h"
#include "intercambio/ContenidoLote.h"
#include "intercambio/EsperaConexionInternet.h"
#include "intercambio/IntercambiosVWEB.h"
#include "intercambio/MascaraSecretos.h"
#include "intercambio/PredataActividadPunto.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/ReportesVWEB.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SolicitudPredataVWEB.h"
#include "intercambio/SubidaLotes.h"
#include "intercambio/TransmisionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "log/clsFileLog.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// Fixed Spanish words for the log, whatever the system's language.
QString textoLogico(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

// Shared by both successful endings of IniciarSesionOK, the full one and the one for homologation.
const QString kSesionIniciada = QStringLiteral("Sesión iniciada con éxito en servidor VelmoraWeb");
}  // namespace

// The order counts: the log must exist before EstablecerCompaniaVWEB, whose event is written to
// it, and the processor must be in place before the first NuevaSolicitud hands it to a request.
// Signals sent from here reach no outside listener, since nobody can have connected to the client
// yet.
clsConexionVWEB::clsConexionVWEB(clsDB& db, const ContextoConexionVWEB& contexto, QObject* parent)
    : QObject(parent), db_(db), contexto_(contexto), log_(std::make_unique<clsFileLog>()) {
  if (contexto_.archivoLog.isEmpty())
    log_->EstablecerNombreArchivoDestinoEnMisDocumentos(QStringLiteral("VelmoraCloud_Log.txt"));
  else
    log_->setArchivoDestino(contexto_.archivoLog);
  // A desktop without its documents folder yet still keeps the log.
  QDir().mkpath(QFileInfo(log_->ArchivoDestino()).absolutePath());
  {
    clsZelVuzazir zel;
    // The present address and port go in as starting values, and what they hold after the call is
    // kept.
    QString s = servidor_;
    qint32 p = puerto_;
    basB2B::ObtenerServidorB2B(db_, zel, s, p);
    servidor_ = s;
    puerto_ = p;
  }
  EstablecerCompaniaVWEB(contexto_.compania, contexto_.sede, contexto_.inventario);
  {
    qint32 tipo = 0;
    qint32 largo = 0;
    QString texto;
    // The version is the variable's numeric output; its text is not used. When the variable cannot
    // be read, dbVersion_ keeps the value it had.
    if (db_.Get_Variable(QStringLiteral("DBVERSION"), tipo, texto, largo)) dbVersion_ = largo;
  }
  MostrarVentanas = false;
  // The transmission mark is taken when a transmission starts
  // (ComprobarOtrasTransmisiones), not here: a client that only waits never
  // keeps another one from transmitting.
  reserva_ = std::make_unique<ReservaTransmisionVWEB>(contexto_.modoDesarrollo);
  auto propio = std::make_unique<ProcesadorRespuestaCliente>(db_, contexto_);
  // Runs for each SincronizacionXML the client's own processor prepares: it gets the client's
  // cancel flag and passes its signals on through the client, so a listener on the client follows
  // an answer without knowing its object. The function captures this, which holds because the
  // client owns the processor. A processor given through EstablecerProcesador does not get this
  // wiring here.
  propio->EstablecerAlPreparar([this](SincronizacionXML& x) {
    x.Cancelacion = [this] { return cancelado_.load(); };
    connect(&x, &SincronizacionXML::EstadoDescargaCambiado, this, &clsConexionVWEB::EstadoDescargaCambiado);
    connect(&x, &SincronizacionXML::PorcentajeDescargadoCambiado, this,
            &clsConexionVWEB::PorcentajeDescargadoCambiado);
    connect(&x, &SincronizacionXML::LineaProcesoAgregada, this, &clsConexionVWEB::LineaProcesoAgregada);
    connect(&x, &SincronizacionXML::ProgresoCambiado, this, &clsConexionVWEB::ProgresoCambiado);
    connect(&x, &SincronizacionXML::RespuestaFinalizada, this, &clsConexionVWEB::RespuestaFinalizada);
  });
  procesadorPropio_ = std::move(propio);
  // A plain pointer to the processor in use: the client's own one or one from outside, which the
  // client does not own and which must therefore outlive its use here.
  procesador_ = procesadorPropio_.get();
}

// Null goes back to the client's own processor. The current request is switched too, as it
// received its processor when it was built and would otherwise go on with the old one.
void clsConexionVWEB::EstablecerProcesador(ProcesadorRespuestaVWEB* p) {
  procesador_ = p ? p : procesadorPropio_.get();
  if (actual_) actual_->EstablecerProcesador(procesador_);
}

// The last request's trace is saved before the request goes, then the mark is released so that
// another transmission on the computer can start. The log is written last and so must still exist
// at that point.
clsConexionVWEB::~clsConexionVWEB() {
  if (actual_) AgregarUC(actual_->UC());
  actual_.reset();
  LiberarTransmision();
  log_->Escribir();
}

// Takes effect for requests built from now on, since NuevaSolicitud copies the address; the
// trimmed value is also stored in the database settings at once.
void clsConexionVWEB::setServidor(const QString& valor) {
  servidor_ = valor.trimmed();
  basB2B::EstablecerServidorB2B(db_, servidor_);
}

void clsConexionVWEB::setPuerto(qint32 valor) {
  puerto_ = valor;
  basB2B::EstablecerPuertoB2B(db_, puerto_);
}

// An empty address and "localhost" in any case both mean that no exchange has been set up; for
// example "LocalHost" gives false. The port plays no part.
bool clsConexionVWEB::ConexionConfigurada() const {
  return !servidor_.isEmpty() && servidor_.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0;
}

// Only changes the client's own state: a request already built keeps the company it was given, so
// this must come before NuevaSolicitud. The token is left as it is, and the mark for master data
// already sent is cleared, because it belongs to the previous company.
void clsConexionVWEB::EstablecerCompaniaVWEB(const QString& idCompania, const QString& idSede,
                                            const QString& idInventario) {
  maestrosEnviados_ = false;
  compania_ = idCompania;
  sede_ = idSede;
  inventario_ = idInventario;
  descripcion_.clear();
  clsRecordset rs;
  // A missing company or a failed query shows the user nothing and leaves the description empty;
  // the company is set all the same.
  if (db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Companias WHERE idCompania = ?"), {idCompania},
                       {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof()) {
    // The description is stored encrypted. The exito flag is not consulted, so the text is
    // whatever Decrypt returns.
    QString cifrada = rs.Valor(0).toString();
    bool exito = false;
    descripcion_ = clsEncriptor().Decrypt(cifrada, exito);
  }
  NotificarEvento(QStringLiteral("Establecer Compañia:  ") + idCompania + QLatin1Char(':') + idSede +
                  QLatin1Char(' ') + descripcion_);
  emit CompaniaCambiada(idCompania, idSede);
}

// Goes two ways: to the listeners as it is, and to the log with a prefix and with the token masked
// by AgregarUC.
void clsConexionVWEB::NotificarEvento(const QString& texto) {
  emit NuevoEventoString(texto);
  AgregarUC(QStringLiteral("Evento: ") + texto);
}

void clsConexionVWEB::AgregarUC(const QString& texto) {
  // The log reaches the disk line by line: a transmission cut off leaves
  // every step it took on record. Tokens and keys never reach it.
  MascaraSecretos mascara;
  // The token is read at each call, so the mask follows the session's current token.
  mascara.Agregar(token_);
  log_->AgregarLog(mascara.Aplicar(texto));
  log_->Escribir();
}

void clsConexionVWEB::NotificarFecha(const QDate& dia) { emit FechaCambiada(dia); }

// Without step mode each step is approved at once. With it, "No" is the default button, so
// pressing Enter by habit skips the step.
bool clsConexionVWEB::ConfirmarPaso(const QString& paso) {
  if (!modoPaso_) return true;
  return ServicioMensajes::MsgBox(QStringLiteral("¿") + paso + QLatin1Char('?'),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  contexto_.producto) == vb::Yes;
}

void clsConexionVWEB::CederControl() {
  // Without an application object there is no event loop to serve.
  if (QCoreApplication::instance() == nullptr) return;
  // Only this thread's own events: a client on a worker thread never runs
  // the windows' loop from there.
  if (QThread::currentThread() != QCoreApplication::instance()->thread() || formPadre_)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QDateTime clsConexionVWEB::FechaHoraServidor() const { return ServiciosMantenimiento::FechaHoraServidor(db_); }

// Builds the next request and returns a reference to it. There is one current request at a time:
// the reference dies at the next call, which may come from a helper such as VaciarRespuesta, so a
// caller must read what it needs from the request before that.
clsConexionVWEBXML& clsConexionVWEB::NuevaSolicitud(clsRenglonESInventario* renglones) {
  if (actual_) {
    // The old request's trace goes to the log first, because it is lost with the object.
    AgregarUC(actual_->UC());
    // Cut before the destruction, so that nothing the old request emits while it goes reaches the
    // client.
    actual_->disconnect(this);
    actual_.reset();
  }
  actual_ = std::make_unique<clsConexionVWEBXML>();
  clsConexionVWEBXML& s = *actual_;
  connect(&s, &clsConexionVWEBXML::EstadoDescargaCambiado, this, &clsConexionVWEB::EstadoDescargaCambiado);
  connect(&s, &clsConexionVWEBXML::PorcentajeDescargadoCambiado, this,
          &clsConexionVWEB::PorcentajeDescargadoCambiado);
  // These are copies: a later change of company, token or server in the client does not reach this
  // request.
  s.CompaniaVWEB = compania_;
  s.SedeVWEB = sede_;
  s.InventarioVWEB = inventario_;
  s.CompaniaVWEBDescripcion = descripcion_;
  s.TokenSesion = token_;
  if (renglones) s.EstablecerRenglonES(renglones);
  s.MostrarTip = false;
  s.DBVersion = dbVersion_;
  s.MostrarVentanas = MostrarVentanas;
  s.DireccionConsulta = QStringLiteral("reportar/velmora.aspx");
  s.servidor = servidor_;
  s.Puerto = puerto_;
  s.InstanciaDB = contexto_.instanciaDB;
  s.CompaniaActual = contexto_.companiaActual;
  s.Major = contexto_.major;
  s.Minor = contexto_.minor;
  s.Revision = contexto_.revision;
  s.IVA = contexto_.iva;
  s.Producto = contexto_.producto;
  s.EstablecerProcesador(procesador_);
  return s;
}

// --- Posting and paging.

bool clsConexionVWEB::EsperarConexion() {
  // With windows shown there is no waiting and the result is true at once, so true does not prove
  // that a connection exists. Without windows the wait ends early when the client is cancelled,
  // and that is reported as no connection.
  NotificarEvento(QStringLiteral("Esperar por la conexión a Internet"));
  if (MostrarVentanas) return true;
  EsperaConexionInternet espera;
  espera.cancelada = [this] { return cancelado_.load(); };
  const bool ok = espera.Esperar(servidor_, puerto_, 5000, 8640);
  if (!ok)
    NotificarEvento(QStringLiteral("No se detectó una conexión a Internet activa en el equipo, favor verifique la "
                                   "conexión a Internet e intente de nuevo."));
  return ok;
}

// Sends a request the caller has already filled, after waiting for the connection. Unlike
// ConsultarFuncion it neither turns pages nor takes over the token nor interprets the status: the
// "more" outputs go back to the caller, who decides how to continue.
bool clsConexionVWEB::EnviarConsulta(clsConexionVWEBXML& solicitud, const QString& etiqueta, bool& HayMas,
                                     QDate& HayMasFecha, bool& HuboConexionInternet, QString& HayMasCodigo,
                                     qint32& ElementosRestantes) {
  // Tells whether the wait for the connection succeeded, not whether the query did: true together
  // with a false result means that the query was tried and failed.
  HuboConexionInternet = false;
  bool ok = false;
  if (EsperarConexion()) {
    AgregarUC(etiqueta + QStringLiteral(" : Enviando Consulta..."));
    HuboConexionInternet = true;
    QString respuesta;
    ok = solicitud.ProcesarConsulta(HayMas, HayMasFecha, respuesta, HayMasCodigo, ElementosRestantes);
    // Kept apart from ok, so that a service that answered with a refusal can be told from one that
    // gave no answer at all.
    sinRespuesta_ = respuesta.isEmpty();
    if (ok) ++resumen_.respuestas;
  } else {
    sinRespuesta_ = true;
    AgregarUC(etiqueta + QStringLiteral(" : Error al esperar conexion a Internet"));
  }
  AgregarUC(solicitud.UC());
  const QString error = solicitud.MensajesError();
  if (!error.isEmpty()) {
    AgregarUC(QStringLiteral("Mensaje error del servidor: ") + error);
    if (MostrarVentanas && MostrarMensajesErrorVentanas)
      ServicioMensajes::MsgBox(QStringLiteral("El servicio VelmoraCloud devolvió la siguiente respuesta:\n\n") + error,
                               vb::Exclamation, QStringLiteral("Conexión al Servidor VelmoraCloud finalizada"));
  }
  // Cleared even when nothing was shown, so that sending the same request again does not report
  // the old messages a second time.
  solicitud.LimpiarMensajesError();
  return ok;
}

// Sends a function with no data of its own and takes the answer's token, status and update order
// into the client. With VaciarTrasPagina it sends the pending responses after each page and asks
// again while the service says there is more; without it one page is enough. Cancelled before the
// first page it gives false; cancelled after a good page it keeps true.
bool clsConexionVWEB::ConsultarFuncion(const QString& funcion, bool VaciarTrasPagina, bool& ActualizacionOrdenada,
                                       const QString& mensaje) {
  if (!mensaje.isEmpty()) NotificarEvento(mensaje);
  bool ok = false;
  bool hayMas = true;
  // The first page asks for the server's current date rather than this computer's.
  QDate fecha = FechaHoraServidor().date();
  // A service that keeps saying "more" cannot hold the client for ever.
  constexpr int kPaginasMax = 10000;
  for (int pagina = 0; hayMas && pagina < kPaginasMax && !cancelado_; ++pagina) {
    clsConexionVWEBXML& s = NuevaSolicitud();
    s.IniciarDocumento(funcion, fecha, -1, QString());
    QDate hayMasFecha;
    QString respuesta;
    QString codigo;
    qint32 restantes = 0;
    if (!s.ProcesarConsulta(hayMas, hayMasFecha, respuesta, codigo, restantes)) {
      ActualizacionOrdenada = s.ActualizacionOrdenada();
      // The status is interpreted on failure too. A status of "200" with a failed query leaves
      // ultimoError_ empty, which is how callers tell a refusal by the service from an HTTP
      // failure.
      InterpretarEstadoHTTP(respuesta);
      // A page that fails after good ones fails the call: the rest of what
      // the service had to say never arrived.
      ok = false;
      break;
    }
    // The next page starts at the date the service names: if a page for the 10th answers "more"
    // with the 7th, the next request asks for the 7th. Without a valid date the same one is asked
    // for again.
    if (hayMas && hayMasFecha.isValid()) fecha = hayMasFecha;
    // Read before the pending responses go: sending them replaces this
    // request.
    ActualizacionOrdenada = s.ActualizacionOrdenada();
    ok = true;
    ++resumen_.respuestas;
    // Taken before VaciarRespuesta, whose requests copy token_ and must carry the new session. An
    // answer without a token leaves the current one in place.
    if (!s.TokenSesion.isEmpty()) token_ = s.TokenSesion;
    InterpretarEstadoHTTP(respuesta);
    if (VaciarTrasPagina)
      VaciarRespuesta();
    else
      hayMas = false;
    CederControl();
  }
  if (actual_) AgregarUC(actual_->UC());
  AgregarUC(QStringLiteral("Consultar (") + funcion + QStringLiteral("): ") + textoLogico(ok));
  return ok;
}

// Leaves the raw status in ultimoEstado_ and a text for the user in ultimoError_, replacing those
// of the previous query. Empty means that no answer came, "200" leaves no error, and a status
// without a text of its own is shown as it is: "404" becomes "Error HTTP: 404". Callers rely on an
// empty ultimoError_ to know that the HTTP exchange itself went well.
void clsConexionVWEB::InterpretarEstadoHTTP(const QString& estado) {
  ultimoEstado_ = estado;
  ultimoError_.clear();
  const QString s = QStringLiteral("Servidor VelmoraWeb ") + servidor_ + QLatin1Char(':') + QString::number(puerto_);
  if (estado.isEmpty())
    ultimoError_ = QStringLiteral("Error HTTP: No se pudo realizar la conexión al servidor.");
  else if (estado == QLatin1String("200"))
    ultimoError_.clear();
  else if (estado == QLatin1String("500"))
    ultimoError_ = s + QStringLiteral(" reporta que actualmente tiene problemas para procesar las conexiones.");
  else if (estado == QLatin1String("503"))
    ultimoError_ =
        s + QStringLiteral(" reporta que actualmente se encuentra en mantenimiento. Favor intente mas tarde.");
  else if (estado == QLatin1String("409"))
    ultimoError_ = s + QStringLiteral(" reporta que ya se encuentra una sesión activa desde otro equipo. Favor "
                                      "espere a que termine esa sesión.");
  else if (estado == QLatin1String("403"))
    ultimoError_ = s + QStringLiteral(" reporta que esta base de datos NO está autorizada. Notifique al personal "
                                      "técnico para autorizar la misma.");
  else if (estado == QLatin1String("400"))
    ultimoError_ = s + QStringLiteral(" reporta que no puede procesar esta conexión porque la solicitud tiene "
                                      "errores de sintaxis.");
  else if (estado == clsConexionVWEBXML::EstadoCertificadoNoConfiable())
    ultimoError_ = QStringLiteral("Error HTTP: El ") + s + QStringLiteral(" presentó un certificado que no se aceptó. ") +
                   ConfianzaCertificados::TextoNoConfiable();
  else if (estado == clsConexionVWEBXML::EstadoHostNoResuelto())
    ultimoError_ = QStringLiteral("Error HTTP: No se pudo conectar al ") + s +
                   QStringLiteral(" verifique la conexión a Internet.");
  else
    ultimoError_ = QStringLiteral("Error HTTP: ") + estado;
  // Told here, so callers add their own message only when ultimoError_ is empty; otherwise the
  // user would read two.
  if (!ultimoError_.isEmpty()) NotificarEvento(ultimoError_);
}

// --- The session protocol.

bool clsConexionVWEB::ComprobarRequerimientos() {
  NotificarEvento(QStringLiteral("Comprobar requerimientos en el equipo"));
  // The XML services are part of the program on this platform (XML4OK is
  // always true): there is no component to install, so no refusal here.
  (void)XML4OK(true);
  NotificarEvento(QStringLiteral("Requerimientos del equipo comprobados"));
  return true;
}

// Takes the mark as well as testing it: after true this client holds it until LiberarTransmision,
// which ComunicarTodo, ActualizarMB and the destructor call.
bool clsConexionVWEB::ComprobarOtrasTransmisiones() {
  NotificarEvento(QStringLiteral("Comprobar si no se estan realizando otras transmisiones en este equipo"));
  if (reserva_->Tomar()) return true;
  NotificarEvento(QStringLiteral("Se encontraron otras transmisiones en ejecución. No se puede continuar"));
  if (MostrarVentanas)
    ServicioMensajes::MsgBox(
        QStringLiteral("Favor espere a que termine la conexión que se ya encuentra activa e intente de nuevo"),
        vb::Exclamation, QStringLiteral("Conexion"));
  return false;
}

// The same taking of the mark without events or windows, for a caller that reports the refusal in
// its own way.
bool clsConexionVWEB::ReservarTransmision() { return reserva_->Tomar(); }

void clsConexionVWEB::LiberarTransmision() {
  // The destructor also comes through here, so the pointer is tested first.
  if (reserva_) reserva_->Liberar();
}

bool clsConexionVWEB::TransmisionReservada() const { return reserva_ && reserva_->Obtenida(); }

// False has two meanings, told apart by the output: with ActualizacionOrdenada true the service
// ordered an update and the program must be restarted; with it false the check itself failed or
// was refused.
bool clsConexionVWEB::ChequearVersionOK(bool& ActualizacionOrdenada) {
  ActualizacionOrdenada = false;
  const QString& producto = contexto_.producto;
  NotificarEvento(QStringLiteral("Chequeando si la versión de ") + producto + QStringLiteral(" está actualizada"));
  const bool ok = ConsultarFuncion(QStringLiteral("ChequearVersion"), false, ActualizacionOrdenada);
  if (!ok && ActualizacionOrdenada)
    NotificarEvento(QStringLiteral("La transmisión se ha interrumpido porque se descargó una versión mas reciente de ") +
                    producto + QStringLiteral(". Favor reinicie ") + producto +
                    QStringLiteral(" en todos los equipos comenzando por el servidor para aplicar la actualización. "
                                   "Luego reintente el proceso de transmisión."));
  return ok;
}

// Opens the session and, unless it is for homologation, loads what the point may do. Success needs
// three things in turn: an accepted query, a token together with the point's attributes, and
// capabilities read from the database. Mensaje stays empty when an HTTP failure has already been
// told through ultimoError_.
bool clsConexionVWEB::IniciarSesionOK(bool MostrarMensajeError, QString& Mensaje, QString& Sumario,
                                      bool ParaHomologar) {
  (void)MostrarMensajeError;
  Mensaje.clear();
  Sumario.clear();
  NotificarEvento(QStringLiteral("Iniciando Sesión en servidor VelmoraWeb"));
  bool actualizacion = false;
  if (!ConsultarFuncion(QStringLiteral("IniciarSesion"), false, actualizacion)) {
    // The service answered and refused; an HTTP failure has told its own
    // text already.
    if (ultimoError_.isEmpty()) {
      Mensaje = QStringLiteral("No se pudo iniciar sesión en VelmoraWeb, posiblemente ya hay una sesión activa desde "
                               "otro equipo. Favor espere unos minutos a que se libere la otra sesión e intente de "
                               "nuevo.");
      NotificarEvento(Mensaje);
    }
    return false;
  }
  // An answer without the session, or one that names a session but leaves
  // out the point's attributes, is not the service's login answer (another
  // server at that address, a proxy's page): nothing read from it can be
  // trusted, and the capabilities would all read NO without a word.
  const pugi::xml_node raiz = actual_ ? actual_->XMSalida().Raiz() : pugi::xml_node();
  // The attributes are required only when the answer has a root with a "Sesion" element and the
  // login is not for homologation; the token is required in both kinds of login.
  if (token_.isEmpty() || (!ParaHomologar && raiz && raiz.child("Sesion") && !raiz.child("AtributosPto"))) {
    Mensaje = QStringLiteral("El servidor ") + servidor_ + QLatin1Char(':') + QString::number(puerto_) +
              QStringLiteral(" respondió al inicio de sesión sin la sesión o sin los atributos del punto; compruebe "
                             "que la dirección configurada sea la del servicio VelmoraCloud");
    NotificarEvento(Mensaje);
    return false;
  }
  // A homologation login stops here: capacidades_ stays as it was and Sumario stays empty.
  if (ParaHomologar) {
    Mensaje = kSesionIniciada;
    NotificarEvento(Mensaje);
    return true;
  }
  // What this point may send and receive, as the login answer just left it;
  // a failed read leaves a new object that allows nothing.
  capacidades_ = std::make_unique<clsVWEBCapacidadesCliente>();
  bool encontrado = false;
  QString error;
  // A query that works but finds no row for the branch is treated like a failed one, because
  // without a row there are no permissions to apply.
  const bool leidas = capacidades_->Refrescar(db_, compania_, sede_, encontrado, &error) && encontrado;
  if (!leidas) {
    AgregarUC(QStringLiteral("No se pudieron leer las capacidades del punto ") + compania_ + QLatin1Char(':') + sede_ +
              (error.isEmpty() ? QString() : QStringLiteral(": ") + error));
    // The session the service opened is closed at once: nothing will use
    // it, and it would keep every other station of the point out.
    CerrarSesionOK();
    // Set after the session is closed, so that the last event the user sees is the cause and not
    // the closing.
    Mensaje = QStringLiteral("No se pudieron leer en la base de datos las capacidades de este punto. Se cerró la "
                             "sesión en VelmoraWeb.");
    NotificarEvento(Mensaje);
    return false;
  }
  Sumario = capacidades_->SumarioFriendly(compania_, sede_, inventario_);
  Mensaje = kSesionIniciada;
  NotificarEvento(Mensaje);
  return true;
}

// Goes through ConsultarFuncion like any other query, so it replaces ultimoEstado_ and
// ultimoError_: a caller that still needs the status of an earlier step must read it before
// closing.
bool clsConexionVWEB::CerrarSesionOK() {
  NotificarEvento(QStringLiteral("Cerrando Sesión en servidor VelmoraWeb"));
  bool actualizacion = false;
  const bool ok = ConsultarFuncion(QStringLiteral("CerrarSesion"), false, actualizacion);
  if (ok)
    NotificarEvento(QStringLiteral("Sesión Finiquitada"));
  else if (ultimoEstado_.isEmpty())
    // Nothing answered: waiting hours mends nothing; what to check does.
    NotificarEvento(QStringLiteral("No se pudo cerrar sesión porque el servidor ") + servidor_ + QLatin1Char(':') +
                    QString::number(puerto_) +
                    QStringLiteral(" no respondió; compruebe la dirección, el puerto y que el servicio esté en línea "
                                   "antes de transmitir de nuevo"));
  else
    NotificarEvento(QStringLiteral("No se pudo cerrar sesión, posiblemente deba esperar unas horas antes de "
                                   "conectar de nuevo a VelmoraWeb"));
  return ok;
}

// Needs an open session. On an HTTP failure Mensaje stays empty, since InterpretarEstadoHTTP has
// already given its text; the message about authorising the database again is for a refusal by the
// service.
bool clsConexionVWEB::ReportarHomologacionRealizadaOK(bool MostrarMensajeError, QString& Mensaje, QString& Sumario) {
  (void)MostrarMensajeError;
  Mensaje.clear();
  Sumario.clear();
  NotificarEvento(QStringLiteral("Reportar Homologación al Servidor VelmoraWeb"));
  bool actualizacion = false;
  const bool ok = ConsultarFuncion(QStringLiteral("ReportarHomologacion"), false, actualizacion);
  if (ok)
    Mensaje = QStringLiteral("Homologación reportada con éxito");
  else if (ultimoError_.isEmpty())
    Mensaje = QStringLiteral("No se pudo reportar la homologación realizada. Es necesario autorizar nuevamente esta "
                             "base de datos en el servidor VelmoraWeb");
  if (!Mensaje.isEmpty()) NotificarEvento(Mensaje);
  return ok;
}

// The version comes before the login, so a program that the service wants updated never opens a
// session. True leaves a session open that the caller must end with CerrarSesionOK.
bool clsConexionVWEB::PrepararSesion(bool MostrarMensajeError) {
  if (!ComprobarRequerimientos()) return false;
  bool actualizacion = false;
  if (!ChequearVersionOK(actualizacion)) return false;
  QString mensaje, sumario;
  return IniciarSesionOK(MostrarMensajeError, mensaje, sumario, false);
}

// Goes through the same steps as a real session and closes what it opened. For homologation the
// result is that of the report; otherwise an opened session is enough. A failed close does not
// change the result in either case.
bool clsConexionVWEB::ProbarInicioSesion(bool Mostrar, bool DumpearXML, bool ParaHomologar) {
  (void)DumpearXML;
  MostrarVentanas = Mostrar;
  bool ok = false;
  bool actualizacion = false;
  QString mensaje, sumario;
  // Each step runs only if the one before it succeeded, and the separate flags later tell which
  // one failed.
  const bool requerimientos = ComprobarRequerimientos();
  const bool version = requerimientos && ChequearVersionOK(actualizacion);
  const bool sesion = version && IniciarSesionOK(false, mensaje, sumario, ParaHomologar);
  if (sesion) {
    if (ParaHomologar) {
      QString mensajeHomologacion, sumarioHomologacion;
      ok = ReportarHomologacionRealizadaOK(false, mensajeHomologacion, sumarioHomologacion);
      // Closed whether or not the report was accepted, so that the session does not stay open on
      // the service.
      CerrarSesionOK();
    } else {
      CerrarSesionOK();
      ok = true;
    }
  }
  QString texto;
  // The text follows the furthest step reached. Past the version check, the HTTP error counts
  // before the login's message. Before it come, in order, an ordered update, a refusal without an
  // HTTP error, an unaccepted certificate, and last the advice to check the connection.
  if (ok) {
    texto = mensaje + QStringLiteral("\n\n") + sumario;
  } else if (version) {
    texto = ultimoError_.isEmpty() ? mensaje : QStringLiteral("Hubo un error de conexión: \n\n") + ultimoError_;
  } else if (actualizacion) {
    texto = QStringLiteral("El servidor VelmoraWeb ordenó que Velmora descargara una actualización requerida. Favor "
                           "reinicie Velmora en todas las PC para que se aplique la actualización e intente de "
                           "nuevamente.");
  } else if (ultimoError_.isEmpty()) {
    texto = QStringLiteral("El servidor VelmoraWeb requiere que primero se actualice esta versión de Velmora. Favor "
                           "realice primero la actualización e intente de nuevo");
  } else if (ultimoEstado_ == clsConexionVWEBXML::EstadoCertificadoNoConfiable()) {
    // The network is not what failed.
    texto = ultimoError_;
  } else {
    texto = ultimoError_ + QStringLiteral("\n\nFavor compruebe la conexión a Internet y que el servidor VelmoraWeb ") +
            servidor_ + QLatin1Char(':') + QString::number(puerto_) + QStringLiteral(" esté en linea");
  }
  // For homologation no window appears here; the caller gets only the result, and the details go
  // out as events.
  if (!ParaHomologar)
    ServicioMensajes::MsgBox(texto, vb::Information, QStringLiteral("Prueba de Conexión al Servidor VelmoraWeb"));
  return ok;
}

// --- Upload lots.

bool clsConexionVWEB::SubirLotes() {
  // Joins the parts of one upload: SubidaLotes drives the lots through the channel and
  // ContenidoLote writes each one into its request. The functions below hold references to these
  // local objects, so the objects must be declared in this order and stay alive until SubirLotes
  // returns.
  CanalSubidaLotesVWEB canal(*this);
  // A lot's item blocks go into the lot's own request, never a day's.
  ClientePredataVWEB cliente(*this, nullptr);
  PredataActividadPunto predata(db_, cliente, compania_, sede_, inventario_);
  ContenidoLote contenido(
      db_,
      [this, &predata](DocumentoSolicitud& solicitud, const QString& idItem, const QString& capa) {
        // The item blocks go into the request the lot is written in, through
        // its duplicate memory.
        if (!actual_ || &actual_->Documento() != &solicitud) return false;
        SolicitudPredataVWEB s(*actual_);
        return predata.AgregarInformacionItem(s, idItem, capa, QStringLiteral("existencias"), QStringLiteral("Pto"));
      },
      [this](DocumentoSolicitud& solicitud) {
        // A source set in fuenteMaestros_ takes the place of the usual master data.
        return fuenteMaestros_ ? fuenteMaestros_(solicitud) : IntercambiosVWEB(*this).AgregarDatosMaestros(solicitud);
      },
      [this] { CederControl(); });
  SubidaLotes subida(db_, db_.Sintaxis(), canal, [&contenido](DocumentoSolicitud& solicitud, qint32 lote,
                                                              bool conMaestros) {
    return contenido.AgregarLote(solicitud, lote, conMaestros);
  });
  subida.EstablecerCompania(compania_, sede_);
  // Tells the upload whether this company's master data has already gone; EstablecerCompaniaVWEB
  // sets the mark back to false.
  subida.EstablecerDatosMaestrosEnviados(maestrosEnviados_);
  const bool ok = subida.SubirLotes();
  // Added up rather than assigned, so the summary covers every upload this client makes, for one
  // company or several. A single upload without connection leaves sinConexion true from then on.
  resumen_.lotes += subida.LotesEnviados();
  resumen_.documentos += subida.DocumentosEnviados();
  resumen_.sinConexion = resumen_.sinConexion || subida.SinConexion();
  return ok;
}

// Waits while still serving events, unless espera_ is set, which then does the whole wait and
// receives the milliseconds.
void clsConexionVWEB::Esperar(int ms) {
  if (espera_) {
    espera_(ms);
    return;
  }
  QElapsedTimer reloj;
  reloj.start();
  // Cancellation is seen at the next turn, so it ends the wait in about 50 ms plus the time the
  // events take. The wait goes in steps: 120 ms means turns at about 0, 50 and 100, and an end
  // near 150.
  while (!cancelado_ && reloj.elapsed() < ms) {
    CederControl();
    QThread::msleep(50);
  }
}

// --- The exchanges of their own classes.

// A transmission or a menu-board update lets the reservation go when it
// ends, however it ended.
bool clsConexionVWEB::ComunicarTodo(bool MostrarVentana, bool DumpearXML) {
  // The result is kept so that the mark is released after the transmission has ended and before
  // returning.
  const bool ok = TransmisionVWEB(*this).ComunicarTodo(MostrarVentana, DumpearXML);
  LiberarTransmision();
  return ok;
}
// Does not release the mark, unlike ComunicarTodo: one company's end is not the end of the
// transmission. A caller that uses it directly and took the mark must call LiberarTransmision or
// leave it to the destructor.
bool clsConexionVWEB::TransmitirCompania(bool MostrarVentana, bool DumpearXML) {
  return TransmisionVWEB(*this).TransmitirCompania(MostrarVentana, DumpearXML);
}
// In this call and those below, the helper lives for one call only, so whatever must last from one
// call to the next has to be kept in the client.
bool clsConexionVWEB::ReportarVentas() { return ReportesVWEB(*this).ReportarVentas(); }
bool clsConexionVWEB::ReportarInventario() { return ReportesVWEB(*this).ReportarInventario(); }
bool clsConexionVWEB::ReportarPredataVWEB() { return ReportesVWEB(*this).ReportarPredataVWEB(); }
bool clsConexionVWEB::TRProcesar_EnviarExistencia() { return ReportesVWEB(*this).TRProcesar_EnviarExistencia(); }
// ConsultarFuncion calls this after a page, and it replaces the current request; a reference from
// NuevaSolicitud is no longer valid afterwards.
bool clsConexionVWEB::VaciarRespuesta() { return ReportesVWEB(*this).VaciarRespuesta(); }
bool clsConexionVWEB::EnviarAlertas() { return ReportesVWEB(*this).EnviarAlertas(); }
// Releases the mark on success and on failure alike, because the update is a complete operation
// and not a step of a longer transmission.
bool clsConexionVWEB::ActualizarMB(bool& Actualizar) {
  const bool ok = IntercambiosVWEB(*this).ActualizarMB(Actualizar);
  LiberarTransmision();
  return ok;
}
void clsConexionVWEB::CargarCorteInventario(bool mMostrar) { IntercambiosVWEB(*this).CargarCorteInventario(mMostrar); }
bool clsConexionVWEB::Consultar_EntradaPedido(const QString& idPedido, clsRenglonESInventario* renglones,
                                              bool& HuboConexionInternet) {
  return IntercambiosVWEB(*this).Consultar_EntradaPedido(idPedido, renglones, HuboConexionInternet);
}
bool clsConexionVWEB::Consultar_EntradaVenta(qint32 TipoDoc, qint32 NumeroDocumento,
                                             clsRenglonESInventario* renglones, bool& HuboConexionInternet) {
  return IntercambiosVWEB(*this).Consultar_EntradaVenta(TipoDoc, NumeroDocumento, renglones, HuboConexionInternet);
}
bool clsConexionVWEB::Procesar_EnviarEntradaInventario(qint32 idEntrada, bool MostrarMensajeError) {
  return IntercambiosVWEB(*this).Procesar_EnviarEntradaInventario(idEntrada, MostrarMensajeError);
}
bool clsConexionVWEB::Consultar_RenombrarCodigos() { return IntercambiosVWEB(*this).Consultar_RenombrarCodigos(); }
void clsConexionVWEB::LimpiarMarcasDepartamentos() { IntercambiosVWEB(*this).LimpiarMarcasDepartamentos(); }
