// Starts and stops the test run's MariaDB servers, so that hundreds of test
// processes share a few servers instead of each starting its own.
//
//   velmora_servidor_pruebas iniciar <archivo>   starts them; <archivo> gets the first one's socket
//                                                and port, <archivo>-1, <archivo>-2 ... the others'
//   velmora_servidor_pruebas detener <archivo>   stops them and removes their data
//
// A server makes the tables of one database at a time, and every test makes
// a whole schema: with one server the tests that need MariaDB wait for each
// other. Each test program keeps to one server (ServidorMariaDB picks it);
// VELMORA_MARIADB_SERVIDORES sets how many there are, else one for every
// four processors, at most four.
//
// Each server runs under a guardian process of its own session: the
// guardian owns the server (which dies with it, its folder too), stops it
// on SIGTERM or as soon as the run that started it (the process that ran
// "iniciar", ctest) is gone, and gives up by itself after a few hours, so a
// run that is killed outright leaves nothing running.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "ServidorMariaDB.h"
#include "VigiaDelProceso.h"

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

std::atomic<bool> g_terminar{false};
void alTerminar(int) { g_terminar = true; }

constexpr auto kVidaMaxima = 4h;
constexpr int kMaximoServidores = ServidorMariaDB::kMaximoServidores;

pid_t leerGuardian(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> lineas = f.readAll().split('\n');
  if (lineas.size() < 3) return -1;
  bool ok = false;
  const long pid = lineas[2].trimmed().toLong(&ok);
  return ok && pid > 0 ? static_cast<pid_t>(pid) : -1;
}

bool vive(pid_t pid) { return pid > 0 && kill(pid, 0) == 0; }

// Stops the guardian named in the file and waits until it has gone.
void detenerGuardian(const QString& archivo) {
  const pid_t pid = leerGuardian(archivo);
  if (vive(pid)) {
    kill(pid, SIGTERM);
    const auto fin = Reloj::now() + 60s;
    while (vive(pid) && Reloj::now() < fin) std::this_thread::sleep_for(50ms);
    if (vive(pid)) kill(pid, SIGKILL);
  }
  QFile::remove(archivo);
}

// The run that started the servers: the process and the moment it started,
// which tells it from a later one with the same number.
struct Corrida {
  pid_t pid = -1;
  QString inicio;
  bool sigue() const { return inicio.isEmpty() || VigiaDelProceso::InicioDelProceso(pid) == inicio; }
};

int guardian(const QString& archivo, const Corrida& corrida) {
  std::signal(SIGTERM, alTerminar);
  std::signal(SIGINT, alTerminar);
  std::signal(SIGHUP, SIG_IGN);
  qunsetenv("VELMORA_MARIADB_PRUEBAS");
  // Every test builds its schema on this one server: in memory, the tables
  // of hundreds of tests are created without waiting for the disk.
  if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
  ServidorMariaDB& s = ServidorMariaDB::compartido();
  const QString error = archivo + QStringLiteral(".error");
  if (!s.iniciar()) {
    QSaveFile e(error);
    if (e.open(QIODevice::WriteOnly)) {
      e.write(s.error().toUtf8());
      e.commit();
    }
    return 1;
  }
  {
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QFile::encodeName(s.socket()) + '\n' + QByteArray::number(s.puerto()) + '\n' +
            QByteArray::number(getpid()) + '\n');
    if (!f.commit()) return 1;
  }
  const auto fin = Reloj::now() + kVidaMaxima;
  for (int vuelta = 1; !g_terminar && Reloj::now() < fin; ++vuelta) {
    std::this_thread::sleep_for(100ms);
    if (vuelta % 10 == 0 && !corrida.sigue()) break;
  }
  s.detener(true);
  return 0;
}

int cuantosServidores() {
  bool ok = false;
  const int pedidos = qEnvironmentVariableIntValue("VELMORA_MARIADB_SERVIDORES", &ok);
  if (ok && pedidos >= 1) return std::min(pedidos, kMaximoServidores);
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4);
}

// Stops every server an earlier run left named in the files.
void detenerTodos(const QString& archivo) {
  for (int i = 0; i < kMaximoServidores; ++i) detenerGuardian(ServidorMariaDB::archivoDelServidor(archivo, i));
}

pid_t lanzarGuardian(const QString& archivo, const Corrida& corrida) {
  QFile::remove(archivo + QStringLiteral(".error"));
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  // The guardian must not hold ctest's output pipes, or ctest waits for it.
  std::freopen("/dev/null", "r", stdin);
  const QByteArray registro = QFile::encodeName(archivo + QStringLiteral(".log"));
  std::freopen(registro.constData(), "a", stdout);
  std::freopen(registro.constData(), "a", stderr);
  _exit(guardian(archivo, corrida));
}

int iniciar(const QString& archivo) {
  if (MariaDBDesactivada()) return 0;
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  detenerTodos(archivo);  // what an earlier, killed run left behind
  // The others first: a test that finds the first server's file finds them all.
  const int n = cuantosServidores();
  Corrida corrida;
  corrida.pid = getppid();
  // Started by the system itself nothing tells when the run ends.
  if (corrida.pid > 1) corrida.inicio = VigiaDelProceso::InicioDelProceso(corrida.pid);
  std::vector<std::pair<QString, pid_t>> guardianes;
  for (int i = n - 1; i >= 0; --i) {
    const QString propio = ServidorMariaDB::archivoDelServidor(archivo, i);
    const pid_t pid = lanzarGuardian(propio, corrida);
    if (pid < 0) {
      detenerTodos(archivo);
      return 1;
    }
    guardianes.emplace_back(propio, pid);
  }
  const auto fin = Reloj::now() + 170s;
  for (const auto& [propio, pid] : guardianes) {
    bool listo = false;
    while (!listo && Reloj::now() < fin) {
      if (QFileInfo::exists(propio)) {
        listo = true;
        break;
      }
      int estado = 0;
      if (waitpid(pid, &estado, WNOHANG) == pid) break;
      std::this_thread::sleep_for(50ms);
    }
    if (!listo) {
      QFile e(propio + QStringLiteral(".error"));
      e.open(QIODevice::ReadOnly);
      std::fprintf(stderr, "The test run's MariaDB server did not start: %s\n", e.readAll().constData());
      for (const auto& g : guardianes)
        if (vive(g.second)) kill(g.second, SIGTERM);
      detenerTodos(archivo);
      return 1;
    }
  }
  std::printf("MariaDB de pruebas listo (%s, %d servidores)\n", qPrintable(archivo), n);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s iniciar|detener <archivo>\n", argv[0]);
    return 2;
  }
  const QString orden = QString::fromLocal8Bit(argv[1]);
  const QString archivo = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  if (orden == QLatin1String("iniciar")) return iniciar(archivo);
  if (orden == QLatin1String("detener")) {
    detenerTodos(archivo);
    return 0;
  }
  std::fprintf(stderr, "orden desconocida: %s\n", argv[1]);
  return 2;
}
