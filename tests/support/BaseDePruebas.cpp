/*
 * Gives each test an empty SQLite or MariaDB database and takes it away afterwards. abrir() must
 * run first: it settles the file or database name that conectar() then uses for the main
 * connection and for those of abrirOtraConexion(). conectar() notes each connection name in a
 * list, and the destructor walks that list to close them before the database and the folder go.
 * The name counter and the mutex are shared by all instances in the process.
 */
#include "BaseDePruebas.h"

#include "RestauracionEnCurso.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <mutex>

#include "ServidorMariaDB.h"
#include "VigiaDelProceso.h"

namespace {

// Qt keeps connections by name for the whole process, and adding a name twice replaces the earlier
// connection, so the number is never reused: velmora_prueba_1, then velmora_prueba_2.
std::atomic<int> contadorConexiones{0};
// Tests of two stations open their second connections from their own
// threads: the list of connections to close is shared by them.
std::mutex mutexConexiones;

// On failure the statement goes into the text with the driver's message; on success error is left
// untouched. error must not be null.
bool ejecutar(QSqlDatabase& db, const QString& sql, QString* error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  *error = sql + QStringLiteral(": ") + q.lastError().text();
  return false;
}

}  // namespace

QString CarpetaRapida() {
  // Worked out on the first call and kept, so a later change of the variable or of the free space
  // has no effect.
  static const QString carpeta = [] {
    const QByteArray propia = qgetenv("VELMORA_CARPETA_PRUEBAS");
    if (!propia.isEmpty()) return QString::fromLocal8Bit(propia);
    struct statvfs s {};
    // 4 GiB: with 4096-byte fragments, 1048576 available ones are just enough.
    constexpr unsigned long long kMinimo = 4ULL << 30;
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() && access("/dev/shm", W_OK) == 0 &&
        statvfs("/dev/shm", &s) == 0 && static_cast<unsigned long long>(s.f_bavail) * s.f_frsize >= kMinimo)
      return QStringLiteral("/dev/shm");
    return QDir::tempPath();
  }();
  return carpeta;
}

std::string nombreMotor(MotorPrueba motor) { return motor == MotorPrueba::SQLite ? "SQLite" : "MariaDB"; }

// The folder goes with the program, however the program ends.
BaseDePruebas::BaseDePruebas(MotorPrueba motor) : motor_(motor) {
  if (carpeta_.isValid()) VigiaDelProceso::VigilarCarpeta(carpeta_.path());
}

BaseDePruebas::~BaseDePruebas() {
  for (const QString& n : conexiones_) {
    {
      // The handle must be gone before removeDatabase, which otherwise warns that the connection
      // is still in use; hence the inner block. The false keeps a closed connection from being
      // opened just to close it.
      QSqlDatabase db = QSqlDatabase::database(n, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(n);
  }
  if (!baseMariaDB_.isEmpty()) ServidorMariaDB::compartido().eliminarBaseDeDatos(baseMariaDB_);
  if (carpeta_.isValid()) {
    carpeta_.remove();
    VigiaDelProceso::OlvidarCarpeta(carpeta_.path());
  }
}

bool BaseDePruebas::abrir() {
  if (motor_ == MotorPrueba::SQLite) {
    if (!carpeta_.isValid()) {
      error_ = QStringLiteral("no temporary folder for the SQLite file");
      return false;
    }
    archivoSQLite_ = carpeta_.filePath(QStringLiteral("prueba.db"));
  } else {
    baseMariaDB_ = ServidorMariaDB::compartido().crearBaseDeDatos(&error_);
    if (baseMariaDB_.isEmpty()) return false;
  }
  conexion_ = QStringLiteral("velmora_prueba_%1").arg(++contadorConexiones);
  return conectar(conexion_).isOpen();
}

QSqlDatabase BaseDePruebas::db() const { return QSqlDatabase::database(conexion_, false); }

// Qt ties a connection to the thread that creates it, so call this from the thread that will use
// the result.
QSqlDatabase BaseDePruebas::abrirOtraConexion() {
  return conectar(QStringLiteral("velmora_prueba_%1").arg(++contadorConexiones));
}

QSqlDatabase BaseDePruebas::conectar(const QString& nombre) {
  {
    const std::lock_guard<std::mutex> cerrojo(mutexConexiones);
    // Noted before opening, so that a connection that fails to open is still removed by the
    // destructor.
    conexiones_ << nombre;
  }
  if (motor_ == MotorPrueba::SQLite) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivoSQLite_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
      error_ = db.lastError().text();
      return QSqlDatabase();
    }
    // SQLite keeps foreign_keys per connection, so setting it once for the file would not do.
    if (!ejecutar(db, QStringLiteral("PRAGMA foreign_keys = ON"), &error_) ||
        !ejecutar(db, QStringLiteral("PRAGMA journal_mode = WAL"), &error_) ||
        !ejecutar(db, QStringLiteral("PRAGMA busy_timeout = 5000"), &error_)) {
      db.close();
      return QSqlDatabase();
    }
    return db;
  }
  const auto& servidor = ServidorMariaDB::compartido();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
  db.setHostName(QStringLiteral("localhost"));
  db.setUserName(servidor.usuario());
  db.setDatabaseName(baseMariaDB_);
  // Matched rather than changed rows, as the "update, else insert" and the
  // concurrency checks count them.
  db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1;CLIENT_FOUND_ROWS=1").arg(servidor.socket()));
  if (!db.open()) {
    error_ = db.lastError().text();
    return QSqlDatabase();
  }
  if (!ejecutar(db,
                QStringLiteral("SET SESSION sql_mode = "
                               "'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"),
                &error_) ||
      !ejecutar(db, QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci"), &error_)) {
    db.close();
    return QSqlDatabase();
  }
  // One of the test program's own sessions, as each one the program opens
  // is: a restore the test runs leaves it alone.
  RestauracionEnCurso::Revisar(db, nullptr);
  return db;
}
