#include "clsDB.h"

#include "mensajes/IMensajesConEspera.h"
#include "RestauracionEnCurso.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "archivos/FileTool.h"
#include "clsZelVuzazir.h"
#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "ErroresBaseDatos.h"
#include "EsperaSentencia.h"
#include "IBloqueoEntrada.h"
#include "IDestinoOpcionesConexion.h"
#include "IFuenteConexion.h"
#include "IPanelActividad.h"
#include "IRelojServidor.h"
#include "ITransferenciaBLOB.h"
#include "MarcasSQL.h"
#include "RestriccionesSQL.h"
#include "TransferenciaBLOB.h"
#include "clsSentenciaPreparada.h"
#include "entorno/EntornoVelmora.h"
#include "log/clsFileLog.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

namespace {
// Numbers the outermost transactions of every database object of the
// process (see clsDB::SerieTransaccion).
std::atomic<quint64> serieTransacciones{0};

std::atomic<int> g_contadorConexiones{0};
std::atomic<IFuenteConexion*> g_fuente{nullptr};
std::atomic<IDestinoOpcionesConexion*> g_destino{nullptr};
std::atomic<IRelojServidor*> g_reloj{nullptr};
std::atomic<IBloqueoEntrada*> g_bloqueo{nullptr};
std::atomic<bool> g_desatendido{false};
// Number of the connection definition last chosen; kept for whoever needs it.
std::atomic<int> g_punteroConexion{-1};
// A reconnection question is on the screen (of any database object).
std::atomic<bool> g_preguntaReconexion{false};
// Transactions open on the windows' thread, of any database object: no
// message waits for a person while one of them holds its locks.
std::atomic<int> g_transaccionesEnVentanas{0};

bool enHiloDeLaAplicacion() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread();
}

// A refusal for another station's locks that no message told: said on its
// own once the program is idle, outside any transaction.
void avisarRechazoPendiente(const QString& producto) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  if (g_transaccionesEnVentanas.load() > 0) {
    QTimer::singleShot(100, app, [producto] { avisarRechazoPendiente(producto); });
    return;
  }
  const QString texto = ErroresBaseDatos::TomarRechazoPorBloqueo();
  if (!texto.isEmpty()) ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, producto);
}

constexpr int kLogError = 1;
constexpr int kLogWarning = 2;

// A database that did not open for a reason the server did not name.
QString TextoNoSeAbrio(const QString& producto) {
  return QStringLiteral("No se pudo abrir la base de datos de %1. El detalle quedó en el registro del sistema.")
      .arg(producto);
}

// Input stays blocked only while the commit runs, whatever way it ends.
class BloqueoDuranteCommit {
 public:
  BloqueoDuranteCommit() : b_(g_bloqueo.load()) {
    if (b_) b_->Bloquear();
  }
  ~BloqueoDuranteCommit() {
    if (b_) b_->Desbloquear();
  }
  BloqueoDuranteCommit(const BloqueoDuranteCommit&) = delete;
  BloqueoDuranteCommit& operator=(const BloqueoDuranteCommit&) = delete;

 private:
  IBloqueoEntrada* b_;
};

int numeroError(const QSqlError& e) { return AperturaConexion::numeroError(e); }

QString textoError(const QSqlError& e) { return AperturaConexion::textoError(e); }

bool esMySQL(const QString& driver) {
  return driver == QLatin1String("QMYSQL") || driver == QLatin1String("QMARIADB");
}

}  // namespace

clsDB::clsDB() : nombreConexionQt_(QStringLiteral("velmora_clsDB_%1").arg(++g_contadorConexiones)) {
  // Wherever a message carries what the database said, the person reads
  // the shop's words for it.
  ErroresBaseDatos::InstalarEnMensajes();
  if (TrazaActivadaPorEntorno()) ActivarTraza(true);
  nombreClase_ = nombreProducto() + QStringLiteral(" - ") + TablaCadenas::zelVuzazir().texto(35001);
}

clsDB::~clsDB() {
  traza_.reset();
  cerrarConexion();
  const bool propia = db_.connectionName() == nombreConexionQt_;
  db_ = QSqlDatabase();
  if (propia) QSqlDatabase::removeDatabase(nombreConexionQt_);
}

clsZelVuzazir& clsDB::zel() const {
  if (!zel_) zel_ = std::make_unique<clsZelVuzazir>();
  return *zel_;
}

QString clsDB::nombreProducto() const { return zel().NombreProducto(); }

void clsDB::SintaxisSQL(enumSintaxisSQL v) {
  sintaxis_ = v;
  sintaxisMotor_.SintaxisSQL(v);
}

void clsDB::EstablecerFuenteConexionProceso(IFuenteConexion* fuente) { g_fuente = fuente; }
void clsDB::EstablecerDestinoOpcionesProceso(IDestinoOpcionesConexion* destino) { g_destino = destino; }
void clsDB::EstablecerRelojServidor(IRelojServidor* reloj) { g_reloj = reloj; }
void clsDB::EstablecerBloqueoEntrada(IBloqueoEntrada* bloqueo) { g_bloqueo = bloqueo; }
void clsDB::EstablecerModoDesatendidoConexion(bool v) { g_desatendido = v; }

bool clsDB::DetectarSintaxisSQL(const QString& driver, enumFormatoConexionOLEDB& formato,
                                enumSintaxisSQL& sintaxis) {
  if (driver == QLatin1String("QSQLITE")) {
    formato = efcQt_SQLite;
    sintaxis = esSQL_SQLite;
    return true;
  }
  if (esMySQL(driver)) {
    formato = efcQt_MySQL;
    sintaxis = esSQL_MySQL;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- connection

bool clsDB::EstaAbierta() const { return db_.isValid() && db_.isOpen(); }

void clsDB::cerrarConexion() {
  // The kept statements let go of the connection before it closes.
  for (auto& [texto, sentencia] : reutilizables_) sentencia->soltar();
  if (db_.isValid() && db_.isOpen()) db_.close();
  contarTransaccion(false);
  nivelTransaccion_ = 0;
  transaccionFallida_ = false;
  transaccionDeshecha_ = false;
  enlacePerdidoEnTransaccion_ = false;
}

bool clsDB::abrirConexion(QString* error) {
  QSqlError e;
  if (AperturaConexion::abrir(db_, nombreConexionQt_, cadena_, &e)) return true;
  anotarError(e);
  if (error) *error = textoError(e);
  return false;
}

void clsDB::Conexion(const QSqlDatabase& C) {
  for (auto& [texto, sentencia] : reutilizables_) sentencia->soltar();
  if (db_.connectionName() == nombreConexionQt_ && C.connectionName() != nombreConexionQt_) {
    cerrarConexion();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexionQt_);
  }
  db_ = C;
  contarTransaccion(false);
  nivelTransaccion_ = 0;
  transaccionFallida_ = false;
  enumFormatoConexionOLEDB f{};
  enumSintaxisSQL s = sintaxis_;
  if (DetectarSintaxisSQL(C.driverName(), f, s)) SintaxisSQL(s);
}

qint64 clsDB::IdSesionServidor() {
  if (sintaxis_ != esSQL_MySQL || !EstaAbierta()) return 0;
  QSqlQuery q(db_);
  if (q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next()) return q.value(0).toLongLong();
  return 0;
}

bool clsDB::AbrirDB(bool AvisarError, bool SinAsistente) {
  if (!SinAsistente) {
    IFuenteConexion* fuente = fuente_ ? fuente_ : g_fuente.load();
    if (fuente) {
      fuente->DatosCompania(zel().NombreCompania(), zel().NombreProducto(), false);
      QString nombre, cadena, catalogo;
      bool remota = false;
      int puntero = -1;
      fuente->ConexionActual(nombre, cadena, catalogo, remota, g_desatendido.load(), -1, puntero);
      cadena_ = cadena;
      rutaMDB_ = catalogo;
      optimizarConexionRemota_ = remota;
      g_punteroConexion = puntero;
    }
  }
  if (cadena_.trimmed().isEmpty()) return false;

  if (!SinAsistente) {
    // The connection string carries the password: it leaves here sealed.
    if (IDestinoOpcionesConexion* destino = destino_ ? destino_ : g_destino.load()) {
      destino->GuardarOpcionConexion(IDestinoOpcionesConexion::kOpcionCadenaConexion,
                                     cadena_);
      destino->GuardarOpcionConexion(IDestinoOpcionesConexion::kOpcionCatalogo,
                                     rutaMDB_);
    }
  }

  cerrarConexion();

  enumFormatoConexionOLEDB formato{};
  enumSintaxisSQL sintaxis = sintaxis_;
  const QString driver = CadenaConexion::leer(cadena_).proveedor().trimmed().toUpper();
  if (!DetectarSintaxisSQL(driver, formato, sintaxis) || !QSqlDatabase::isDriverAvailable(driver)) {
    QString texto = TablaCadenas::zelVuzazir().texto(15006);
    texto.replace(QStringLiteral("%1"), nombreProducto());
    ServicioMensajes::MsgBox(texto, vb::Exclamation, nombreClase_);
    return false;
  }
  SintaxisSQL(sintaxis);

  QString error;
  if (!abrirConexion(&error)) {
    // A server's refusal in words a person reads, naming the server, its
    // port and the database, never the password.
    const int numero = AperturaConexion::numeroError(ultimoError_);
    const QString explicado = AperturaConexion::explicarFallo(cadena_, numero, error);
    // The person reads the server's refusal as explained, or that the
    // database did not open; never the driver's own words, nor a number's
    // description that says nothing of the server. The driver's text goes
    // to the system log below.
    if (AvisarError) {
      const QString dicho = AperturaConexion::explicarFallo(cadena_, numero);
      ServicioMensajes::MsgBox(dicho.isEmpty() ? TextoNoSeAbrio(nombreProducto()) : dicho, vb::Exclamation,
                               nombreClase_);
    }
    if (!explicado.isEmpty()) error = explicado;
    zel().Eventos_RegistrarMensaje(kLogError, QStringLiteral("No se pudo conectar al servidor de Base de Datos SQL"
                                                             "\r\n\r\nDetalles Error: ") + error);
    return false;
  }

  if (!SinAsistente && sintaxis_ == esSQL_MySQL && !rutaMDB_.isEmpty() && rutaMDB_ != db_.databaseName()) {
    if (!AperturaConexion::cambiarCatalogo(db_, sintaxisMotor_, rutaMDB_)) return false;
  }

  if (!optimizarConexionRemota_) {
    if (IRelojServidor* reloj = g_reloj.load()) reloj->FechaHoraServidor(*this, true);
  }

  // The server version is read only from SQL Server, which this program no
  // longer connects to; VersionMayorSQL keeps its value.

  qint32 tipo = 0, largo = 0;
  QString texto;
  if (leerVariable(QStringLiteral("DBINTERM"), tipo, texto, largo, false)) {
    const QString p = nombreProducto();
    ServicioMensajes::MsgBox(QStringLiteral("La Base de Datos ") + p +
                                 QStringLiteral(" reporta que está en medio de una actualización.\r\n\r\n"
                                                "Favor espere a que la actualización se complete e intente de "
                                                "nuevo."),
                             vb::Exclamation,
                             QStringLiteral("Base de Datos ") + p +
                                 QStringLiteral(" no disponible temporalmente (#%1)").arg(largo));
    return false;
  }
  return true;
}

QString clsDB::RutaArchivoErrores() const {
  FileTool ft;
  return ft.Ruta_CalificarRuta(ft.RutaTemporal()) + nombreProducto() + QStringLiteral("_Errores_DB.txt");
}

void clsDB::MostrarErroresDB(qint32 vHWND) {
  if (!ultimoError_.isValid() || ultimoError_.type() == QSqlError::NoError) return;
  QString texto;
  texto += ultimoError_.driverText() + QStringLiteral(":\r\n") + ultimoError_.databaseText() +
           QStringLiteral("\r\nEstado SQL: ") + ultimoError_.nativeErrorCode() + QStringLiteral("\r\n\r\n");
  FileTool ft;
  const QString ruta = RutaArchivoErrores();
  if (ft.Archivo_EscribirString(texto, ruta, true, false, false, 409600, false) &&
      !ServicioMensajes::desatendido())
    zel().EjecutarArchivo(ruta, QString(), vHWND);
}

// ---------------------------------------------------------------- recovery

bool clsDB::esEnlacePerdido(const QSqlError& error) const {
  return AperturaConexion::esEnlacePerdido(db_, sintaxis_ == esSQL_MySQL, error);
}

void clsDB::anotarError(const QSqlError& error, const QString& sentencia) {
  ultimoError_ = error;
  serieUltimoError_ = serieTransaccion_;
  ErroresBaseDatos::Recordar(error, sintaxis_ == esSQL_MySQL, sentencia);
}

QString clsDB::TextoUltimoError() const {
  return ErroresBaseDatos::TextoParaUsuario(ultimoError_, sintaxis_ == esSQL_MySQL);
}

void clsDB::mostrarError(const QSqlError& error, const QString& fuente, const QString& sentencia) const {
  // The person reads the shop's words; the server's own text goes to the
  // system log, for whoever supports the installation.
  const ErrorPendiente e{numeroError(error), fuente,
                         ErroresBaseDatos::TextoParaUsuario(error, sintaxis_ == esSQL_MySQL, sentencia),
                         RestriccionesSQL::Texto(
                             RestriccionesSQL::Clasificar(error, sintaxis_ == esSQL_MySQL, sentencia)),
                         textoError(error)};
  // No box may wait for a person while a transaction holds its locks: the
  // first error is kept and shown once the outermost transaction has ended.
  if (nivelTransaccion_ > 0) {
    if (!errorPendiente_) errorPendiente_ = e;
    return;
  }
  mostrar(e);
}

void clsDB::mostrar(const ErrorPendiente& e) const {
  if (erroresSinMostrar_) return;
  ++erroresMostrados_;
  if (!e.restriccion.isEmpty()) {
    ServicioMensajes::MsgBox(e.restriccion, vb::OKOnly | vb::Exclamation, nombreProducto());
    return;
  }
  zel().Eventos_RegistrarMensaje(kLogError, QStringLiteral("Error de la base de datos (#%1): ").arg(e.numero) +
                                                e.textoServidor);
  ServicioMensajes::MsgBox(e.texto, vb::OKOnly | vb::Exclamation, e.fuente);
}

void clsDB::mostrarErrorPendiente() {
  if (nivelTransaccion_ > 0 || !errorPendiente_) return;
  const ErrorPendiente e = *errorPendiente_;
  errorPendiente_.reset();
  mostrar(e);
}

void clsDB::anunciarRechazoPorBloqueo() const {
  if (erroresSinMostrar_) return;
  ErroresBaseDatos::AnunciarRechazoPorBloqueo();
  if (!enHiloDeLaAplicacion()) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [producto = nombreProducto()] { avisarRechazoPendiente(producto); },
      Qt::QueuedConnection);
}

void clsDB::contarTransaccion(bool abierta) {
  if (abierta == transaccionEnVentanas_) return;
  if (abierta && !enHiloDeLaAplicacion()) return;
  transaccionEnVentanas_ = abierta;
  g_transaccionesEnVentanas += abierta ? 1 : -1;
}

void clsDB::alTerminarTransaccion(bool confirmada) {
  contarTransaccion(false);
  // An attempt the server undid and EjecutarTransaccion runs again is
  // nobody's business: only how the last one ends is told.
  if (!confirmada && repetirSiDeshecha_ && TransaccionRepetible()) {
    errorPendiente_.reset();
    rechazoPorBloqueo_ = false;
    return;
  }
  // Said by the kept error's own box when there is one, else by the
  // caller's next message.
  if (rechazoPorBloqueo_ && !confirmada) anunciarRechazoPorBloqueo();
  rechazoPorBloqueo_ = false;
  mostrarErrorPendiente();
}

clsDB::Resultado clsDB::trasError(const QSqlError& error, bool AvisarError, const QString& sentencia) {
  anotarError(error, sentencia);
  if (!esEnlacePerdido(error)) {
    if (nivelTransaccion_ > 0 && sintaxis_ == esSQL_MySQL) {
      // The server has already undone the whole transaction (deadlock) or
      // the statement waited for a lock in vain: either way the transaction
      // cannot be completed as the caller meant it.
      const int n = numeroError(error);
      if (n == 1213 || n == 1205) transaccionFallida_ = deshechaPorServidor_ = true;
      if (n == 1205) esperaAgotada_ = true;
    }
    // Another station or program held what the statement needed. Whatever
    // the caller says of its failure, the person learns why, and that
    // nothing was saved: a transaction's refusal once it has ended, a
    // lone statement's at once.
    if (ErroresBaseDatos::Clasificar(error, sintaxis_ == esSQL_MySQL, sentencia) ==
        ErroresBaseDatos::Clase::Ocupado) {
      if (nivelTransaccion_ > 0)
        rechazoPorBloqueo_ = true;
      else if (!AvisarError)
        anunciarRechazoPorBloqueo();
    }
    if (AvisarError) mostrarError(error, QStringLiteral("Error"), sentencia);
    return Resultado::Fallo;
  }
  if (nivelTransaccion_ > 0) {
    // What ran of the transaction died with the link; running the rest on a
    // new connection would write half of it.
    transaccionFallida_ = true;
    enlacePerdidoEnTransaccion_ = true;
    // The server undid it with the link: it may run again from the start
    // on a new connection.
    deshechaPorServidor_ = true;
    if (AvisarError) mostrarError(error, QStringLiteral("Error"));
    return Resultado::Fallo;
  }
  return Reconectar(AvisarError) ? Resultado::Repetir : Resultado::Fallo;
}

namespace {
// While the question about a lost server is shown: how often, and how long,
// the server's port is tried.
constexpr int kEsperaSondeoServidorMs = 3000;
constexpr int kEsperaSondeoConexionMs = 500;

// The server of a connection string takes a connection within a moment on
// its port; a socket of this computer is tried as it is. Nothing is sent.
bool servidorResponde(const QString& cadena) {
  const CadenaConexion c = CadenaConexion::leer(cadena);
  auto primero = [&c](std::initializer_list<const char*> claves) {
    for (const char* k : claves)
      if (const QString v = c.valor(QString::fromLatin1(k)).trimmed(); !v.isEmpty()) return v;
    return QString();
  };
  const QString socket = primero({"Socket", "Unix Socket"});
  if (!socket.isEmpty()) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    const QByteArray ruta = QFile::encodeName(socket);
    if (ruta.size() >= qsizetype(sizeof dir.sun_path)) {
      ::close(s);
      return false;
    }
    std::memcpy(dir.sun_path, ruta.constData(), size_t(ruta.size()));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0;
    ::close(s);
    return ok;
  }
  QString host = primero({"Server", "Host", "Data Source"});
  QString puerto = primero({"Port", "Puerto"});
  if (const qsizetype corte = host.lastIndexOf(u':'); corte > 0 && host.count(u':') == 1) {
    if (puerto.isEmpty()) puerto = host.mid(corte + 1);
    host = host.left(corte);
  }
  if (host.isEmpty()) host = QStringLiteral("localhost");
  if (puerto.isEmpty()) puerto = QStringLiteral("3306");
  addrinfo pista{};
  pista.ai_socktype = SOCK_STREAM;
  addrinfo* lista = nullptr;
  if (::getaddrinfo(host.toUtf8().constData(), puerto.toUtf8().constData(), &pista, &lista) != 0 || !lista) return false;
  bool ok = false;
  for (addrinfo* a = lista; a && !ok; a = a->ai_next) {
    const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (s < 0) continue;
    if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
      ok = true;
    } else if (errno == EINPROGRESS) {
      pollfd p{s, POLLOUT, 0};
      int error = 0;
      socklen_t largo = sizeof error;
      ok = ::poll(&p, 1, kEsperaSondeoConexionMs) == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &largo) == 0 &&
           error == 0;
    }
    ::close(s);
  }
  ::freeaddrinfo(lista);
  return ok;
}
}  // namespace

namespace {
// True once a connection to the database opens again: the restore that
// kept it out is over (or the server says why not, or why else it keeps
// the station out, told at the next try).
bool restauracionTerminada(const QString& cadena, const QString& motivo) {
  static std::atomic<int> n{0};
  const QString nombre = QStringLiteral("velmora_espera_restauracion_%1").arg(++n);
  bool abierta = false;
  {
    QSqlDatabase db;
    QSqlError e;
    abierta = AperturaConexion::abrir(db, nombre, cadena, &e) || !RestauracionEnCurso::EsRechazo(e) ||
              e.nativeErrorCode() != motivo;
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return abierta;
}
}  // namespace

bool clsDB::Reconectar(bool AvisarError) {
  cerrarConexion();
  int intentos = 0;
  for (;;) {
    if (abrirConexion(nullptr)) return true;
    ++intentos;
    if (intentos < kLimiteIntentosSilenciosos) continue;
    if (reconexionSinPreguntar_) return false;
    zel().Eventos_RegistrarMensaje(kLogWarning, QStringLiteral("Error de reconexión de base de datos") +
                                                    QStringLiteral(" (") + DescripcionConexion() + u')');
    // One question at a time: while another connection's question waits for
    // its answer (a timer or a second window met the same lost server), this
    // statement fails instead of stacking a second box over the first.
    if (g_preguntaReconexion.exchange(true)) return false;
    // The server answers but another station is restoring the database:
    // the station waits for the restore, told so, instead of for the
    // server.
    const bool restaurando = RestauracionEnCurso::EsRechazo(ultimoError_);
    const QString texto =
        restaurando ? AperturaConexion::textoError(ultimoError_) + QStringLiteral("\r\n\r\n") +
                          QStringLiteral("Este aviso se cierra solo cuando la restauración termine.")
                    : TablaCadenas::zelVuzazir().texto(37067) + QStringLiteral("\r\n\r\n") + DescripcionConexion() +
                          QStringLiteral("\r\n\r\n") + TablaCadenas::zelVuzazir().texto(37068);
    // A server that answers again closes the box by itself, as if the
    // person had pressed "Reintentar": an idle station gets its link back
    // without anybody at it.
    const CadenaConexion c = CadenaConexion::leer(cadena_);
    const bool servidor = c.proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) == 0;
    auto* conEspera = servidor ? dynamic_cast<IMensajesConEspera*>(&ServicioMensajes::actual()) : nullptr;
    const QString cadena = cadena_;
    const QString motivo = ultimoError_.nativeErrorCode();
    const std::function<bool()> cumplida = restaurando ? std::function<bool()>([cadena, motivo] { return restauracionTerminada(cadena, motivo); })
                                                       : std::function<bool()>([cadena] { return servidorResponde(cadena); });
    const int respuesta =
        conEspera ? conEspera->MsgBoxHasta(texto, (restaurando ? vb::Information : vb::Exclamation) | vb::RetryCancel,
                                           nombreProducto(), cumplida, kEsperaSondeoServidorMs, vb::Retry)
                  : ServicioMensajes::MsgBox(texto, vb::Exclamation | vb::RetryCancel, nombreProducto());
    g_preguntaReconexion = false;
    if (respuesta == vb::Retry) continue;
    zel().Eventos_RegistrarMensaje(kLogError,
                                   QStringLiteral("Error de reconexión de base de datos, el usuario deja de reintentar"));
    return false;
  }
}

QString clsDB::DescripcionConexion() const {
  const CadenaConexion c = CadenaConexion::leer(cadena_);
  if (c.proveedor().compare(QStringLiteral("QSQLITE"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Base de Datos: ") + c.valor(QStringLiteral("Data Source"));
  QString servidor = c.valor(QStringLiteral("Server"));
  if (servidor.isEmpty()) servidor = c.valor(QStringLiteral("Socket"));
  if (!c.valor(QStringLiteral("Port")).isEmpty() && !c.valor(QStringLiteral("Server")).isEmpty())
    servidor += u':' + c.valor(QStringLiteral("Port"));
  QString texto = QStringLiteral("Servidor: ") + (servidor.isEmpty() ? QStringLiteral("(local)") : servidor);
  const QString base = c.valor(QStringLiteral("Database"));
  if (!base.isEmpty()) texto += QStringLiteral(" - Base de Datos: ") + base;
  return texto;
}

bool clsDB::refusarEnTransaccionFallida(bool AvisarError) {
  if (nivelTransaccion_ == 0 || !transaccionFallida_) return false;
  ultimoError_ = QSqlError(QStringLiteral("La transacción ya falló y solo puede deshacerse."), {},
                           QSqlError::TransactionError);
  Q_UNUSED(AvisarError);
  return true;
}

// ---------------------------------------------------------------- trace

void clsDB::enEspera(const std::function<void()>& trabajo) const {
  // A refusal the thread met before is no longer what its next message is
  // about.
  ErroresBaseDatos::OtraSentencia();
  EsperaSentencia::Ejecutar(db_.connectionName(), sintaxis_ == esSQL_MySQL, trabajo);
}

bool clsDB::correr(QSqlQuery& q, const QString& sql, const QVariantList* parametros) const {
  ++sentenciasEnviadas_;
  if (!parametros) return q.exec(sql);
  if (!q.prepare(sql) || !MarcasSQL::Coinciden(q, MarcasSQL::Contar(sql, sintaxis_), parametros->size())) return false;
  asignarValores(q, *parametros);
  return q.exec();
}

QVariant clsDB::valorParaMotor(const QVariant& v) const {
  const int tipo = v.metaType().id();
  if (tipo == qMetaTypeId<Monto>()) return v.value<Monto>().toStringFijo();
  if (sintaxis_ == esSQL_SQLite && !v.isNull()) {
    if (tipo == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (tipo == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
  }
  return v;
}

namespace {

// The values a prepared query will bind, as the driver reads them when it
// runs. QSqlQuery::bindValue files each value under a placeholder name it
// formats anew (":0", ":1", ...) and looks up in a hash: a statement that
// writes a block of rows binds thousands of values a run, and that filing
// cost more than the engine's own work on them. The list is set here in one
// go; the drivers bind it by position.
struct ValoresDeConsulta : QSqlResult {
  static QVariantList& De(const QSqlQuery& q) {
    return (q.result()->*(&ValoresDeConsulta::boundValues))();
  }
};

}  // namespace

void clsDB::asignarValores(QSqlQuery& q, const QVariantList& valores) const {
  QVariantList& v = ValoresDeConsulta::De(q);
  v.resize(valores.size());
  for (qsizetype i = 0; i < valores.size(); ++i) v[i] = valorParaMotor(valores[i]);
}

bool clsDB::TrazaActivadaPorEntorno() { return qEnvironmentVariableIntValue("VELMORA_TRAZA_SQL") == 1; }

void clsDB::ActivarTraza(bool activa) {
  if (!activa) {
    traza_.reset();
    return;
  }
  if (traza_) return;
  EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDocumentos());
  traza_ = std::make_unique<clsFileLog>();
  traza_->setModoAppend(true);
  traza_->EstablecerNombreArchivoDestinoEnMisDocumentos(QStringLiteral("Velmora_DB_Log.txt"));
}

void clsDB::EscribirTraza() {
  if (traza_) traza_->Escribir();
}

void clsDB::registrarTraza(const QString& texto) {
  if (traza_) traza_->AgregarLog(texto, true);
}

void clsDB::actualizarPanel() {
  if (!panel_) return;
  panel_->MostrarActividad(comandosEnCurso_ > 0   ? QStringLiteral("BD")
                           : nivelTransaccion_ > 0 ? QStringLiteral("TRA")
                                                   : QString());
}

// ---------------------------------------------------------------- statements

bool clsDB::ejecutar(const QString& sql, const QVariantList* parametros, qint32* afectados, bool AvisarError,
                     const char* operacion) {
  if (afectados) *afectados = 0;
  if (refusarEnTransaccionFallida(AvisarError)) return false;
  for (int repeticion = 0;; ++repeticion) {
    QElapsedTimer reloj;
    if (traza_) reloj.start();
    ++comandosEnCurso_;
    actualizarPanel();
    QSqlQuery q(db_);
    bool ok = false;
    qint32 filas = 0;
    QVariant id;
    // What the statement changed is read where it ran, before anything
    // else reaches the connection.
    enEspera([&] {
      ok = correr(q, sql, parametros);
      if (!ok) return;
      filas = q.numRowsAffected();
      id = q.lastInsertId();
    });
    --comandosEnCurso_;
    actualizarPanel();
    if (ok) {
      if (afectados) *afectados = filas;
      if (id.isValid() && !id.isNull()) ultimoId_ = id.toLongLong();
      if (traza_)
        registrarTraza(QStringLiteral("%1:  O:-1 RA:%2 T:%3 -- %4")
                           .arg(QLatin1String(operacion))
                           .arg(filas)
                           .arg(reloj.elapsed())
                           .arg(sql));
      return true;
    }
    if (traza_)
      registrarTraza(QStringLiteral("ERROR %1:  O:-1 RA:0 %2").arg(QLatin1String(operacion), sql));
    const Resultado r = trasError(q.lastError(), AvisarError, sql);
    if (r != Resultado::Repetir || repeticion + 1 >= kLimiteRepeticionesSentencia) return false;
  }
}

bool clsDB::EjecutarSQL(const QString& vSQL, qint32* RegistrosAfectados, const OpcionesSQL& opciones) {
  return ejecutar(vSQL, nullptr, RegistrosAfectados, opciones.avisarError, "EjecutarSQL");
}

bool clsDB::EjecutarSQLParam(const QString& vSQL, qint32* RegistrosAfectados, const QVariantList& Parametros,
                             const OpcionesSQL& opciones) {
  return ejecutar(vSQL, Parametros.isEmpty() ? nullptr : &Parametros, RegistrosAfectados, opciones.avisarError,
                  "EjecutarSQLParam");
}

bool clsDB::abrirRsInterno(clsRecordset& rs, const QString& sql, const QVariantList* parametros,
                           const OpcionesRs& opciones) {
  rs.Close();
  if (refusarEnTransaccionFallida(opciones.avisarError)) return false;
  const bool puedeRetroceder = !opciones.soloAvance;
  for (int repeticion = 0;; ++repeticion) {
    QElapsedTimer reloj;
    if (traza_) reloj.start();
    ++comandosEnCurso_;
    actualizarPanel();
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    bool ok = false;
    enEspera([&] { ok = correr(q, sql, parametros); });
    if (ok) rs.cargar(q, this, puedeRetroceder);
    // A link lost while the rows came shows as an error after the last one.
    if (ok && q.lastError().type() != QSqlError::NoError) {
      ok = false;
      rs.Close();
    }
    --comandosEnCurso_;
    actualizarPanel();
    if (ok) {
      rs.inferirTabla(sql);
      if (traza_)
        registrarTraza(QStringLiteral("AbrirRs:%1 T:%2 -- %3")
                           .arg(opciones.soloAvance ? QStringLiteral(" solo avance") : QString(),
                                QString::number(reloj.elapsed()), sql));
      if (opciones.numeroRegistros && *opciones.numeroRegistros == 0) {
        // A set that only moves forward cannot count without reading it twice.
        *opciones.numeroRegistros = puedeRetroceder ? rs.RecordCount() : -1;
        registrarTraza(QStringLiteral("Numero Registros: %1").arg(*opciones.numeroRegistros));
      }
      return true;
    }
    const Resultado r = trasError(q.lastError(), opciones.avisarError, sql);
    if (r != Resultado::Repetir || repeticion + 1 >= kLimiteRepeticionesSentencia) return false;
  }
}

bool clsDB::AbrirRs(clsRecordset& rs, const QString& vOrigen, const OpcionesRs& opciones) {
  return abrirRsInterno(rs, vOrigen, nullptr, opciones);
}

bool clsDB::AbrirRsParam(clsRecordset& rs, const QString& vSQL, const QVariantList& Parametros,
                         const OpcionesRs& opciones) {
  return abrirRsInterno(rs, vSQL, &Parametros, opciones);
}

std::unique_ptr<clsSentenciaPreparada> clsDB::Preparar(const QString& vSQL, bool AvisarError) {
  return std::make_unique<clsSentenciaPreparada>(*this, vSQL, AvisarError);
}

clsSentenciaPreparada& clsDB::SentenciaReutilizable(const QString& vSQL) {
  auto& s = reutilizables_[vSQL];
  if (!s) s.reset(new clsSentenciaPreparada(*this, vSQL, clsSentenciaPreparada::AlPrimerUso{}));
  return *s;
}

clsSentenciaPreparada& clsDB::SentenciaReutilizableSilenciosa(const QString& vSQL) {
  // Kept apart from the statement of the same text that shows its errors.
  auto& s = reutilizables_[QStringLiteral("--\n") + vSQL];
  if (!s) s.reset(new clsSentenciaPreparada(*this, vSQL, clsSentenciaPreparada::AlPrimerUso{}, false));
  return *s;
}

bool clsDB::HayRegistrosSQL(const QString& vOrigen, bool* Exito) {
  clsRecordset rs;
  if (!AbrirRs(rs, vOrigen)) {
    if (Exito) *Exito = false;
    return false;
  }
  if (Exito) *Exito = true;
  return !(rs.Bof() && rs.Eof());
}

bool clsDB::vGetRows(clsRecordset& rs, QVector<QVector<QVariant>>& Matriz, const QStringList& Campos,
                     qint32 numeroRegistros) {
  Q_UNUSED(numeroRegistros);
  Matriz = rs.GetRows(Campos);
  return true;
}

// ---------------------------------------------------------------- transactions

bool clsDB::vBeginTrans() {
  ErroresBaseDatos::OtraSentencia();
  if (nivelTransaccion_ > 0) {
    if (transaccionFallida_) return false;
    ++nivelTransaccion_;
    actualizarPanel();
    return true;
  }
  // SQLite takes the write lock at the start: a deferred transaction that
  // has read cannot upgrade once another station wrote meanwhile (the busy
  // wait does not apply to that), so a posting would fail half way instead
  // of waiting its turn at the beginning.
  const bool sqlite = db_.driverName() == QLatin1String("QSQLITE");
  for (int repeticion = 0;; ++repeticion) {
    QSqlError e;
    if (sqlite) {
      QSqlQuery q(db_);
      if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) break;
      e = q.lastError();
    } else {
      if (db_.transaction()) break;
      e = db_.lastError();
    }
    anotarError(e);
    if (!esEnlacePerdido(e) || repeticion + 1 >= kLimiteRepeticionesSentencia || !Reconectar(false)) {
      // Another program holds the database file: nothing was begun.
      if (ErroresBaseDatos::Clasificar(e, sintaxis_ == esSQL_MySQL) == ErroresBaseDatos::Clase::Ocupado)
        anunciarRechazoPorBloqueo();
      return false;
    }
  }
  nivelTransaccion_ = 1;
  rechazoPorBloqueo_ = false;
  contarTransaccion(true);
  serieTransaccion_ = ++serieTransacciones;
  transaccionFallida_ = false;
  transaccionDeshecha_ = false;
  deshechaPorServidor_ = false;
  esperaAgotada_ = false;
  enlacePerdidoEnTransaccion_ = false;
  registrarTraza(QStringLiteral("BeginTrans"));
  actualizarPanel();
  return true;
}

bool clsDB::TransaccionRepetible() const {
  if (!TransaccionDeshechaPorServidor()) return false;
  // A lock waited for in vain is refused at once: another attempt would
  // only wait as long again behind the same holder, and the person was
  // promised an answer when the wait runs out.
  return !esperaAgotada_ && !(sintaxis_ == esSQL_MySQL && errorDeLaTransaccion() == 1205);
}

int clsDB::errorDeLaTransaccion() const {
  return serieUltimoError_ == serieTransaccion_ ? numeroError(ultimoError_) : 0;
}

bool clsDB::TransaccionDeshechaPorServidor() const {
  if (deshechaPorServidor_) return true;
  // A commit the server refused for the same reasons. The error of an
  // earlier attempt says nothing of this one, which may have failed for
  // its own reasons (a line another station's sale left short).
  if (sintaxis_ != esSQL_MySQL) return false;
  const int n = errorDeLaTransaccion();
  return n == 1213 || n == 1205;
}

namespace {
// Before a transaction the server undid is run again: a pause of random
// length that doubles with each attempt. Two stations that deadlocked each
// other and started again at once would meet at the same rows in the same
// order and deadlock again, until their attempts ran out.
void PausaAntesDeRepetir(int intento) {
  const int tope = 20 << std::min(intento - 1, 4);
  std::this_thread::sleep_for(std::chrono::milliseconds(tope / 4 + QRandomGenerator::global()->bounded(tope)));
}
}  // namespace

clsDB::FinTransaccion clsDB::EjecutarTransaccion(const std::function<bool()>& cuerpo, int intentos) {
  const bool anidada = nivelTransaccion_ > 0;
  for (int intento = 1;; ++intento) {
    if (intento > 1) PausaAntesDeRepetir(intento - 1);
    if (!vBeginTrans()) return FinTransaccion::NoIniciada;
    bool hecho = false;
    try {
      hecho = cuerpo();
    } catch (...) {
      // What the body wrote before it threw is undone, so the connection
      // is never left inside a transaction nobody will finish.
      vRollBackTrans();
      throw;
    }
    // An attempt the server undid is run again, but the last one.
    repetirSiDeshecha_ = !anidada && intento < intentos;
    if (!hecho) {
      const bool deshecha = !anidada && TransaccionRepetible();
      vRollBackTrans();
      repetirSiDeshecha_ = false;
      if (deshecha && intento < intentos) continue;
      return FinTransaccion::Fallida;
    }
    const bool confirmada = vCommitTrans(false);
    repetirSiDeshecha_ = false;
    if (confirmada) return FinTransaccion::Confirmada;
    // A failed outermost commit has already rolled back.
    if (nivelTransaccion_ > 0 && !anidada) vRollBackTrans();
    if (!anidada && TransaccionRepetible() && intento < intentos) continue;
    return FinTransaccion::NoConfirmada;
  }
}

bool clsDB::vCommitTrans(bool AvisarError) {
  if (nivelTransaccion_ == 0) return false;
  ErroresBaseDatos::OtraSentencia();
  if (nivelTransaccion_ > 1) {
    --nivelTransaccion_;
    actualizarPanel();
    return !transaccionFallida_;
  }
  bool ok = false;
  {
    BloqueoDuranteCommit bloqueo;
    if (!transaccionFallida_) {
      ok = db_.commit();
      if (!ok) {
        anotarError(db_.lastError(), QStringLiteral("COMMIT"));
        if (esEnlacePerdido(ultimoError_)) enlacePerdidoEnTransaccion_ = true;
        if (ErroresBaseDatos::Clasificar(ultimoError_, sintaxis_ == esSQL_MySQL) == ErroresBaseDatos::Clase::Ocupado)
          rechazoPorBloqueo_ = true;
        db_.rollback();
      }
    } else if (!transaccionDeshecha_) {
      db_.rollback();
    }
  }
  const bool enlacePerdido = enlacePerdidoEnTransaccion_;
  nivelTransaccion_ = 0;
  transaccionFallida_ = false;
  transaccionDeshecha_ = false;
  enlacePerdidoEnTransaccion_ = false;
  actualizarPanel();
  registrarTraza(ok ? QStringLiteral("CommitTrans") : QStringLiteral("ERROR CommitTrans"));
  if (!ok && AvisarError) {
    // Its box says the refusal too.
    if (rechazoPorBloqueo_) anunciarRechazoPorBloqueo();
    rechazoPorBloqueo_ = false;
    mostrarError(ultimoError_, QStringLiteral("Error"), QStringLiteral("COMMIT"));
  }
  alTerminarTransaccion(ok);
  if (enlacePerdido) {
    // Leave a usable connection for what comes next; no question is asked
    // here, the next statement's own recovery does that.
    cerrarConexion();
    abrirConexion(nullptr);
  }
  return ok;
}

void clsDB::vRollBackTrans() {
  if (nivelTransaccion_ == 0) return;
  ErroresBaseDatos::OtraSentencia();
  if (!transaccionDeshecha_) {
    if (!db_.rollback()) {
      const QSqlError e = db_.lastError();
      const int n = numeroError(e);
      if (n > 0) registrarTraza(QStringLiteral("Error RollbackTrans: %1: %2\r\n").arg(n).arg(textoError(e)));
    }
    transaccionDeshecha_ = true;
  }
  transaccionFallida_ = true;
  --nivelTransaccion_;
  if (nivelTransaccion_ == 0) {
    const bool enlacePerdido = enlacePerdidoEnTransaccion_;
    transaccionFallida_ = false;
    transaccionDeshecha_ = false;
    enlacePerdidoEnTransaccion_ = false;
    if (enlacePerdido) {
      cerrarConexion();
      abrirConexion(nullptr);
    }
  }
  actualizarPanel();
  if (nivelTransaccion_ == 0) alTerminarTransaccion(false);
}

qint32 clsDB::LastInsertID(clsRecordset& rs, const QString& CampoClave) {
  if (rs.ExisteCampo(CampoClave) && !rs.EsNulo(CampoClave)) return rs.Entero(CampoClave);
  return static_cast<qint32>(ultimoId_);
}

// ---------------------------------------------------------------- variables

bool clsDB::leerVariable(const QString& id, qint32& tipo, QString& ValorTexto, qint32& ValorLargo,
                         bool AvisarError) {
  clsRecordset rs;
  if (!AbrirRsParam(rs, QStringLiteral("SELECT Tipo, ValorTexto, ValorLargo FROM Valores WHERE idVariable = ?"),
                    {id}, {.avisarError = AvisarError}))
    return false;
  if (rs.Eof()) return false;
  tipo = rs.Entero(QStringLiteral("Tipo"));
  ValorTexto = rs.Texto(QStringLiteral("ValorTexto"));
  ValorLargo = rs.Entero(QStringLiteral("ValorLargo"));
  return true;
}

bool clsDB::Get_Variable(const QString& id, qint32& tipo, QString& ValorTexto, qint32& ValorLargo) {
  return leerVariable(id, tipo, ValorTexto, ValorLargo, true);
}

bool clsDB::Set_Variable(const QString& id, qint32 tipo, const QString& ValorTexto, qint32 ValorLargo) {
  const clsSQLSyntaxEngine& s = sintaxisMotor_;
  // One statement, so a variable is never missing between a delete and an
  // insert; an empty text stores NULL, read back as an empty text.
  const QString sql = s.SentenciaUpsert(
      QStringLiteral("Valores"), {{QStringLiteral("idVariable"), s.Strg(id, false)}},
      {{QStringLiteral("Tipo"), QString::number(tipo)},
       {QStringLiteral("ValorTexto"), ValorTexto.isEmpty() ? QStringLiteral("Null") : s.Strg(ValorTexto, false)},
       {QStringLiteral("ValorLargo"), QString::number(ValorLargo)}});
  return EjecutarSQL(sql);
}

// ---------------------------------------------------------------- long fields

bool clsDB::BLOB_a_Archivo(clsRecordset& rs, const QString& Campo, QString& NombreArchivo) {
  if (!rs.ExisteCampo(Campo)) return false;
  FileTool ft;
  if (NombreArchivo.isEmpty() && !ft.NombreNuevoArchivoTemporal(NombreArchivo)) return false;
  const qint64 tamano = rs.Bytes(Campo).size();
  // A large field goes through the installed transfer window, whose result
  // is this one.
  if (ITransferenciaBLOB* t = TransferenciaBLOB::Para(tamano)) return t->Descargar(rs.Bytes(Campo), NombreArchivo);
  QFile f(NombreArchivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  rs.chunkFila_ = -1;
  qint64 escritos = 0;
  while (escritos < tamano) {
    const QByteArray pieza = rs.GetChunk(Campo, 8192);
    if (pieza.isEmpty()) break;
    if (f.write(pieza) != pieza.size()) return false;
    escritos += pieza.size();
  }
  return escritos == tamano && f.flush();
}

bool clsDB::Archivo_A_BLOB(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo) {
  if (!(rs.Atributos(Campo) & clsRecordset::adFldLong)) return false;
  const QFileInfo archivo(NombreArchivo);
  if (ITransferenciaBLOB* t = TransferenciaBLOB::Para(archivo.exists() ? archivo.size() : 0))
    return t->Cargar(rs, Campo, NombreArchivo, {});
  QFile f(NombreArchivo);
  if (!f.open(QIODevice::ReadOnly)) {
    zel().MostrarERRExt(53, QStringLiteral("Error"), f.errorString());
    return false;
  }
  const QByteArray datos = f.readAll();
  const int tipo = rs.Tipo(Campo);
  if (tipo == clsRecordset::adLongVarBinary) {
    rs.EstablecerValor(Campo, datos);
  } else if (tipo == clsRecordset::adLongVarChar || tipo == clsRecordset::adLongVarWChar) {
    rs.EstablecerValor(Campo, QString::fromUtf8(datos));
  }
  return true;
}
