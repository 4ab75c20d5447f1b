#include "RespaldoMariaDB.h"

#include <QAtomicInt>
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
#include "ConstructorCadenaConexion.h"
#include "clsSQLSyntaxEngine.h"

namespace {
QAtomicInt contador{0};

constexpr int kEsperaProcesoMs = 30000;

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
  if (f.open(QIODevice::ReadOnly)) t = QString::fromUtf8(f.read(4000)).trimmed();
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

void RespaldoMariaDB::limpiarRestosAnteriores() {
  // Databases a restore of this catalogue left behind when its process
  // died: named by the rule below, never anything else.
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE ?"));
  QString prefijo = catalogo_.left(40);
  prefijo.replace(u'_', QLatin1String("\\_"));
  q.addBindValue(prefijo + QStringLiteral("\\_r%"));
  if (!q.exec()) return;
  QStringList restos;
  const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(catalogo_.left(40)) +
                              QStringLiteral("_r[st]_[0-9]+_[0-9]+$"),
                              QRegularExpression::CaseInsensitiveOption);
  while (q.next()) {
    const QString n = q.value(0).toString();
    if (re.match(n).hasMatch() && AperturaConexion::esNombreCatalogoSeguro(n)) restos << n;
  }
  for (const QString& n : restos) ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(n));
  error_.clear();
}

bool RespaldoMariaDB::IniciarRestauracion() {
  error_.clear();
  version_ = 0;
  if (!AperturaConexion::esNombreCatalogoSeguro(catalogo_))
    return falla(QStringLiteral("Nombre de base de datos no válido"));
  if (!conectar() || !archivoOpciones()) return false;
  limpiarRestosAnteriores();
  // "rs" the database being loaded, "rt" the working tables set aside
  // during the swap.
  temporal_ = QStringLiteral("%1_rs_%2_%3")
                  .arg(catalogo_.left(40))
                  .arg(QCoreApplication::applicationPid())
                  .arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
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
  if (!ejecutar(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(temporal_) + QStringLiteral(" CHARACTER SET ") + juego +
                QStringLiteral(" COLLATE ") + orden))
    return false;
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
  cerrarEntrada();
  while (proceso_->state() != QProcess::NotRunning) proceso_->waitForFinished(1000);
  const bool cargada = proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0;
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
  if (!intercambiar()) {
    Abandonar();
    return false;
  }
  temporal_.clear();
  return true;
}

bool RespaldoMariaDB::intercambiar() {
  struct Vista {
    QString nombre;
    QString definicion;
  };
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
      salida << Vista{n, q.value(1).toString()};
    }
    return true;
  };
  QStringList viejas, nuevas;
  QList<Vista> vistasViejas, vistasNuevas;
  if (!tablas(catalogo_, QStringLiteral("BASE TABLE"), viejas) || !tablas(temporal_, QStringLiteral("BASE TABLE"), nuevas) ||
      !vistas(catalogo_, vistasViejas) || !vistas(temporal_, vistasNuevas))
    return false;
  if (nuevas.isEmpty()) return falla(QStringLiteral("El respaldo no contiene tablas"));

  // A view cannot move to another database: the restored ones are made
  // again on the working database after the swap, from their definitions
  // with the loading database's name replaced by the working one's.
  const QString apartado = QStringLiteral("%1_rt_%2_%3")
                               .arg(catalogo_.left(40))
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentMSecsSinceEpoch() % 1000000000);
  if (!ejecutar(QStringLiteral("CREATE DATABASE ") + kMariaDB.nC(apartado))) return false;
  auto borrarApartado = [&] {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(apartado));
  };
  ejecutar(QStringLiteral("SET SESSION lock_wait_timeout = ") + QString::number(qMax(1, esperaBloqueo_)));
  for (const Vista& v : vistasNuevas)
    if (!ejecutar(QStringLiteral("DROP VIEW ") + kMariaDB.nC(temporal_) + u'.' + kMariaDB.nC(v.nombre))) return borrarApartado(), false;

  QStringList pares;
  for (const QString& t : viejas) pares << kMariaDB.nC(catalogo_) + u'.' + kMariaDB.nC(t) + QStringLiteral(" TO ") + kMariaDB.nC(apartado) + u'.' + kMariaDB.nC(t);
  for (const QString& t : nuevas) pares << kMariaDB.nC(temporal_) + u'.' + kMariaDB.nC(t) + QStringLiteral(" TO ") + kMariaDB.nC(catalogo_) + u'.' + kMariaDB.nC(t);
  for (const Vista& v : vistasViejas)
    if (!ejecutar(QStringLiteral("DROP VIEW ") + kMariaDB.nC(catalogo_) + u'.' + kMariaDB.nC(v.nombre))) return borrarApartado(), false;
  auto rehacerVistas = [&](const QList<Vista>& lista, const QString& deBase) {
    bool bien = true;
    for (const Vista& v : lista) {
      QString def = v.definicion;
      def.replace(kMariaDB.nC(deBase) + u'.', kMariaDB.nC(catalogo_) + u'.');
      QSqlQuery q(db_);
      bien = q.exec(QStringLiteral("CREATE OR REPLACE VIEW ") + kMariaDB.nC(catalogo_) + u'.' + kMariaDB.nC(v.nombre) +
                    QStringLiteral(" AS ") + def) && bien;
      if (!bien) falla(AperturaConexion::textoError(q.lastError()));
    }
    return bien;
  };
  // All tables change places at once, or none does.
  if (!ejecutar(QStringLiteral("RENAME TABLE ") + pares.join(QStringLiteral(", ")))) {
    const QString motivo = error_;
    rehacerVistas(vistasViejas, catalogo_);
    error_ = motivo;
    borrarApartado();
    return false;
  }
  const bool vistasBien = rehacerVistas(vistasNuevas, temporal_);
  borrarApartado();
  {
    QSqlQuery q(db_);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(temporal_));
  }
  return vistasBien;
}
