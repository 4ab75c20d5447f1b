#include "ServidorMariaDB.h"

#include "BaseDePruebas.h"
#include "VigiaDelProceso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

// The server's settings, as the program's own servers are set up.
const char* const kModoSQL = "STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";
const char* const kCotejamiento = "utf8mb4_unicode_ci";

QString buscarPrograma(const QStringList& nombres) {
  // The server lives in sbin, which a user's PATH often lacks.
  const QStringList extra = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                             QStringLiteral("/usr/libexec"), QStringLiteral("/usr/bin"),
                             QStringLiteral("/usr/local/bin")};
  for (const QString& n : nombres) {
    QString r = QStandardPaths::findExecutable(n);
    if (r.isEmpty()) r = QStandardPaths::findExecutable(n, extra);
    if (!r.isEmpty()) return r;
  }
  return {};
}

// Starts a program with its output in a log file. The child is killed when
// this process dies, however it dies (by the system, and by the watcher should
// the system's signal be lost with the thread that started it).
// Its temporary files go to `temporal`, whatever TMPDIR says.
pid_t lanzar(const std::vector<std::string>& args, const std::string& registro, const std::string& temporal) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::string tmpdir = "TMPDIR=" + temporal;
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0) envp.push_back(*e);
  envp.push_back(tmpdir.data());
  envp.push_back(nullptr);
  const pid_t padre = getpid();
  const pid_t pid = fork();
  if (pid > 0) VigiaDelProceso::VigilarProceso(pid);
  if (pid != 0) return pid;
  // Child: only async-signal-safe calls until exec.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != padre) _exit(127);
  const int nulo = open("/dev/null", O_RDONLY);
  if (nulo >= 0) dup2(nulo, 0);
  const int fd = open(registro.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
  }
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

// Waits for a child up to a limit; its exit status, or -1 when it still runs.
int esperarFin(pid_t pid, std::chrono::milliseconds limite) {
  const auto fin = Reloj::now() + limite;
  for (;;) {
    int estado = 0;
    const pid_t r = waitpid(pid, &estado, WNOHANG);
    if (r == pid) VigiaDelProceso::OlvidarProceso(pid);
    if (r == pid) return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    if (r < 0 && errno != EINTR) return 255;
    if (Reloj::now() >= fin) return -1;
    std::this_thread::sleep_for(10ms);
  }
}

quint16 puertoLibre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  dir.sin_port = 0;
  quint16 puerto = 0;
  socklen_t largo = sizeof dir;
  if (bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo) == 0)
    puerto = ntohs(dir.sin_port);
  close(s);
  return puerto;
}

bool aceptaEnSocket(const QString& ruta) {
  const QByteArray r = QFile::encodeName(ruta);
  sockaddr_un dir{};
  if (static_cast<size_t>(r.size()) >= sizeof dir.sun_path) return false;
  dir.sun_family = AF_UNIX;
  std::copy(r.begin(), r.end(), dir.sun_path);
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0;
  close(s);
  return ok;
}

// Runs one statement on a short-lived connection without a database.
bool ejecutarAdministracion(const QString& socket, const QString& sql, QString* error) {
  const QString nombre = QStringLiteral("velmora_mariadb_administracion");
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
    db.setHostName(QStringLiteral("localhost"));
    db.setUserName(QStringLiteral("root"));
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
    if (!db.open()) {
      if (error) *error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      ok = q.exec(sql);
      if (!ok && error) *error = q.lastError().text();
      q.clear();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

std::string a8(const QString& s) { return QFile::encodeName(s).toStdString(); }

const char* const kPrefijoCarpeta = "velmora-mariadb-";
const char* const kArchivoDueno = "dueno.pid";

// The watcher removes a server's folder when its program dies; one whose
// watcher could not run (or was itself killed) is left behind. The next run
// removes the folders whose owning program is gone; folders of programs
// still running are left alone.
void limpiarCarpetasHuerfanas(const QString& base) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(a8(base), ec)) {
    if (!e.is_directory(ec) || e.path().filename().string().rfind(kPrefijoCarpeta, 0) != 0) continue;
    QFile f(QFile::decodeName(QByteArray::fromStdString((e.path() / kArchivoDueno).string())));
    if (!f.open(QIODevice::ReadOnly)) continue;  // just being set up
    bool ok = false;
    const pid_t dueno = static_cast<pid_t>(f.readAll().trimmed().toLongLong(&ok));
    if (!ok || dueno <= 0 || dueno == getpid()) continue;
    if (kill(dueno, 0) == 0 || errno != ESRCH) continue;
    fs::remove_all(e.path(), ec);
  }
}

}  // namespace

bool MariaDBDesactivada() { return qEnvironmentVariable("VELMORA_SIN_MARIADB") == QLatin1String("1"); }

ServidorMariaDB& ServidorMariaDB::compartido() {
  static ServidorMariaDB servidor;
  return servidor;
}

ServidorMariaDB::~ServidorMariaDB() { detener(); }

bool ServidorMariaDB::iniciar() {
  if (activo()) return true;
  if (intentado_) return false;
  intentado_ = true;

  // Under ctest the run's one server is already up: use it.
  const QString compartido = qEnvironmentVariable("VELMORA_MARIADB_PRUEBAS");
  if (!compartido.isEmpty() && usarServidorDeLaCorrida(compartido)) return true;

  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
    error_ = QStringLiteral("Qt's QMYSQL driver is not installed (package libqt6sql6-mysql)");
    return false;
  }
  // A socket path must stay under about 100 bytes, so a long TMPDIR is not used.
  QString base = CarpetaRapida();
  if (base.size() > 60 || !QFileInfo(base).isDir()) base = QStringLiteral("/tmp");
  limpiarCarpetasHuerfanas(base);
  if (base != QDir::tempPath() && QDir::tempPath().size() <= 60) limpiarCarpetasHuerfanas(QDir::tempPath());
  QByteArray plantilla =
      QFile::encodeName(base + u'/' + QLatin1String(kPrefijoCarpeta) + QStringLiteral("XXXXXX"));
  if (!mkdtemp(plantilla.data())) {
    error_ = QStringLiteral("cannot create a temporary folder under ") + base;
    return false;
  }
  carpeta_ = QFile::decodeName(plantilla);
  VigiaDelProceso::VigilarCarpeta(carpeta_);
  QFile dueno(carpeta_ + u'/' + QLatin1String(kArchivoDueno));
  if (dueno.open(QIODevice::WriteOnly)) dueno.write(QByteArray::number(getpid()));
  dueno.close();
  socket_ = carpeta_ + QStringLiteral("/mariadb.sock");

  if (!inicializarDatos() || !arrancar()) {
    detener();
    return false;
  }
  return true;
}

bool ServidorMariaDB::inicializarDatos() {
  const QString instalador =
      buscarPrograma({QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")});
  if (instalador.isEmpty()) {
    error_ = QStringLiteral("mariadb-install-db not found (package mariadb-server)");
    return false;
  }
  std::vector<std::string> args = {a8(instalador),
                                   "--no-defaults",
                                   "--datadir=" + a8(carpeta_ + "/datos"),
                                   "--auth-root-authentication-method=normal",
                                   "--skip-test-db",
                                   "--lower-case-table-names=1",
                                   "--innodb-buffer-pool-size=32M"};
  // As root the server must be told to stay root; otherwise it wants a
  // "mysql" account.
  if (geteuid() == 0) args.emplace_back("--user=root");
  const pid_t pid = lanzar(args, a8(carpeta_ + "/instalacion.log"), a8(carpeta_));
  if (pid < 0) {
    error_ = QStringLiteral("cannot run ") + instalador;
    return false;
  }
  int estado = esperarFin(pid, 120s);
  if (estado == -1) {
    kill(pid, SIGKILL);
    estado = esperarFin(pid, 5s);
  }
  if (estado != 0) {
    QFile f(carpeta_ + QStringLiteral("/instalacion.log"));
    f.open(QIODevice::ReadOnly);
    error_ = instalador + QStringLiteral(" failed (%1): ").arg(estado) +
             QString::fromUtf8(f.readAll().right(2000));
    return false;
  }
  return true;
}

bool ServidorMariaDB::arrancar() {
  const QString servidor = buscarPrograma({QStringLiteral("mariadbd"), QStringLiteral("mysqld")});
  if (servidor.isEmpty()) {
    error_ = QStringLiteral("mariadbd not found (package mariadb-server)");
    return false;
  }
  // The port is free when asked for but may be taken before the server binds
  // it: then try another.
  for (int intento = 0; intento < 3; ++intento) {
    puerto_ = puertoLibre();
    if (puerto_ == 0) {
      error_ = QStringLiteral("no free TCP port on 127.0.0.1");
      return false;
    }
    std::vector<std::string> args = {
        a8(servidor), "--no-defaults", "--datadir=" + a8(carpeta_ + "/datos"), "--socket=" + a8(socket_),
        "--port=" + std::to_string(puerto_), "--bind-address=127.0.0.1",
        "--pid-file=" + a8(carpeta_ + "/mariadb.pid"), "--log-error=" + a8(carpeta_ + "/error.log"),
        "--tmpdir=" + a8(carpeta_), "--lower-case-table-names=1", "--character-set-server=utf8mb4",
        std::string("--collation-server=") + kCotejamiento, std::string("--sql-mode=") + kModoSQL,
        "--skip-name-resolve", "--skip-log-bin", "--innodb-buffer-pool-size=1G", "--innodb-log-file-size=256M",
        // Durability is of no use in a throw-away server and costs seconds.
        "--innodb-flush-log-at-trx-commit=0", "--loose-innodb-doublewrite=0", "--max-connections=1000",
        // Every test makes its tables anew: a file a table and a flush at
        // each write are what makes that slow.
        "--innodb-file-per-table=0", "--loose-innodb-flush-method=nosync",
        // Nor are the optimizer's statistics kept in tables of their own,
        // written at each CREATE and DROP TABLE.
        "--innodb-stats-persistent=OFF",
        // As the program sets up its servers: files kept in the database
        // travel in one packet.
        "--max-allowed-packet=256M"};
    if (geteuid() == 0) args.emplace_back("--user=root");
    pid_ = lanzar(args, a8(carpeta_ + "/salida.log"), a8(carpeta_));
    if (pid_ < 0) {
      error_ = QStringLiteral("cannot run ") + servidor;
      return false;
    }
    if (esperarConexiones()) return true;
    if (pid_ > 0) return false;  // running but not answering: no point retrying
    const QString registro = finDelRegistro();
    if (!registro.contains(QLatin1String("Bind on TCP/IP port")) &&
        !registro.contains(QLatin1String("Address already in use")))
      return false;
  }
  return false;
}

bool ServidorMariaDB::esperarConexiones() {
  const auto fin = Reloj::now() + 60s;
  while (Reloj::now() < fin) {
    const int estado = esperarFin(pid_, 0ms);
    if (estado != -1) {
      pid_ = -1;
      error_ =
          QStringLiteral("mariadbd ended (%1) before accepting connections: ").arg(estado) + finDelRegistro();
      return false;
    }
    if (aceptaEnSocket(socket_)) {
      QString e;
      if (ejecutarAdministracion(socket_, QStringLiteral("SELECT 1"), &e)) return true;
      error_ = QStringLiteral("mariadbd accepts on its socket but refuses the test login: ") + e;
      return false;
    }
    std::this_thread::sleep_for(20ms);
  }
  error_ = QStringLiteral("mariadbd did not accept connections within a minute: ") + finDelRegistro();
  return false;
}

QString ServidorMariaDB::finDelRegistro() const {
  QFile f(carpeta_ + QStringLiteral("/error.log"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll().right(2000));
}

QString ServidorMariaDB::archivoDelServidor(const QString& archivo, int numero) {
  return numero == 0 ? archivo : archivo + QStringLiteral("-%1").arg(numero);
}

namespace {

struct ServidorDeLaCorrida {
  QString socket;
  quint16 puerto = 0;
};

std::optional<ServidorDeLaCorrida> leerServidor(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QList<QByteArray> lineas = f.readAll().split('\n');
  if (lineas.size() < 2) return std::nullopt;
  ServidorDeLaCorrida s;
  s.socket = QFile::decodeName(lineas[0].trimmed());
  bool ok = false;
  s.puerto = static_cast<quint16>(lineas[1].trimmed().toUInt(&ok));
  if (!ok || !aceptaEnSocket(s.socket)) return std::nullopt;
  return s;
}

}  // namespace

bool ServidorMariaDB::usarServidorDeLaCorrida(const QString& archivo) {
  std::vector<ServidorDeLaCorrida> servidores;
  for (int i = 0; i < kMaximoServidores; ++i) {
    const auto s = leerServidor(archivoDelServidor(archivo, i));
    if (!s) break;
    servidores.push_back(*s);
  }
  if (servidores.empty()) return false;
  // The programs of a run spread over the servers; one a program starts
  // (a second station, the program under test) inherits its choice.
  const char* const kElegido = "VELMORA_MARIADB_SERVIDOR_ELEGIDO";
  bool ok = false;
  int elegido = qEnvironmentVariableIntValue(kElegido, &ok);
  if (!ok || elegido < 0 || elegido >= static_cast<int>(servidores.size())) {
    elegido = static_cast<int>(getpid() % static_cast<pid_t>(servidores.size()));
    qputenv(kElegido, QByteArray::number(elegido));
  }
  socket_ = servidores[static_cast<size_t>(elegido)].socket;
  puerto_ = servidores[static_cast<size_t>(elegido)].puerto;
  externo_ = true;
  return true;
}

void ServidorMariaDB::detener(bool deInmediato) {
  if (externo_) {
    externo_ = false;
    return;
  }
  if (pid_ > 0) {
    kill(pid_, deInmediato ? SIGKILL : SIGTERM);
    if (esperarFin(pid_, 30s) == -1) {
      kill(pid_, SIGKILL);
      esperarFin(pid_, 5s);
    }
    pid_ = -1;
  }
  if (!carpeta_.isEmpty()) {
    std::error_code ec;
    std::filesystem::remove_all(a8(carpeta_), ec);
    VigiaDelProceso::OlvidarCarpeta(carpeta_);
    carpeta_.clear();
  }
}

QString ServidorMariaDB::crearBaseDeDatos(QString* error) {
  if (!iniciar()) {
    if (error) *error = error_;
    return {};
  }
  // Many test programs share one server: the process id keeps their names
  // apart. A database of this name can only be left by a process of the same
  // id that is gone (ids come round again on a long-running machine), so it
  // is dropped first.
  const QString nombre = QStringLiteral("prueba_%1_%2").arg(getpid()).arg(++siguienteBase_);
  if (!ejecutarAdministracion(socket_, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(nombre), error)) return {};
  const QString sql = QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE %2")
                          .arg(nombre, QLatin1String(kCotejamiento));
  if (!ejecutarAdministracion(socket_, sql, error)) return {};
  return nombre;
}

void ServidorMariaDB::eliminarBaseDeDatos(const QString& nombre) {
  if (!activo() || nombre.isEmpty()) return;
  ejecutarAdministracion(socket_, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(nombre), nullptr);
}
