#include "RespaldoMariaDB.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QDateTime>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "AperturaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "FiltroVolcadoAlojado.h"
#include "clsSQLSyntaxEngine.h"

namespace {
QAtomicInt contador{0};

constexpr int kEsperaProcesoMs = 30000;
// The server refused the login a database (ER_DBACCESS_DENIED_ERROR).
constexpr int kAccesoDenegadoBase = 1044;
constexpr int kEsperaBloqueoAgotada = 1205;

const QString kIncompleto = QStringLiteral("El respaldo está incompleto: su copia de la base de datos termina antes "
                                           "de tiempo.");

// A value of the option file: between double quotes, with the escapes its
// reader knows, so no value can add a line or another option.
QString valorOpcion(const QString& v) {
  QString r;
  for (QChar c : v) {
    if (c == u'\\') r += QLatin1String("\\\\");
    else if (c == u'"') r += QLatin1String("\\\"");
    else if (c == u'\n') r += QLatin1String("\\n");
    else if (c == u'\r') r += QLatin1String("\\r");
    else if (c == u'\t') r += QLatin1String("\\t");
    else r += c;
  }
  return u'"' + r + u'"';
}

// A file in memory that no folder holds: it goes with the last descriptor
// that names it, however this process ends.
int archivoEnMemoria(const char* nombre) {
  const int fd = ::memfd_create(nombre, MFD_CLOEXEC);
  // Readable by this user alone before anything is written into it (the
  // client ignores an option file anyone may write).
  if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void cerrarDescriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
const clsSQLSyntaxEngine kMariaDB(esSQL_MySQL);

}  // namespace

RespaldoMariaDB::RespaldoMariaDB(const QString& cadenaConexion, const QString& catalogo)
    : cadena_(cadenaConexion), catalogo_(catalogo), servidor_(ConstructorCadenaConexion::LeerServidor(cadenaConexion)) {
  nombreConexion_ = QStringLiteral("velmora-respaldo-%1-%2").arg(QCoreApplication::applicationPid()).arg(++contador);
  if (catalogo_.isEmpty()) catalogo_ = servidor_.BaseDatos;
}

RespaldoMariaDB::~RespaldoMariaDB() {
  if (proceso_) Abandonar();
  cerrarDescriptor(opciones_);
  cerrarDescriptor(errores_);
  if (db_.isValid()) {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion_);
  }
}

QString RespaldoMariaDB::ProgramaVolcado() {
  const QString v = qEnvironmentVariable("VELMORA_MARIADB_DUMP");
  return v.isEmpty() ? QStringLiteral("mariadb-dump") : v;
}

QString RespaldoMariaDB::ProgramaCliente() {
  const QString v = qEnvironmentVariable("VELMORA_MARIADB_CLIENTE");
  return v.isEmpty() ? QStringLiteral("mariadb") : v;
}

bool RespaldoMariaDB::falla(const QString& texto) {
  if (error_.isEmpty()) error_ = texto;
  return false;
}

bool RespaldoMariaDB::conectar() {
  if (db_.isValid() && db_.isOpen()) return true;
  QSqlError e;
  if (!AperturaConexion::abrir(db_, nombreConexion_, cadena_, &e)) return falla(AperturaConexion::textoError(e));
  return true;
}

bool RespaldoMariaDB::ejecutar(const QString& sql) {
  QSqlQuery q(db_);
  if (q.exec(sql)) return true;
  // The swap waited for another connection's open work in vain
  // (ER_LOCK_WAIT_TIMEOUT).
  if (AperturaConexion::numeroError(q.lastError()) == kEsperaBloqueoAgotada)
    return falla(QStringLiteral("Otro equipo o programa tiene abierta una operación con la base de datos %1 y no la "
                                "terminó en %2, así que la restauración no reemplazó los datos. Vuelva a intentarlo "
                                "cuando nadie esté trabajando con ella.")
                     .arg(catalogo_,
                          esperaBloqueo_ <= 1 ? QStringLiteral("1 segundo")
                                              : QStringLiteral("%1 segundos").arg(esperaBloqueo_)));
  return falla(AperturaConexion::textoError(q.lastError()));
}

bool RespaldoMariaDB::archivoOpciones() {
  if (opciones_ >= 0) return true;
  // The login and its password reach the programs in a file in memory,
  // which they read as /dev/fd/N: nothing on disk holds them, so a process
  // killed at any moment leaves no password behind.
  const int fd = archivoEnMemoria("velmora-cliente");
  if (fd < 0) return falla(QStringLiteral("No se puede escribir el archivo de opciones"));
  QString texto = QStringLiteral("[client]\n");
  if (!servidor_.Login.isEmpty()) texto += QStringLiteral("user=") + valorOpcion(servidor_.Login) + u'\n';
  if (!servidor_.Clave.isEmpty()) texto += QStringLiteral("password=") + valorOpcion(servidor_.Clave) + u'\n';
  if (!servidor_.Servidor.isEmpty()) texto += QStringLiteral("host=") + valorOpcion(servidor_.Servidor) + u'\n';
  texto += QStringLiteral("port=") + QString::number(servidor_.Puerto) + u'\n';
  if (!servidor_.Socket.isEmpty()) texto += QStringLiteral("socket=") + valorOpcion(servidor_.Socket) + u'\n';
  texto += QStringLiteral("default-character-set=utf8mb4\n");
  const QByteArray bytes = texto.toUtf8();
  if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != bytes.size()) {
    ::close(fd);
    return falla(QStringLiteral("No se puede escribir el archivo de opciones"));
  }
  opciones_ = fd;
  return true;
}

void RespaldoMariaDB::prepararProceso(std::function<void()> ademas) {
  // What the program writes on its standard error goes to a file in memory
  // too, read back when it fails.
  cerrarDescriptor(errores_);
  errores_ = archivoEnMemoria("velmora-errores");
  proceso_ = std::make_unique<QProcess>();
  proceso_->setStandardErrorFile(QProcess::nullDevice());
  proceso_->setChildProcessModifier([opciones = opciones_, errores = errores_, ademas = std::move(ademas)] {
    // Only this program gets the option file, under the number its path
    // names.
    ::fcntl(opciones, F_SETFD, 0);
    if (errores >= 0) ::dup2(errores, 2);
    if (ademas) ademas();
  });
}

int RespaldoMariaDB::QuitarOpcionesAbandonadas(const QString& carpeta) {
  // Earlier versions wrote the option file into a temporary folder of their
  // own ("<program>-XXXXXX" with cliente.cnf and errores.txt), which a
  // killed process left behind: such a folder of this user, holding nothing
  // else, goes.
  const QString nombrePrograma =
      QCoreApplication::applicationName().isEmpty() ? QStringLiteral("qt_temp") : QCoreApplication::applicationName();
  const QRegularExpression nombre(QStringLiteral("^") + QRegularExpression::escape(nombrePrograma) +
                                  QStringLiteral("-[A-Za-z0-9]{6}$"));
  const QDir dir(carpeta.isEmpty() ? QDir::tempPath() : carpeta);
  int quitadas = 0;
  for (const QFileInfo& f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (!nombre.match(f.fileName()).hasMatch() || f.isSymLink() || f.ownerId() != ::geteuid()) continue;
    const QDir d(f.absoluteFilePath());
    const QStringList dentro = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (!dentro.contains(QStringLiteral("cliente.cnf"))) continue;
    bool soloEsos = true;
    for (const QString& n : dentro)
      soloEsos = soloEsos && (n == QLatin1String("cliente.cnf") || n == QLatin1String("errores.txt"));
    if (!soloEsos) continue;
    for (const QString& n : dentro) QFile::remove(d.filePath(n));
    if (dir.rmdir(f.fileName())) ++quitadas;
  }
  return quitadas;
}

QStringList RespaldoMariaDB::argumentos(const QStringList& propios) const {
  // The option file must come first.
  QStringList a{QStringLiteral("--defaults-extra-file=/dev/fd/%1").arg(opciones_)};
  if (!servidor_.Socket.isEmpty() && !servidor_.Servidor.isEmpty() && servidor_.Servidor != QLatin1String("localhost"))
    a << QStringLiteral("--protocol=TCP");
  return a + propios;
}

QString RespaldoMariaDB::errorProceso() const {
  QString t;
  if (errores_ >= 0) {
    QByteArray leido(4 << 20, Qt::Uninitialized);
    const ssize_t n = ::pread(errores_, leido.data(), size_t(leido.size()), 0);
    t = QString::fromUtf8(leido.constData(), n > 0 ? qsizetype(n) : 0).trimmed();
  }
  // The reason in one line: the client's error line (it may echo the
  // statement before it, between lines of dashes), without the text of
  // the statement the server quotes ("... near '<statement>' at line 1"),
  // which can be a whole row of data.
  const QStringList lineas = t.split(u'\n', Qt::SkipEmptyParts);
  QString linea;
  for (const QString& l : lineas) {
    const QString x = l.trimmed();
    if (x.startsWith(QLatin1String("ERROR")) || x.contains(QLatin1String(": Couldn't")) ||
        x.contains(QLatin1String(": Got error"))) {
      linea = x;
      break;
    }
    if (linea.isEmpty() && !x.isEmpty() && !x.startsWith(QLatin1String("---"))) linea = x;
  }
  t = linea;
  const qsizetype cerca = t.indexOf(QLatin1String(" near '"));
  if (cerca >= 0) t = t.left(cerca);
  if (t.size() > 240) t = t.left(240) + QStringLiteral("...");
  if (proceso_ && proceso_->exitStatus() == QProcess::CrashExit)
    t = QStringLiteral("El programa %1 terminó de forma anormal. ").arg(proceso_->program()) + t;
  else if (proceso_)
    t = QStringLiteral("%1 terminó con el estado %2. ").arg(proceso_->program()).arg(proceso_->exitCode()) + t;
  return t.trimmed();
}

// --- Backup.

bool RespaldoMariaDB::IniciarVolcado() {
  error_.clear();
  fin_ = false;
  filtroVolcado_ = FiltroVolcado();
  pendiente_.clear();
  entregado_ = 0;
  if (!AperturaConexion::esNombreCatalogoSeguro(catalogo_))
    return falla(QStringLiteral("Nombre de base de datos no válido"));
  if (!archivoOpciones()) return false;
  prepararProceso({});
  proceso_->setProgram(ProgramaVolcado());
  proceso_->setArguments(argumentos({QStringLiteral("--single-transaction"), QStringLiteral("--quick"),
                                     QStringLiteral("--hex-blob"), QStringLiteral("--triggers"),
                                     QStringLiteral("--routines"), QStringLiteral("--skip-lock-tables"),
                                     QStringLiteral("--"), catalogo_}));
  proceso_->start(QIODevice::ReadOnly);
  if (!proceso_->waitForStarted(kEsperaProcesoMs))
    return falla(QStringLiteral("No se puede ejecutar ") + ProgramaVolcado() + QStringLiteral(": ") +
                 proceso_->errorString());
  return true;
}

qint64 RespaldoMariaDB::LeerVolcado(char* buffer, qint64 maximo) {
  if (!proceso_) return -1;
  // The archive names no account as the maker of its triggers and views
  // (FiltroVolcado): a restore under the shop's own logins never depends
  // on the login that made the backup.
  auto entregar = [&] {
    const qint64 n = qMin<qint64>(maximo, pendiente_.size() - entregado_);
    memcpy(buffer, pendiente_.constData() + entregado_, size_t(n));
    entregado_ += n;
    return n;
  };
  for (;;) {
    if (entregado_ < pendiente_.size()) return entregar();
    pendiente_.clear();
    entregado_ = 0;
    if (fin_) return 0;
    // After the dump has ended its channel reads only what is left.
    if (proceso_->bytesAvailable() > 0) {
      QByteArray trozo(qMax<qint64>(maximo, 64 * 1024), Qt::Uninitialized);
      const qint64 n = proceso_->read(trozo.data(), trozo.size());
      if (n > 0) {
        pendiente_ = filtroVolcado_.Filtrar(trozo.constData(), n);
        continue;
      }
    }
    if (proceso_->state() != QProcess::NotRunning) {
      proceso_->waitForReadyRead(1000);
      continue;
    }
    // The end of the text counts only when the dump ended well: otherwise
    // the archive would hold half a database.
    if (proceso_->exitStatus() != QProcess::NormalExit || proceso_->exitCode() != 0) {
      falla(errorProceso());
      return -1;
    }
    fin_ = true;
    pendiente_ = filtroVolcado_.Terminar();
  }
}

bool RespaldoMariaDB::TerminarVolcado() {
  if (!proceso_) return falla(QStringLiteral("Sin volcado"));
  if (proceso_->state() != QProcess::NotRunning) {
    proceso_->kill();
    proceso_->waitForFinished(kEsperaProcesoMs);
    proceso_.reset();
    return falla(QStringLiteral("Volcado interrumpido"));
  }
  const bool bien = proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0 && fin_;
  if (!bien) falla(errorProceso());
  proceso_.reset();
  return bien;
}

// --- Restore.

namespace {
// The comment of the restored Valores while a restore runs (MarcaRestauracion).
const QString kPrefijoMarca = QStringLiteral("velmora-restauracion ");
bool esMarcaValida(const QString& marca) {
  static const QRegularExpression r(QStringLiteral("^[0-9a-f]{8,32}$"));
  return r.match(marca).hasMatch();
}

// In a set-aside database: the views and triggers of both sides of a swap.
const QString kTablaDefiniciones = QStringLiteral("velmora_definiciones");

// A restore into the working database itself names what it makes there
// after itself: "vrs<id>_<table>" the tables it loads, "vrt<id>_<table>"
// the working ones it sets aside, "vrd<id>_definiciones" the views,
// triggers and foreign keys of both sides.
QString prefijoCarga(const QString& id) { return QStringLiteral("vrs") + id + u'_'; }
QString prefijoApartado(const QString& id) { return QStringLiteral("vrt") + id + u'_'; }
QString tablaDefinicionesAlojada(const QString& id) { return QStringLiteral("vrd") + id + QStringLiteral("_definiciones"); }
// A restore through databases of its own marks the working database while
// its views and triggers are off it: whoever works on that database sees
// the mark, though the login may not see the set-aside database.
QString tablaMarca(const QString& id) { return QStringLiteral("vrm") + id + QStringLiteral("_restauracion"); }
QString idDeSufijo(const QString& sufijo) {
  return QString::fromLatin1(QCryptographicHash::hash(sufijo.toUtf8(), QCryptographicHash::Sha256).toHex().left(6));
}
// The tables that say a swap was under way: the definitions of one into
// the working database itself, or the mark of one through other databases.
const QRegularExpression& reIntercambioPendiente() {
  static const QRegularExpression r(QStringLiteral("^vr(d([0-9a-f]{6})_definiciones|m([0-9a-f]{6})_restauracion)$"),
                                    QRegularExpression::CaseInsensitiveOption);
  return r;
}
const QRegularExpression& reRestoAlojado() {
  static const QRegularExpression r(QStringLiteral("^vr([sdt])([0-9a-f]{6})_(.+)$"),
                                    QRegularExpression::CaseInsensitiveOption);
  return r;
}

// A view or a trigger, with the statement that makes it on the working
// database.
struct Objeto {
  QString nombre;
  QString sentencia;
  QString modo;  // a trigger's sql_mode
};

RespaldoMariaDB::Paso& pasoObservado() {
  static RespaldoMariaDB::Paso p;
  return p;
}

QString modoDeSesion(QSqlDatabase db) {
  QSqlQuery m(db);
  return m.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && m.next() ? m.value(0).toString() : QString();
}

bool modoValido(const QString& modo) {
  static const QRegularExpression r(QStringLiteral("^[A-Z_,]*$"));
  return r.match(modo).hasMatch();
}

// Makes again, on an interrupted restore's behalf, one set of the
// definitions it kept ("V" the working database's own, "N" the restored
// ones, "F" the restored tables' foreign keys, each of these only on a
// table that has none yet). Whatever cannot be made yet is tried again
// after the others (a view may read another one). True when everything is
// there.
bool rehacerJuego(QSqlDatabase db, const QString& definiciones, const QString& catalogo, const QString& juego) {
  const QString modoSesion = modoDeSesion(db);
  QSqlQuery d(db);
  d.prepare(QStringLiteral("SELECT Modo, Sentencia FROM ") + definiciones + QStringLiteral(" WHERE Juego = ? ORDER BY Orden"));
  d.addBindValue(juego);
  if (!d.exec()) return false;
  QList<QPair<QString, QString>> sentencias;
  while (d.next()) sentencias.append({d.value(0).toString(), d.value(1).toString()});
  if (juego == QLatin1String("F")) {
    QList<QPair<QString, QString>> faltan;
    for (const auto& [tabla, sentencia] : std::as_const(sentencias)) {
      QSqlQuery c(db);
      c.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                               "CONSTRAINT_SCHEMA = ? AND TABLE_NAME = ?"));
      c.addBindValue(catalogo);
      c.addBindValue(tabla);
      if (!c.exec() || !c.next() || c.value(0).toInt() == 0) faltan.append({QString(), sentencia});
    }
    sentencias = faltan;
    QSqlQuery(db).exec(QStringLiteral("SET SESSION foreign_key_checks = 0"));
  }
  // A statement that waited in vain for another program's lock is not
  // tried again here: it would only wait again, and the next connection
  // tries the whole set anew.
  bool esperaAgotada = false;
  for (int vuelta = 0; vuelta < 4 && !sentencias.isEmpty(); ++vuelta) {
    QList<QPair<QString, QString>> otraVez;
    for (const auto& [modo, sentencia] : std::as_const(sentencias)) {
      QSqlQuery c(db);
      if (!modo.isEmpty() && modoValido(modo)) c.exec(QStringLiteral("SET SESSION sql_mode = '") + modo + u'\'');
      if (c.exec(sentencia)) continue;
      const int numero = AperturaConexion::numeroError(c.lastError());
      // A trigger that is already there stays as it is.
      if (numero == 1359) continue;
      if (numero == kEsperaBloqueoAgotada)
        esperaAgotada = true;
      else
        otraVez.append({modo, sentencia});
    }
    sentencias = otraVez;
  }
  QSqlQuery(db).exec(QStringLiteral("SET SESSION sql_mode = ") + kMariaDB.Strg(modoSesion, false));
  QSqlQuery(db).exec(QStringLiteral("SET SESSION foreign_key_checks = 1"));
  return sentencias.isEmpty() && !esperaAgotada;
}

// Drops these tables and views of `catalogo`, all in one statement each
// (no foreign key stops it).
bool quitarTablas(QSqlDatabase db, const QString& catalogo, const QStringList& tablas, const QStringList& vistas,
                  QString* error) {
  const QString w = kMariaDB.nC(catalogo) + u'.';
  auto lista = [&](const QStringList& nombres) {
    QStringList r;
    for (const QString& n : nombres) r << w + kMariaDB.nC(n);
    return r.join(QStringLiteral(", "));
  };
  bool bien = true;
  QSqlQuery q(db);
  q.exec(QStringLiteral("SET SESSION foreign_key_checks = 0"));
  if (!vistas.isEmpty() && !q.exec(QStringLiteral("DROP VIEW IF EXISTS ") + lista(vistas))) bien = false;
  if (bien && !tablas.isEmpty() && !q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + lista(tablas))) bien = false;
  if (!bien && error) *error = AperturaConexion::textoError(q.lastError());
  QSqlQuery(db).exec(QStringLiteral("SET SESSION foreign_key_checks = 1"));
  return bien;
}
}  // namespace

void RespaldoMariaDB::EstablecerPaso(Paso p) { pasoObservado() = std::move(p); }

void RespaldoMariaDB::paso(const char* nombre) {
  if (pasoObservado()) pasoObservado()(nombre);
}

QString RespaldoMariaDB::nombreBloqueo(const QString& catalogo, const QString& sufijo) {
  // The server takes lock names of up to 64 characters.
  return QStringLiteral("velmora_restauracion_") +
         QString::fromLatin1(QCryptographicHash::hash((catalogo.left(40).toLower() + u'_' + sufijo).toUtf8(),
                                                      QCryptographicHash::Sha256)
                                 .toHex()
                                 .left(32));
}

namespace {
void anotar(RespaldoMariaDB::Desenlace* d, RespaldoMariaDB::Desenlace este) {
  if (d && int(este) > int(*d)) *d = este;
}
}  // namespace

QStringList RespaldoMariaDB::LimpiarRestos(QSqlDatabase db, const QString& catalogo, QString* error,
                                           Desenlace* desenlace) {
  QStringList quitados;
  if (!AperturaConexion::esNombreCatalogoSeguro(catalogo)) return quitados;
  // Named by the rule of IniciarRestauracion, never anything else.
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE ?"));
  QString prefijo = catalogo.left(40);
  prefijo.replace(u'_', QLatin1String("\\_"));
  q.addBindValue(prefijo + QStringLiteral("\\_r%"));
  if (!q.exec()) {
    if (error) *error = AperturaConexion::textoError(q.lastError());
    return quitados;
  }
  const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(catalogo.left(40)) +
                              QStringLiteral("_r[st]_([0-9]+_[0-9]+)$"),
                              QRegularExpression::CaseInsensitiveOption);
  // The databases of each restore, by its id: whether the restore still
  // runs is asked once for all of them. The server lets go of a dead
  // restore's lock on its own time; asked database by database, one could
  // go and another stay for the next start.
  QMap<QString, QStringList> porRestauracion;
  while (q.next()) {
    const QString n = q.value(0).toString();
    const QRegularExpressionMatch m = re.match(n);
    if (m.hasMatch() && AperturaConexion::esNombreCatalogoSeguro(n)) porRestauracion[m.captured(1)] << n;
  }
  for (auto it = porRestauracion.begin(); it != porRestauracion.end(); ++it) {
    QSqlQuery libre(db);
    libre.prepare(QStringLiteral("SELECT IS_FREE_LOCK(?)"));
    libre.addBindValue(nombreBloqueo(catalogo, it.key()));
    // A restore still running holds its lock: its databases stay.
    if (!libre.exec() || !libre.next() || libre.value(0).toInt() != 1) continue;
    it.value().sort();
    for (const QString& n : std::as_const(it.value()))
      quitarResto(db, catalogo, n, idDeSufijo(it.key()), quitados, error, desenlace);
  }
  quitados += limpiarRestosEnLaMisma(db, catalogo, error, desenlace);
  return quitados;
}

// One database a dead restore left: what it took off the working database
// is made again first, then it goes.
void RespaldoMariaDB::quitarResto(QSqlDatabase db, const QString& catalogo, const QString& n, const QString& id,
                                  QStringList& quitados, QString* error, Desenlace* desenlace) {
  // A swap that died half-way took the views and triggers off the working
  // database: those of the tables it holds now are made again first (the
  // restored ones once its tables changed places, its own before).
  QStringList tablasApartadas;
  bool conDefiniciones = false;
  {
    QSqlQuery t(db);
    t.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
    t.addBindValue(n);
    if (t.exec())
      while (t.next()) {
        const QString tabla = t.value(0).toString();
        if (tabla.compare(kTablaDefiniciones, Qt::CaseInsensitive) == 0)
          conDefiniciones = true;
        else
          tablasApartadas << tabla;
      }
  }
  if (conDefiniciones &&
      !rehacerJuego(db, kMariaDB.nC(n) + u'.' + kMariaDB.nC(kTablaDefiniciones), catalogo,
                    tablasApartadas.isEmpty() ? QStringLiteral("V") : QStringLiteral("N"))) {
    // What could not be made again is the set-aside database's to keep.
    if (error) *error = QStringLiteral("No se pudieron rehacer las vistas y disparadores de ") + catalogo;
    return;
  }
  // The working database is whole again: its mark goes first, the
  // set-aside database after (should this die between them, the next
  // clean-up makes the same views again and drops it).
  QSqlQuery d(db);
  if (conDefiniciones)
    d.exec(QStringLiteral("DROP TABLE IF EXISTS ") + kMariaDB.nC(catalogo) + u'.' + kMariaDB.nC(tablaMarca(id)));
  if (d.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(n))) {
    quitados << n;
    anotar(desenlace, conDefiniciones && !tablasApartadas.isEmpty() ? Desenlace::Terminada : Desenlace::Deshecha);
  } else if (error) {
    *error = AperturaConexion::textoError(d.lastError());
  }
}

QStringList RespaldoMariaDB::limpiarRestosEnLaMisma(QSqlDatabase db, const QString& catalogo, QString* error,
                                                    Desenlace* desenlace) {
  QStringList quitados;
  struct Restos {
    QStringList cargadas, vistasCargadas, apartadas;
    bool definiciones = false;
  };
  QMap<QString, Restos> porRestauracion;
  {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                             "TABLE_NAME LIKE 'vr%'"));
    q.addBindValue(catalogo);
    if (!q.exec()) {
      if (error) *error = AperturaConexion::textoError(q.lastError());
      return quitados;
    }
    while (q.next()) {
      const QString n = q.value(0).toString();
      const QRegularExpressionMatch m = reRestoAlojado().match(n);
      if (!m.hasMatch() || !AperturaConexion::esNombreCatalogoSeguro(n)) continue;
      Restos& r = porRestauracion[m.captured(2).toLower()];
      const QChar clase = m.captured(1).at(0).toLower();
      if (clase == u'd')
        r.definiciones = m.captured(3).compare(QLatin1String("definiciones"), Qt::CaseInsensitive) == 0 ||
                         r.definiciones;
      else if (clase == u't')
        r.apartadas << n;
      else if (q.value(1).toString() == QLatin1String("VIEW"))
        r.vistasCargadas << n;
      else
        r.cargadas << n;
    }
  }
  for (auto it = porRestauracion.cbegin(); it != porRestauracion.cend(); ++it) {
    const QString& id = it.key();
    const Restos& r = it.value();
    QSqlQuery libre(db);
    libre.prepare(QStringLiteral("SELECT IS_FREE_LOCK(?)"));
    libre.addBindValue(nombreBloqueo(catalogo, id));
    if (!libre.exec() || !libre.next() || libre.value(0).toInt() != 1) continue;
    QString motivo;
    bool bien = true;
    bool terminada = false;
    if (r.definiciones) {
      const QString definiciones = kMariaDB.nC(catalogo) + u'.' + kMariaDB.nC(tablaDefinicionesAlojada(id));
      // The tables changed places once none is left loading or the working
      // ones stand aside: the restored ones are finished (their views,
      // triggers and, once the set-aside tables are gone, their foreign
      // keys); before that the working database gets its own back.
      const bool intercambiada = !r.apartadas.isEmpty() || r.cargadas.isEmpty();
      terminada = intercambiada;
      if (intercambiada) {
        bien = rehacerJuego(db, definiciones, catalogo, QStringLiteral("N")) &&
               quitarTablas(db, catalogo, r.apartadas, {}, &motivo) &&
               rehacerJuego(db, definiciones, catalogo, QStringLiteral("F"));
      } else {
        bien = rehacerJuego(db, definiciones, catalogo, QStringLiteral("V")) &&
               quitarTablas(db, catalogo, r.cargadas, r.vistasCargadas, &motivo);
      }
      bien = bien && quitarTablas(db, catalogo, {tablaDefinicionesAlojada(id)}, {}, &motivo);
    } else {
      // It died while loading: only its own tables are there.
      bien = quitarTablas(db, catalogo, r.cargadas, r.vistasCargadas, &motivo);
    }
    if (bien) {
      quitados << catalogo + QStringLiteral(" (vr") + id + u')';
      anotar(desenlace, terminada ? Desenlace::Terminada : Desenlace::Deshecha);
    }
    else if (error)
      *error = motivo.isEmpty() ? QStringLiteral("No se pudieron rehacer las vistas y disparadores de ") + catalogo
                                : motivo;
  }
  return quitados;
}

QStringList RespaldoMariaDB::LimpiarRestos(const QString& cadenaConexion, const QString& catalogo, QString* error,
                                           Desenlace* desenlace, bool* revisado) {
  const QString nombre = QStringLiteral("zel_restos_%1").arg(quintptr(&catalogo));
  QStringList r;
  {
    QSqlDatabase db;
    QSqlError e;
    const bool abierta = AperturaConexion::abrir(db, nombre, cadenaConexion, &e);
    if (revisado) *revisado = abierta;
    if (abierta)
      r = LimpiarRestos(db, catalogo, error, desenlace);
    else if (error)
      *error = AperturaConexion::textoError(e);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return r;
}

RestauracionEnCurso::Interrumpida RespaldoMariaDB::EstadoIntercambio(QSqlDatabase db, const QString& catalogo) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME "
                           "LIKE 'vr%'"));
  q.addBindValue(catalogo);
  // A server that cannot tell is asked again at the next connection.
  if (!q.exec()) return RestauracionEnCurso::Interrumpida::EnCurso;
  QStringList ids;
  while (q.next()) {
    const QRegularExpressionMatch m = reIntercambioPendiente().match(q.value(0).toString());
    if (m.hasMatch()) ids << (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toLower();
  }
  if (ids.isEmpty()) return RestauracionEnCurso::Interrumpida::Ninguna;
  for (const QString& id : std::as_const(ids)) {
    QSqlQuery libre(db);
    libre.prepare(QStringLiteral("SELECT IS_FREE_LOCK(?)"));
    libre.addBindValue(nombreBloqueo(catalogo, id));
    if (!libre.exec() || !libre.next() || libre.value(0).toInt() != 1) return RestauracionEnCurso::Interrumpida::EnCurso;
  }
  return RestauracionEnCurso::Interrumpida::SinTerminar;
}

void RespaldoMariaDB::limpiarRestosAnteriores() {
  LimpiarRestos(db_, catalogo_);
  error_.clear();
}

bool RespaldoMariaDB::IniciarRestauracion() {
  error_.clear();
  version_ = 0;
  modificada_ = false;
  alojada_ = false;
  id_.clear();
  filtro_ = FiltroVolcado();
  filtroAlojado_.reset();
  if (!AperturaConexion::esNombreCatalogoSeguro(catalogo_))
    return falla(QStringLiteral("Nombre de base de datos no válido"));
  if (!conectar() || !archivoOpciones()) return false;
  limpiarRestosAnteriores();
  // "rs" the database being loaded, "rt" the working tables set aside
  // during the swap.
  sufijo_ = QStringLiteral("%1_%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
  temporal_ = catalogo_.left(40) + QStringLiteral("_rs_") + sufijo_;
  // What it makes in the working database is named after id_, and so is a
  // lock of its own, for whoever finds those tables to tell whether they
  // still belong to somebody.
  id_ = idDeSufijo(sufijo_);
  for (const QString& nombre : {sufijo_, id_}) {
    // Held by this session until it ends: while it is, nobody takes this
    // restore's databases or tables for leftovers.
    QSqlQuery b(db_);
    b.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    b.addBindValue(nombreBloqueo(catalogo_, nombre));
    if (!b.exec() || !b.next() || b.value(0).toInt() != 1) {
      const QString t = temporal_;
      temporal_.clear();
      return falla(QStringLiteral("No se pudo reservar la restauración ") + t);
    }
  }
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                           "WHERE SCHEMA_NAME = ?"));
  q.addBindValue(catalogo_);
  if (!q.exec() || !q.next()) {
    temporal_.clear();
    return falla(QStringLiteral("No existe la base de datos ") + catalogo_);
  }
  const QString juego = q.value(0).toString();
  const QString orden = q.value(1).toString();
  static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9_]+$"));
  if (!simple.match(juego).hasMatch() || !simple.match(orden).hasMatch()) {
    temporal_.clear();
    return falla(QStringLiteral("Juego de caracteres no válido"));
  }
  {
    QSqlQuery crear(db_);
    if (!crear.exec(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(temporal_) + QStringLiteral(" CHARACTER SET ") +
                    juego + QStringLiteral(" COLLATE ") + orden)) {
      temporal_.clear();
      // A login that holds this database alone (a hosted one, or one an
      // administrator gave a single database) cannot make the restore's
      // working copies beside it: the archive is loaded into the database
      // itself, under names of the restore's own.
      if (AperturaConexion::numeroError(crear.lastError()) != kAccesoDenegadoBase)
        return falla(AperturaConexion::textoError(crear.lastError()));
      if (!prepararEnLaMisma()) return false;
    }
  }
  paso("cargando");
  // The client reads the dump from a socket of ours rather than through
  // QProcess's buffer: each write waits in the kernel while the client
  // works, so unpacking the next part and loading the last one overlap.
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) {
    falla(QStringLiteral("socketpair"));
    Abandonar();
    return false;
  }
  const int tamano = 1 << 20;
  ::setsockopt(par[0], SOL_SOCKET, SO_SNDBUF, &tamano, sizeof tamano);
  ::setsockopt(par[1], SOL_SOCKET, SO_RCVBUF, &tamano, sizeof tamano);
  entrada_ = par[0];
  prepararProceso([lectura = par[1]] {
    ::dup2(lectura, 0);
    // The client goes with this process: killed half-way, nothing keeps
    // loading behind the next start's clean-up.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  proceso_->setStandardInputFile(QProcess::nullDevice());
  proceso_->setStandardOutputFile(QProcess::nullDevice());
  proceso_->setProgram(ProgramaCliente());
  proceso_->setArguments(argumentos({QStringLiteral("--binary-mode"), QStringLiteral("--batch"),
                                     QStringLiteral("--database=") + (alojada_ ? catalogo_ : temporal_)}));
  proceso_->start(QIODevice::NotOpen);
  ::close(par[1]);
  if (!proceso_->waitForStarted(kEsperaProcesoMs)) {
    falla(QStringLiteral("No se puede ejecutar ") + ProgramaCliente() + QStringLiteral(": ") + proceso_->errorString());
    Abandonar();
    return false;
  }
  return true;
}

bool RespaldoMariaDB::prepararEnLaMisma() {
  alojada_ = true;
  filtroAlojado_ = std::make_unique<FiltroVolcadoAlojado>(prefijoCarga(id_));
  return true;
}

bool RespaldoMariaDB::EscribirRestauracion(const char* datos, qint64 n) {
  if (!proceso_ || entrada_ < 0) return falla(QStringLiteral("Sin restauración"));
  if (!alojada_) return enviar(filtro_.Filtrar(datos, n));
  const QByteArray texto = filtroAlojado_->Filtrar(datos, n);
  if (!filtroAlojado_->Error().isEmpty()) return falla(filtroAlojado_->Error());
  return enviar(texto);
}

bool RespaldoMariaDB::enviar(const QByteArray& texto) {
  const char* datos = texto.constData();
  qint64 n = texto.size();
  while (n > 0) {
    const ssize_t r = ::send(entrada_, datos, size_t(n), MSG_NOSIGNAL);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      // The client is gone: why is in its status.
      proceso_->waitForFinished(kEsperaProcesoMs);
      return falla(errorProceso());
    }
    datos += r;
    n -= r;
  }
  return true;
}

void RespaldoMariaDB::cerrarEntrada() {
  if (entrada_ >= 0) {
    ::shutdown(entrada_, SHUT_WR);
    ::close(entrada_);
    entrada_ = -1;
  }
}

void RespaldoMariaDB::Abandonar() {
  cerrarEntrada();
  if (proceso_) {
    if (proceso_->state() != QProcess::NotRunning) {
      proceso_->kill();
      proceso_->waitForFinished(kEsperaProcesoMs);
    }
    proceso_.reset();
  }
  if (!temporal_.isEmpty() && conectar()) {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(temporal_));
  }
  temporal_.clear();
  if (alojada_ && conectar()) {
    // What it loaded into the working database, and nothing else.
    QStringList tablas, vistas;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
    q.addBindValue(catalogo_);
    if (q.exec())
      while (q.next()) {
        const QString n = q.value(0).toString();
        if (!n.startsWith(prefijoCarga(id_), Qt::CaseInsensitive) || !AperturaConexion::esNombreCatalogoSeguro(n))
          continue;
        (q.value(1).toString() == QLatin1String("VIEW") ? vistas : tablas) << n;
      }
    quitarTablas(db_, catalogo_, tablas, vistas, nullptr);
    alojada_ = false;
  }
}

bool RespaldoMariaDB::TerminarRestauracion() {
  if (!proceso_) return falla(QStringLiteral("Sin restauración"));
  const QByteArray resto = alojada_ ? filtroAlojado_->Terminar() : filtro_.Terminar();
  const bool enviado = entrada_ >= 0 && enviar(resto);
  cerrarEntrada();
  while (proceso_->state() != QProcess::NotRunning) proceso_->waitForFinished(1000);
  if (alojada_ && !filtroAlojado_->Error().isEmpty()) {
    error_ = filtroAlojado_->Error();
    Abandonar();
    return false;
  }
  // A dump cut short loads without errors up to the cut: it is refused
  // whatever the client said.
  if (!(alojada_ ? filtroAlojado_->Completo() : filtro_.Completo())) {
    error_ = kIncompleto;
    Abandonar();
    return false;
  }
  const bool cargada = enviado && proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0;
  if (!cargada) {
    falla(errorProceso());
    Abandonar();
    return false;
  }
  proceso_.reset();
  // What was loaded must be a database of this system before it takes the
  // working one's place.
  {
    QString valores = kMariaDB.nC(temporal_) + QStringLiteral(".Valores");
    if (alojada_) {
      valores.clear();
      for (const QString& t : filtroAlojado_->Tablas())
        if (t.compare(QLatin1String("Valores"), Qt::CaseInsensitive) == 0)
          valores = kMariaDB.nC(catalogo_) + u'.' + kMariaDB.nC(prefijoCarga(id_) + t);
    }
    QSqlQuery q(db_);
    if (valores.isEmpty() ||
        !q.exec(QStringLiteral("SELECT ValorLargo FROM ") + valores + QStringLiteral(" WHERE idVariable = 'DBVERSION'")) ||
        !q.next()) {
      falla(QStringLiteral("El respaldo no contiene una base de datos de este sistema"));
      Abandonar();
      return false;
    }
    version_ = q.value(0).toLongLong();
    // The restored data says it is this restore's, should it be found in
    // place after the restore was killed.
    if (esMarcaValida(marca_)) {
      QSqlQuery m(db_);
      m.exec(QStringLiteral("ALTER TABLE ") + valores + QStringLiteral(" COMMENT = '") + kPrefijoMarca + marca_ +
             u'\'');
    }
  }
  paso("cargada");
  if (!intercambiar()) {
    Abandonar();
    return false;
  }
  temporal_.clear();
  alojada_ = false;
  // Ended well: nobody needs the mark any more.
  if (esMarcaValida(marca_)) {
    QSqlQuery m(db_);
    m.exec(QStringLiteral("ALTER TABLE ") + kMariaDB.nC(catalogo_) + QStringLiteral(".Valores COMMENT = ''"));
  }
  return true;
}

QString RespaldoMariaDB::MarcaEnLaBase(QSqlDatabase db, const QString& catalogo) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT TABLE_COMMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                           "TABLE_NAME = 'Valores'"));
  q.addBindValue(catalogo);
  if (!q.exec() || !q.next()) return {};
  const QString comentario = q.value(0).toString();
  if (!comentario.startsWith(kPrefijoMarca)) return {};
  const QString marca = comentario.mid(kPrefijoMarca.size()).trimmed();
  return esMarcaValida(marca) ? marca : QString();
}

bool RespaldoMariaDB::intercambiar() {
  const QString w = kMariaDB.nC(catalogo_) + u'.';
  auto enTrabajo = [&](const QString& t) { return w + kMariaDB.nC(t); };
  // Where the loaded tables are, and where the working ones go: another
  // database each, or the working database itself under the restore's names.
  const QString apartado = catalogo_.left(40) + QStringLiteral("_rt_") + sufijo_;
  auto cargada = [&](const QString& t) {
    return alojada_ ? enTrabajo(prefijoCarga(id_) + t) : kMariaDB.nC(temporal_) + u'.' + kMariaDB.nC(t);
  };
  auto apartada = [&](const QString& t) {
    return alojada_ ? enTrabajo(prefijoApartado(id_) + t) : kMariaDB.nC(apartado) + u'.' + kMariaDB.nC(t);
  };
  const QString definiciones = alojada_ ? enTrabajo(tablaDefinicionesAlojada(id_))
                                        : kMariaDB.nC(apartado) + u'.' + kMariaDB.nC(kTablaDefiniciones);

  auto tablas = [this](const QString& base, QStringList& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral(
        "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE'"));
    q.addBindValue(base);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    while (q.next()) {
      const QString n = q.value(0).toString();
      if (!AperturaConexion::esNombreCatalogoSeguro(n)) return falla(QStringLiteral("Nombre de tabla no válido: ") + n);
      salida << n;
    }
    return true;
  };
  // What a restore made in the working database is none of its own.
  auto propio = [this](const QString& n) { return !alojada_ || !reRestoAlojado().match(n).hasMatch(); };
  auto vistas = [&](const QString& base, QList<Objeto>& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TABLE_NAME, VIEW_DEFINITION FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?"));
    q.addBindValue(base);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    while (q.next()) {
      const QString n = q.value(0).toString();
      if (!propio(n)) continue;
      if (!AperturaConexion::esNombreCatalogoSeguro(n)) return falla(QStringLiteral("Nombre de vista no válido: ") + n);
      if (q.value(1).toString().trimmed().isEmpty())
        return falla(QStringLiteral("No se puede leer la definición de la vista ") + n);
      // The readers' rights decide what a view shows, never its maker's.
      // The server writes the database's name as it keeps it: in lower case
      // where it keeps every name so.
      QString def = q.value(1).toString();
      def.replace(kMariaDB.nC(base) + u'.', w, Qt::CaseInsensitive);
      salida << Objeto{n, QStringLiteral("CREATE OR REPLACE SQL SECURITY INVOKER VIEW ") + enTrabajo(n) +
                              QStringLiteral(" AS ") + def,
                       QString()};
    }
    return true;
  };
  // Triggers in the order they fire, so making them again one after the
  // other keeps that order.
  auto disparadores = [&](const QString& base, QList<Objeto>& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, "
                             "ACTION_STATEMENT, SQL_MODE FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                             "ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER"));
    q.addBindValue(base);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    while (q.next()) {
      const QString nombre = q.value(0).toString(), tabla = q.value(1).toString();
      const QString momento = q.value(2).toString().toUpper(), evento = q.value(3).toString().toUpper();
      const QString modo = q.value(5).toString();
      if (!propio(tabla)) continue;
      if (!AperturaConexion::esNombreCatalogoSeguro(nombre) || !AperturaConexion::esNombreCatalogoSeguro(tabla) ||
          (momento != u"BEFORE" && momento != u"AFTER") ||
          (evento != u"INSERT" && evento != u"UPDATE" && evento != u"DELETE") || !modoValido(modo))
        return falla(QStringLiteral("Disparador no válido: ") + nombre);
      salida << Objeto{nombre,
                       QStringLiteral("CREATE TRIGGER ") + enTrabajo(nombre) + u' ' + momento + u' ' + evento +
                           QStringLiteral(" ON ") + enTrabajo(tabla) + QStringLiteral(" FOR EACH ROW ") +
                           q.value(4).toString(),
                       modo};
    }
    return true;
  };

  QStringList viejas, nuevas;
  QList<Objeto> vistasViejas, vistasNuevas, dispViejos, dispNuevos;
  if (!tablas(catalogo_, viejas) || !vistas(catalogo_, vistasViejas) || !disparadores(catalogo_, dispViejos))
    return false;
  QStringList claves;  // a restore into the working database: the restored tables' foreign keys
  QStringList tablasConClaves;
  if (alojada_) {
    const QString carga = prefijoCarga(id_);
    QStringList propias;
    for (const QString& t : std::as_const(viejas)) {
      if (t.startsWith(carga, Qt::CaseInsensitive))
        nuevas << t.mid(carga.size());
      else if (propio(t))
        propias << t;
    }
    viejas = propias;
    for (const FiltroVolcadoAlojado::Vista& v : filtroAlojado_->Vistas()) {
      if (!AperturaConexion::esNombreCatalogoSeguro(v.nombre))
        return falla(QStringLiteral("Nombre de vista no válido: ") + v.nombre);
      vistasNuevas << Objeto{v.nombre, QStringLiteral("CREATE OR REPLACE SQL SECURITY INVOKER VIEW ") +
                                           enTrabajo(v.nombre) + QStringLiteral(" AS ") + v.definicion,
                             QString()};
    }
    for (const FiltroVolcadoAlojado::Disparador& d : filtroAlojado_->Disparadores()) {
      if (!AperturaConexion::esNombreCatalogoSeguro(d.nombre) || !AperturaConexion::esNombreCatalogoSeguro(d.tabla) ||
          !modoValido(d.modo))
        return falla(QStringLiteral("Disparador no válido: ") + d.nombre);
      dispNuevos << Objeto{d.nombre,
                           QStringLiteral("CREATE TRIGGER ") + enTrabajo(d.nombre) + u' ' + d.momento + u' ' + d.evento +
                               QStringLiteral(" ON ") + enTrabajo(d.tabla) + QStringLiteral(" FOR EACH ROW ") + d.cuerpo,
                           d.modo};
    }
    for (const FiltroVolcadoAlojado::ClavesTabla& c : filtroAlojado_->ClavesForaneas()) {
      if (!AperturaConexion::esNombreCatalogoSeguro(c.tabla))
        return falla(QStringLiteral("Nombre de tabla no válido: ") + c.tabla);
      QStringList agregar;
      for (const QString& k : c.claves) agregar << QStringLiteral("ADD ") + k;
      claves << QStringLiteral("ALTER TABLE ") + enTrabajo(c.tabla) + u' ' + agregar.join(QStringLiteral(", "));
      tablasConClaves << c.tabla;
    }
  } else if (!tablas(temporal_, nuevas) || !vistas(temporal_, vistasNuevas) || !disparadores(temporal_, dispNuevos)) {
    return false;
  }
  if (nuevas.isEmpty()) return falla(QStringLiteral("El respaldo no contiene tablas"));

  // Neither a view nor a table with triggers can move to another database,
  // and the restored ones cannot be made beside the working ones in the
  // same: both are taken off before the tables change places and made
  // again on the working database after. Anything that fails on the way
  // puts back what was there.
  if (!alojada_ && !ejecutar(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(apartado))) return false;
  auto borrarApartado = [&] {
    QSqlQuery q(db_);
    if (alojada_) {
      q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + definiciones);
    } else {
      q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + enTrabajo(tablaMarca(id_)));
      q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(apartado));
    }
  };
  ejecutar(QStringLiteral("SET SESSION lock_wait_timeout = ") + QString::number(qMax(1, esperaBloqueo_)));
  const QString modoSesion = modoDeSesion(db_);
  // What was taken off the working database, to be put back should the
  // restore fail.
  QList<Objeto> vistasQuitadas, dispQuitados;
  auto quitar = [&](const char* clase, const QString& base, const QList<Objeto>& lista, QList<Objeto>* quitados) {
    for (const Objeto& o : lista) {
      if (!ejecutar(QStringLiteral("DROP ") + QLatin1String(clase) + QStringLiteral(" IF EXISTS ") +
                    kMariaDB.nC(base) + u'.' + kMariaDB.nC(o.nombre)))
        return false;
      if (quitados) *quitados << o;
    }
    return true;
  };
  // A view may read another one: what cannot be made yet is tried again
  // after the others.
  auto hacerVistas = [&](QList<Objeto> pendientes) {
    QString motivo;
    while (!pendientes.isEmpty()) {
      QList<Objeto> otraVez;
      for (const Objeto& v : pendientes) {
        QSqlQuery q(db_);
        if (!q.exec(v.sentencia)) {
          motivo = AperturaConexion::textoError(q.lastError());
          otraVez << v;
        }
      }
      if (otraVez.size() == pendientes.size()) return falla(motivo);
      pendientes = otraVez;
    }
    return true;
  };
  auto hacerDisparadores = [&](const QList<Objeto>& lista) {
    // Each one is tried, whatever happened to the one before.
    bool bien = true;
    for (const Objeto& d : lista) {
      QSqlQuery q(db_);
      if (!q.exec(QStringLiteral("SET SESSION sql_mode = '") + d.modo + u'\'') || !q.exec(d.sentencia)) {
        falla(AperturaConexion::textoError(q.lastError()));
        bien = false;
      }
    }
    QSqlQuery q(db_);
    q.exec(QStringLiteral("SET SESSION sql_mode = ") + kMariaDB.Strg(modoSesion, false));
    return bien;
  };
  // Puts the working database's own views and triggers back; the reason
  // of the failure that led here is the one told.
  auto reponer = [&] {
    const QString motivo = error_;
    const bool disparadoresBien = hacerDisparadores(dispQuitados);
    const bool vistasBien = hacerVistas(vistasQuitadas);
    error_ = motivo;
    if (!disparadoresBien || !vistasBien) modificada_ = true;
  };

  // The views and triggers of both sides go where the working tables are
  // set aside before any is taken off: should this process die before they
  // are made again, the next start puts on the working database the ones
  // that belong to the tables it holds then (RespaldoMariaDB::LimpiarRestos).
  {
    QSqlQuery t(db_);
    if (!t.exec(QStringLiteral("CREATE TABLE ") + definiciones +
                QStringLiteral(" (Orden INT NOT NULL PRIMARY KEY, Juego CHAR(1) NOT NULL, Modo VARCHAR(255) NULL, "
                               "Sentencia LONGTEXT NOT NULL) CHARACTER SET utf8mb4"))) {
      falla(AperturaConexion::textoError(t.lastError()));
      borrarApartado();
      return false;
    }
    int orden = 0;
    auto guardar = [&](const QString& juego, const QString& modo, const QString& sentencia) {
      QSqlQuery g(db_);
      g.prepare(QStringLiteral("INSERT INTO ") + definiciones +
                QStringLiteral(" (Orden, Juego, Modo, Sentencia) VALUES (?, ?, ?, ?)"));
      g.addBindValue(++orden);
      g.addBindValue(juego);
      g.addBindValue(modo);
      g.addBindValue(sentencia);
      return g.exec() || falla(AperturaConexion::textoError(g.lastError()));
    };
    auto guardarJuego = [&](const QString& juego, const QList<Objeto>& vs, const QList<Objeto>& ds) {
      for (const Objeto& d : ds)
        if (!guardar(juego, d.modo, d.sentencia)) return false;
      for (const Objeto& v : vs)
        if (!guardar(juego, QString(), v.sentencia)) return false;
      return true;
    };
    bool guardado = guardarJuego(QStringLiteral("V"), vistasViejas, dispViejos) &&
                    guardarJuego(QStringLiteral("N"), vistasNuevas, dispNuevos);
    for (qsizetype i = 0; guardado && i < claves.size(); ++i)
      guardado = guardar(QStringLiteral("F"), tablasConClaves[i], claves[i]);
    if (guardado && !alojada_) {
      QSqlQuery m(db_);
      guardado = m.exec(QStringLiteral("CREATE TABLE ") + enTrabajo(tablaMarca(id_)) +
                        QStringLiteral(" (Marca INT NULL) CHARACTER SET utf8mb4")) ||
                 falla(AperturaConexion::textoError(m.lastError()));
    }
    if (!guardado) {
      borrarApartado();
      return false;
    }
  }

  if (!alojada_ && (!quitar("VIEW", temporal_, vistasNuevas, nullptr) ||
                    !quitar("TRIGGER", temporal_, dispNuevos, nullptr)))
    return borrarApartado(), false;
  if (!quitar("VIEW", catalogo_, vistasViejas, &vistasQuitadas) ||
      !quitar("TRIGGER", catalogo_, dispViejos, &dispQuitados)) {
    reponer();
    borrarApartado();
    return false;
  }
  auto pares = [&](const QStringList& lista, auto&& de, auto&& a) {
    QStringList r;
    for (const QString& t : lista) r << de(t) + QStringLiteral(" TO ") + a(t);
    return r;
  };
  paso("apartada");
  // All tables change places at once, or none does.
  if (!ejecutar(QStringLiteral("RENAME TABLE ") +
                (pares(viejas, enTrabajo, apartada) + pares(nuevas, cargada, enTrabajo)).join(QStringLiteral(", ")))) {
    reponer();
    borrarApartado();
    return false;
  }
  paso("intercambiada");
  if (!hacerDisparadores(dispNuevos) || !hacerVistas(vistasNuevas)) {
    // The restored tables go back where they were loaded and the working
    // ones come back, again all at once.
    const QString motivo = error_;
    error_.clear();
    const bool deVuelta = quitar("VIEW", catalogo_, vistasNuevas, nullptr) &&
                          quitar("TRIGGER", catalogo_, dispNuevos, nullptr) &&
                          ejecutar(QStringLiteral("RENAME TABLE ") +
                                   (pares(nuevas, enTrabajo, cargada) + pares(viejas, apartada, enTrabajo))
                                       .join(QStringLiteral(", ")));
    error_ = motivo;
    if (deVuelta) {
      reponer();
      borrarApartado();
    } else {
      // What holds the working tables stays.
      modificada_ = true;
    }
    return false;
  }
  if (!alojada_) {
    borrarApartado();
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(temporal_));
    return true;
  }
  // The restored data is the working database now. The set-aside tables
  // go, and with them the names of their foreign keys, which the restored
  // tables then take.
  QStringList apartadas;
  for (const QString& t : std::as_const(viejas)) apartadas << prefijoApartado(id_) + t;
  QString motivo;
  if (!quitarTablas(db_, catalogo_, apartadas, {}, &motivo) ||
      !rehacerJuego(db_, definiciones, catalogo_, QStringLiteral("F"))) {
    // The next start finishes what is missing (LimpiarRestos).
    modificada_ = true;
    return falla(QStringLiteral("La base de datos se restauró, pero no se terminaron sus claves foráneas; se "
                                "terminarán al iniciar de nuevo el programa. ") +
                 motivo);
  }
  borrarApartado();
  return true;
}
