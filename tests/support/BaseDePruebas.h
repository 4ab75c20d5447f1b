#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

// The engines every statement of the program must run on.
enum class MotorPrueba { SQLite, MariaDB };

std::string nombreMotor(MotorPrueba motor);

// Where the tests keep their databases: /dev/shm when it is a memory file
// system with room to spare (the server's and SQLite's syncs cost nothing
// there), else the temporary folder.
QString CarpetaRapida();
inline void PrintTo(MotorPrueba motor, std::ostream* os) { *os << nombreMotor(motor); }

// A fresh, empty database of one engine with an open connection set up as
// the program sets up its own: SQLite in a temporary file with foreign keys,
// WAL and a busy timeout; MariaDB on the private test server with
// CLIENT_FOUND_ROWS and a sql_mode that keeps back-slash escapes. The
// connections are closed and the database dropped when it goes.
class BaseDePruebas {
 public:
  explicit BaseDePruebas(MotorPrueba motor);
  ~BaseDePruebas();
  BaseDePruebas(const BaseDePruebas&) = delete;
  BaseDePruebas& operator=(const BaseDePruebas&) = delete;

  // Creates the database and opens the main connection; false and error()
  // when it cannot (for MariaDB also when the server does not start).
  bool abrir();
  const QString& error() const { return error_; }

  MotorPrueba motor() const { return motor_; }
  QSqlDatabase db() const;
  // One more connection to the same database (for a worker thread, or a
  // second station); closed with this object. An invalid one on failure.
  QSqlDatabase abrirOtraConexion();

 private:
  QSqlDatabase conectar(const QString& nombreConexion);

  MotorPrueba motor_;
  QTemporaryDir carpeta_{CarpetaRapida() + QStringLiteral("/velmora-prueba-XXXXXX")};
  QString archivoSQLite_;
  QString baseMariaDB_;
  QString conexion_;
  QStringList conexiones_;
  QString error_;
};
