#include "RespaldoMariaDB.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QDateTime>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "clsSQLSyntaxEngine.h"

namespace {
QAtomicInt contador{0};

constexpr int kEsperaProcesoMs = 30000;
// The server refused the login a database (ER_DBACCESS_DENIED_ERROR).
constexpr int kAccesoDenegadoBase = 1044;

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

const clsSQLSyntaxEngine kMariaDB(esSQL_MySQL);

}  // namespace

RespaldoMariaDB::RespaldoMariaDB(const QString& cadenaConexion, const QString& catalogo)
    : cadena_(cadenaConexion), catalogo_(catalogo), servidor_(ConstructorCadenaConexion::LeerServidor(cadenaConexion)) {
  nombreConexion_ = QStringLiteral("velmora-respaldo-%1-%2").arg(QCoreApplication::applicationPid()).arg(++contador);
  if (catalogo_.isEmpty()) catalogo_ = servidor_.BaseDatos;
}

RespaldoMariaDB::~RespaldoMariaDB() {
  if (proceso_) Abandonar();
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
  return falla(AperturaConexion::textoError(q.lastError()));
}

bool RespaldoMariaDB::archivoOpciones() {
  if (!opciones_.isEmpty()) return true;
  carpeta_ = std::make_unique<QTemporaryDir>();
  if (!carpeta_->isValid()) return falla(QStringLiteral("No se puede crear una carpeta temporal"));
  QFile::setPermissions(carpeta_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString ruta = carpeta_->filePath(QStringLiteral("cliente.cnf"));
  QFile f(ruta);
  // Readable by this user alone before the password is written into it.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
    return falla(QStringLiteral("No se puede escribir el archivo de opciones"));
  QString texto = QStringLiteral("[client]\n");
  if (!servidor_.Login.isEmpty()) texto += QStringLiteral("user=") + valorOpcion(servidor_.Login) + u'\n';
  if (!servidor_.Clave.isEmpty()) texto += QStringLiteral("password=") + valorOpcion(servidor_.Clave) + u'\n';
  if (!servidor_.Servidor.isEmpty()) texto += QStringLiteral("host=") + valorOpcion(servidor_.Servidor) + u'\n';
  texto += QStringLiteral("port=") + QString::number(servidor_.Puerto) + u'\n';
  if (!servidor_.Socket.isEmpty()) texto += QStringLiteral("socket=") + valorOpcion(servidor_.Socket) + u'\n';
  texto += QStringLiteral("default-character-set=utf8mb4\n");
  if (f.write(texto.toUtf8()) < 0 || !f.flush()) return falla(QStringLiteral("No se puede escribir el archivo de opciones"));
  opciones_ = ruta;
  return true;
}

QStringList RespaldoMariaDB::argumentos(const QStringList& propios) const {
  // The option file must come first.
  QStringList a{QStringLiteral("--defaults-extra-file=") + opciones_};
  if (!servidor_.Socket.isEmpty() && !servidor_.Servidor.isEmpty() && servidor_.Servidor != QLatin1String("localhost"))
    a << QStringLiteral("--protocol=TCP");
  return a + propios;
}

QString RespaldoMariaDB::errorProceso() const {
  QFile f(carpeta_ ? carpeta_->filePath(QStringLiteral("errores.txt")) : QString());
  QString t;
  if (f.open(QIODevice::ReadOnly)) t = QString::fromUtf8(f.read(4 << 20)).trimmed();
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
  if (!AperturaConexion::esNombreCatalogoSeguro(catalogo_))
    return falla(QStringLiteral("Nombre de base de datos no válido"));
  if (!archivoOpciones()) return false;
  proceso_ = std::make_unique<QProcess>();
  proceso_->setStandardErrorFile(carpeta_->filePath(QStringLiteral("errores.txt")));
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
  for (;;) {
    // After the dump has ended its channel reads only what is left.
    if (proceso_->bytesAvailable() > 0) {
      const qint64 n = proceso_->read(buffer, maximo);
      if (n > 0) return n;
    }
    if (proceso_->state() == QProcess::NotRunning) break;
    proceso_->waitForReadyRead(1000);
  }
  // The end of the text counts only when the dump ended well: otherwise the
  // archive would hold half a database.
  fin_ = proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0;
  if (!fin_) {
    falla(errorProceso());
    return -1;
  }
  return 0;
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
// In a set-aside database: the views and triggers of both sides of a swap.
const QString kTablaDefiniciones = QStringLiteral("velmora_definiciones");

RespaldoMariaDB::Paso& pasoObservado() {
  static RespaldoMariaDB::Paso p;
  return p;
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

QStringList RespaldoMariaDB::LimpiarRestos(QSqlDatabase db, const QString& catalogo, QString* error) {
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
  QStringList restos;
  while (q.next()) {
    const QString n = q.value(0).toString();
    if (re.match(n).hasMatch() && AperturaConexion::esNombreCatalogoSeguro(n)) restos << n;
  }
  for (const QString& n : std::as_const(restos)) {
    QSqlQuery libre(db);
    libre.prepare(QStringLiteral("SELECT IS_FREE_LOCK(?)"));
    libre.addBindValue(nombreBloqueo(catalogo, re.match(n).captured(1)));
    // A restore still running holds its lock: its databases stay.
    if (!libre.exec() || !libre.next() || libre.value(0).toInt() != 1) continue;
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
    if (conDefiniciones) {
      QString modoSesion;
      {
        QSqlQuery m(db);
        if (m.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && m.next()) modoSesion = m.value(0).toString();
      }
      static const QRegularExpression modoValido(QStringLiteral("^[A-Z_,]*$"));
      QSqlQuery d(db);
      d.prepare(QStringLiteral("SELECT Modo, Sentencia FROM ") + kMariaDB.nC(n) + u'.' + kMariaDB.nC(kTablaDefiniciones) +
                QStringLiteral(" WHERE Juego = ? ORDER BY Orden"));
      d.addBindValue(tablasApartadas.isEmpty() ? QStringLiteral("V") : QStringLiteral("N"));
      QList<QPair<QString, QString>> sentencias;
      if (d.exec())
        while (d.next()) sentencias.append({d.value(0).toString(), d.value(1).toString()});
      // A view may read another one: what cannot be made yet is tried again.
      for (int vuelta = 0; vuelta < 4 && !sentencias.isEmpty(); ++vuelta) {
        QList<QPair<QString, QString>> otraVez;
        for (const auto& [modo, sentencia] : std::as_const(sentencias)) {
          QSqlQuery c(db);
          if (!modo.isEmpty() && modoValido.match(modo).hasMatch())
            c.exec(QStringLiteral("SET SESSION sql_mode = '") + modo + u'\'');
          // A trigger that is already there stays as it is.
          if (!c.exec(sentencia) && AperturaConexion::numeroError(c.lastError()) != 1359) otraVez.append({modo, sentencia});
        }
        sentencias = otraVez;
      }
      QSqlQuery(db).exec(QStringLiteral("SET SESSION sql_mode = ") + kMariaDB.Strg(modoSesion, false));
      if (!sentencias.isEmpty()) {
        // What could not be made again is the set-aside database's to keep.
        if (error) *error = QStringLiteral("No se pudieron rehacer las vistas y disparadores de ") + catalogo;
        continue;
      }
    }
    QSqlQuery d(db);
    if (d.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(n)))
      quitados << n;
    else if (error)
      *error = AperturaConexion::textoError(d.lastError());
  }
  return quitados;
}

QStringList RespaldoMariaDB::LimpiarRestos(const QString& cadenaConexion, const QString& catalogo, QString* error) {
  const QString nombre = QStringLiteral("zel_restos_%1").arg(quintptr(&catalogo));
  QStringList r;
  {
    QSqlDatabase db;
    QSqlError e;
    if (AperturaConexion::abrir(db, nombre, cadenaConexion, &e))
      r = LimpiarRestos(db, catalogo, error);
    else if (error)
      *error = AperturaConexion::textoError(e);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return r;
}

void RespaldoMariaDB::limpiarRestosAnteriores() {
  LimpiarRestos(db_, catalogo_);
  error_.clear();
}

bool RespaldoMariaDB::IniciarRestauracion() {
  error_.clear();
  version_ = 0;
  modificada_ = false;
  filtro_ = FiltroVolcado();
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
  {
    // Held by this session until it ends: while it is, nobody takes this
    // restore's databases for leftovers.
    QSqlQuery b(db_);
    b.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    b.addBindValue(nombreBloqueo(catalogo_, sufijo_));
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
  if (!q.exec() || !q.next()) return falla(QStringLiteral("No existe la base de datos ") + catalogo_);
  const QString juego = q.value(0).toString();
  const QString orden = q.value(1).toString();
  static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9_]+$"));
  if (!simple.match(juego).hasMatch() || !simple.match(orden).hasMatch())
    return falla(QStringLiteral("Juego de caracteres no válido"));
  {
    QSqlQuery crear(db_);
    if (!crear.exec(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(temporal_) + QStringLiteral(" CHARACTER SET ") +
                    juego + QStringLiteral(" COLLATE ") + orden)) {
      // A login an administrator gave this database alone cannot make the
      // restore's working copies beside it: nothing was touched, and the
      // person is told which rights the server's administrator must add.
      if (AperturaConexion::numeroError(crear.lastError()) == kAccesoDenegadoBase) {
        const QString base = catalogo_.left(40);
        return falla(QStringLiteral("El usuario ") + CadenaConexion::leer(cadena_).valor(QStringLiteral("User ID")) +
                     QStringLiteral(" no puede crear las bases de datos de trabajo de la restauración (") + base +
                     QStringLiteral("_rs_... y ") + base +
                     QStringLiteral("_rt_...); un administrador del servidor debe darle permisos sobre ellas. La "
                                    "base de datos no se modificó."));
      }
      return falla(AperturaConexion::textoError(crear.lastError()));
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
  proceso_ = std::make_unique<QProcess>();
  proceso_->setStandardInputFile(QProcess::nullDevice());
  proceso_->setStandardErrorFile(carpeta_->filePath(QStringLiteral("errores.txt")));
  proceso_->setStandardOutputFile(QProcess::nullDevice());
  proceso_->setChildProcessModifier([lectura = par[1]] { ::dup2(lectura, 0); });
  proceso_->setProgram(ProgramaCliente());
  proceso_->setArguments(argumentos({QStringLiteral("--binary-mode"), QStringLiteral("--batch"),
                                     QStringLiteral("--database=") + temporal_}));
  proceso_->start(QIODevice::NotOpen);
  ::close(par[1]);
  if (!proceso_->waitForStarted(kEsperaProcesoMs)) {
    falla(QStringLiteral("No se puede ejecutar ") + ProgramaCliente() + QStringLiteral(": ") + proceso_->errorString());
    Abandonar();
    return false;
  }
  return true;
}

bool RespaldoMariaDB::EscribirRestauracion(const char* datos, qint64 n) {
  if (!proceso_ || entrada_ < 0) return falla(QStringLiteral("Sin restauración"));
  return enviar(filtro_.Filtrar(datos, n));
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
}

bool RespaldoMariaDB::TerminarRestauracion() {
  if (!proceso_) return falla(QStringLiteral("Sin restauración"));
  const bool enviado = entrada_ >= 0 && enviar(filtro_.Terminar());
  cerrarEntrada();
  while (proceso_->state() != QProcess::NotRunning) proceso_->waitForFinished(1000);
  // A dump cut short loads without errors up to the cut: it is refused
  // whatever the client said.
  if (!filtro_.Completo()) {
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
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT ValorLargo FROM ") + kMariaDB.nC(temporal_) +
                QStringLiteral(".Valores WHERE idVariable = 'DBVERSION'")) ||
        !q.next()) {
      falla(QStringLiteral("El respaldo no contiene una base de datos de este sistema"));
      Abandonar();
      return false;
    }
    version_ = q.value(0).toLongLong();
  }
  paso("cargada");
  if (!intercambiar()) {
    Abandonar();
    return false;
  }
  temporal_.clear();
  return true;
}

namespace {
struct Vista {
  QString nombre;
  QString definicion;
};
struct Disparador {
  QString nombre, tabla, momento, evento, sentencia, modo;
};
}  // namespace

bool RespaldoMariaDB::intercambiar() {
  auto tablas = [this](const QString& base, const QString& tipo, QStringList& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = ?"));
    q.addBindValue(base);
    q.addBindValue(tipo);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    while (q.next()) {
      const QString n = q.value(0).toString();
      if (!AperturaConexion::esNombreCatalogoSeguro(n)) return falla(QStringLiteral("Nombre de tabla no válido: ") + n);
      salida << n;
    }
    return true;
  };
  auto vistas = [this](const QString& base, QList<Vista>& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TABLE_NAME, VIEW_DEFINITION FROM information_schema.VIEWS WHERE TABLE_SCHEMA = ?"));
    q.addBindValue(base);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    while (q.next()) {
      const QString n = q.value(0).toString();
      if (!AperturaConexion::esNombreCatalogoSeguro(n)) return falla(QStringLiteral("Nombre de vista no válido: ") + n);
      if (q.value(1).toString().trimmed().isEmpty())
        return falla(QStringLiteral("No se puede leer la definición de la vista ") + n);
      salida << Vista{n, q.value(1).toString()};
    }
    return true;
  };
  // Triggers in the order they fire, so making them again one after the
  // other keeps that order.
  auto disparadores = [this](const QString& base, QList<Disparador>& salida) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, "
                             "ACTION_STATEMENT, SQL_MODE FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                             "ORDER BY EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER"));
    q.addBindValue(base);
    if (!q.exec()) return falla(AperturaConexion::textoError(q.lastError()));
    static const QRegularExpression modo(QStringLiteral("^[A-Z_,]*$"));
    while (q.next()) {
      Disparador d{q.value(0).toString(), q.value(1).toString(), q.value(2).toString().toUpper(),
                   q.value(3).toString().toUpper(), q.value(4).toString(), q.value(5).toString()};
      if (!AperturaConexion::esNombreCatalogoSeguro(d.nombre) || !AperturaConexion::esNombreCatalogoSeguro(d.tabla) ||
          (d.momento != u"BEFORE" && d.momento != u"AFTER") ||
          (d.evento != u"INSERT" && d.evento != u"UPDATE" && d.evento != u"DELETE") || !modo.match(d.modo).hasMatch())
        return falla(QStringLiteral("Disparador no válido: ") + d.nombre);
      salida << d;
    }
    return true;
  };
  QStringList viejas, nuevas;
  QList<Vista> vistasViejas, vistasNuevas;
  QList<Disparador> dispViejos, dispNuevos;
  if (!tablas(catalogo_, QStringLiteral("BASE TABLE"), viejas) || !tablas(temporal_, QStringLiteral("BASE TABLE"), nuevas) ||
      !vistas(catalogo_, vistasViejas) || !vistas(temporal_, vistasNuevas) || !disparadores(catalogo_, dispViejos) ||
      !disparadores(temporal_, dispNuevos))
    return false;
  if (nuevas.isEmpty()) return falla(QStringLiteral("El respaldo no contiene tablas"));

  // Neither a view nor a table with triggers can move to another
  // database: both are taken off before the tables change places and made
  // again on the working database after, from their definitions with the
  // loading database's name replaced by the working one's. Anything that
  // fails on the way puts back what was there.
  const QString apartado = catalogo_.left(40) + QStringLiteral("_rt_") + sufijo_;
  if (!ejecutar(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(apartado))) return false;
  auto borrarApartado = [&] {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(apartado));
  };
  ejecutar(QStringLiteral("SET SESSION lock_wait_timeout = ") + QString::number(qMax(1, esperaBloqueo_)));
  QString modoSesion;
  {
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next()) modoSesion = q.value(0).toString();
  }
  const QString w = kMariaDB.nC(catalogo_) + u'.';
  // What was taken off the working database, to be put back should the
  // restore fail.
  QList<Vista> vistasQuitadas;
  QList<Disparador> dispQuitados;
  auto quitarVistas = [&](const QString& base, const QList<Vista>& lista, QList<Vista>* quitadas = nullptr) {
    for (const Vista& v : lista) {
      if (!ejecutar(QStringLiteral("DROP VIEW IF EXISTS ") + kMariaDB.nC(base) + u'.' + kMariaDB.nC(v.nombre)))
        return false;
      if (quitadas) *quitadas << v;
    }
    return true;
  };
  auto quitarDisparadores = [&](const QString& base, const QList<Disparador>& lista,
                                QList<Disparador>* quitados = nullptr) {
    for (const Disparador& d : lista) {
      if (!ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS ") + kMariaDB.nC(base) + u'.' + kMariaDB.nC(d.nombre)))
        return false;
      if (quitados) *quitados << d;
    }
    return true;
  };
  // The readers' rights decide what a view shows, never its maker's. A
  // view may read another one: what cannot be made yet is tried again
  // after the others.
  auto hacerVistas = [&](QList<Vista> pendientes, const QString& deBase) {
    QString motivo;
    while (!pendientes.isEmpty()) {
      QList<Vista> otraVez;
      for (const Vista& v : pendientes) {
        // The server writes the database's name as it keeps it: in lower
        // case where it keeps every name so.
        QString def = v.definicion;
        def.replace(kMariaDB.nC(deBase) + u'.', w, Qt::CaseInsensitive);
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("CREATE OR REPLACE SQL SECURITY INVOKER VIEW ") + w + kMariaDB.nC(v.nombre) +
                    QStringLiteral(" AS ") + def)) {
          motivo = AperturaConexion::textoError(q.lastError());
          otraVez << v;
        }
      }
      if (otraVez.size() == pendientes.size()) return falla(motivo);
      pendientes = otraVez;
    }
    return true;
  };
  auto hacerDisparadores = [&](const QList<Disparador>& lista) {
    // Each one is tried, whatever happened to the one before.
    bool bien = true;
    for (const Disparador& d : lista) {
      QSqlQuery q(db_);
      if (!q.exec(QStringLiteral("SET SESSION sql_mode = '") + d.modo + u'\'') ||
          !q.exec(QStringLiteral("CREATE TRIGGER ") + w + kMariaDB.nC(d.nombre) + u' ' + d.momento + u' ' + d.evento +
                  QStringLiteral(" ON ") + w + kMariaDB.nC(d.tabla) + QStringLiteral(" FOR EACH ROW ") + d.sentencia)) {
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
    const bool vistasBien = hacerVistas(vistasQuitadas, catalogo_);
    error_ = motivo;
    if (!disparadoresBien || !vistasBien) modificada_ = true;
  };

  // The views and triggers of both sides go into the set-aside database
  // before any is taken off: should this process die before they are made
  // again, the next start puts on the working database the ones that
  // belong to the tables it holds then (RespaldoMariaDB::LimpiarRestos).
  {
    QSqlQuery t(db_);
    if (!t.exec(QStringLiteral("CREATE TABLE ") + kMariaDB.nC(apartado) + u'.' + kMariaDB.nC(kTablaDefiniciones) +
                QStringLiteral(" (Orden INT NOT NULL PRIMARY KEY, Juego CHAR(1) NOT NULL, Modo VARCHAR(255) NULL, "
                               "Sentencia LONGTEXT NOT NULL) CHARACTER SET utf8mb4"))) {
      falla(AperturaConexion::textoError(t.lastError()));
      borrarApartado();
      return false;
    }
    int orden = 0;
    auto guardar = [&](const QString& juego, const QString& modo, const QString& sentencia) {
      QSqlQuery g(db_);
      g.prepare(QStringLiteral("INSERT INTO ") + kMariaDB.nC(apartado) + u'.' + kMariaDB.nC(kTablaDefiniciones) +
                QStringLiteral(" (Orden, Juego, Modo, Sentencia) VALUES (?, ?, ?, ?)"));
      g.addBindValue(++orden);
      g.addBindValue(juego);
      g.addBindValue(modo);
      g.addBindValue(sentencia);
      return g.exec() || falla(AperturaConexion::textoError(g.lastError()));
    };
    auto guardarJuego = [&](const QString& juego, const QList<Vista>& vs, const QString& deBase,
                            const QList<Disparador>& ds) {
      for (const Disparador& d : ds)
        if (!guardar(juego, d.modo, QStringLiteral("CREATE TRIGGER ") + w + kMariaDB.nC(d.nombre) + u' ' + d.momento +
                                        u' ' + d.evento + QStringLiteral(" ON ") + w + kMariaDB.nC(d.tabla) +
                                        QStringLiteral(" FOR EACH ROW ") + d.sentencia))
          return false;
      for (const Vista& v : vs) {
        QString def = v.definicion;
        def.replace(kMariaDB.nC(deBase) + u'.', w, Qt::CaseInsensitive);
        if (!guardar(juego, QString(), QStringLiteral("CREATE OR REPLACE SQL SECURITY INVOKER VIEW ") + w +
                                           kMariaDB.nC(v.nombre) + QStringLiteral(" AS ") + def))
          return false;
      }
      return true;
    };
    if (!guardarJuego(QStringLiteral("V"), vistasViejas, catalogo_, dispViejos) ||
        !guardarJuego(QStringLiteral("N"), vistasNuevas, temporal_, dispNuevos)) {
      borrarApartado();
      return false;
    }
  }

  if (!quitarVistas(temporal_, vistasNuevas) || !quitarDisparadores(temporal_, dispNuevos)) return borrarApartado(), false;
  if (!quitarVistas(catalogo_, vistasViejas, &vistasQuitadas) ||
      !quitarDisparadores(catalogo_, dispViejos, &dispQuitados)) {
    reponer();
    borrarApartado();
    return false;
  }
  auto pares = [&](const QStringList& lista, const QString& de, const QString& a) {
    QStringList r;
    for (const QString& t : lista)
      r << kMariaDB.nC(de) + u'.' + kMariaDB.nC(t) + QStringLiteral(" TO ") + kMariaDB.nC(a) + u'.' + kMariaDB.nC(t);
    return r;
  };
  paso("apartada");
  // All tables change places at once, or none does.
  if (!ejecutar(QStringLiteral("RENAME TABLE ") +
                (pares(viejas, catalogo_, apartado) + pares(nuevas, temporal_, catalogo_)).join(QStringLiteral(", ")))) {
    reponer();
    borrarApartado();
    return false;
  }
  paso("intercambiada");
  if (!hacerDisparadores(dispNuevos) || !hacerVistas(vistasNuevas, temporal_)) {
    // The restored tables go back where they were loaded and the working
    // ones come back, again all at once.
    const QString motivo = error_;
    error_.clear();
    const bool deVuelta = quitarVistas(catalogo_, vistasNuevas) && quitarDisparadores(catalogo_, dispNuevos) &&
                          ejecutar(QStringLiteral("RENAME TABLE ") +
                                   (pares(nuevas, catalogo_, temporal_) + pares(viejas, apartado, catalogo_))
                                       .join(QStringLiteral(", ")));
    error_ = motivo;
    if (deVuelta) {
      reponer();
      borrarApartado();
    } else {
      // The set-aside database stays: it holds the working tables.
      modificada_ = true;
    }
    return false;
  }
  borrarApartado();
  {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(temporal_));
  }
  return true;
}
