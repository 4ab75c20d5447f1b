#pragma once
#include <gtest/gtest.h>

#include <sys/types.h>
#include <QString>
#include <QtGlobal>

// A private MariaDB server for the tests: under ctest one of the run's
// servers (started by velmora_servidor_pruebas before the first test; a
// program and the programs it starts keep to one), otherwise one
// for the test program alone: its own data folder in a
// temporary folder, its own socket and a free port on 127.0.0.1, set up as
// the program expects its servers (lower_case_table_names=1, utf8mb4 with a
// case-insensitive collation, back-slash escapes on). It starts on first use
// and stops when the program ends; should the program die, the server dies
// with it and its folder goes (VigiaDelProceso), so no run leaves a server
// or its data behind.
class ServidorMariaDB {
 public:
  // The program's one server.
  static ServidorMariaDB& compartido();

  ~ServidorMariaDB();
  ServidorMariaDB(const ServidorMariaDB&) = delete;
  ServidorMariaDB& operator=(const ServidorMariaDB&) = delete;

  // Starts the server unless it runs already; false (and error()) when it
  // cannot. A failed start is not tried again.
  bool iniciar();
  bool activo() const { return externo_ || pid_ > 0; }
  // With `deInmediato`, the server is killed rather than asked to shut down:
  // its data is thrown away anyway, and a clean shutdown of a large buffer
  // pool takes seconds.
  void detener(bool deInmediato = false);

  const QString& error() const { return error_; }
  QString socket() const { return socket_; }
  quint16 puerto() const { return puerto_; }
  QString usuario() const { return QStringLiteral("root"); }
  // The server this program started (none when it uses the run's) and its
  // folder.
  pid_t pid() const { return pid_; }
  const QString& carpeta() const { return carpeta_; }

  // The run's servers: the file named by VELMORA_MARIADB_PRUEBAS describes
  // the first, and this name with a number (1, 2 ...) each of the others.
  static constexpr int kMaximoServidores = 16;
  static QString archivoDelServidor(const QString& archivo, int numero);

  // A new, empty database (utf8mb4, case-insensitive collation); its name,
  // or an empty text and *error.
  QString crearBaseDeDatos(QString* error = nullptr);
  void eliminarBaseDeDatos(const QString& nombre);

 private:
  ServidorMariaDB() = default;
  bool inicializarDatos();
  bool arrancar();
  bool esperarConexiones();
  QString finDelRegistro() const;
  // One of the servers the test run started (their sockets and ports in the
  // files named after VELMORA_MARIADB_PRUEBAS); false when the first file
  // names no live server.
  bool usarServidorDeLaCorrida(const QString& archivo);

  QString carpeta_;
  QString socket_;
  quint16 puerto_ = 0;
  pid_t pid_ = -1;
  bool intentado_ = false;
  bool externo_ = false;
  int siguienteBase_ = 0;
  QString error_;
};

// True when VELMORA_SIN_MARIADB=1: the only case in which tests that need
// MariaDB are skipped instead of failing.
bool MariaDBDesactivada();

// In a test body or SetUp: skips when MariaDB is turned off, fails when the
// server cannot start.
#define VELMORA_REQUIERE_MARIADB()                                                                         \
  do {                                                                                                     \
    if (::MariaDBDesactivada()) GTEST_SKIP() << "MariaDB turned off for this run (VELMORA_SIN_MARIADB=1)"; \
    auto& servidorMariaDB_ = ::ServidorMariaDB::compartido();                                              \
    if (!servidorMariaDB_.iniciar())                                                                       \
      FAIL() << "The private MariaDB test server did not start (set VELMORA_SIN_MARIADB=1 "                \
                "to skip these tests): "                                                                   \
             << servidorMariaDB_.error().toStdString();                                                    \
  } while (false)
