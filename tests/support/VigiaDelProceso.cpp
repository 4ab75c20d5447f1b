/*
 * Turns each folder or process to watch into a one-line order and sends it over a socket to a
 * shell that collects orders until the socket closes, then cleans up what is left. The public
 * methods build the line and, under one lock, pass it to enviar, which starts the shell at the
 * first thing to watch. A forget order works only if its text equals the earlier watch order byte
 * for byte. Failures are silent: without a watcher the program runs on unwatched.
 */
#include "VigiaDelProceso.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The watcher. Its orders come one a line on descriptor 3: "+C" or "-C" and
// a folder, "+P" or "-P" and a process's number and start. Its own shell
// exits at once, so the watcher is nobody's child but the system's.
constexpr char kGuion[] = R"guion(exec 3<&0 </dev/null
(
  trap '' HUP INT TERM PIPE
  set -f
  nl='
'
  IFS=$nl
  carpetas=
  procesos=
  inicio() {
    s=
    IFS= read -r s 2>/dev/null </proc/"$1"/stat || return 0
    s=${s##*) }
    IFS=' '
    set -- $s
    IFS=$nl
    [ "$1" = Z ] || printf %s "${20}"
  }
  quitar() {
    r=
    for x in $1; do [ "$x" = "$2" ] || r=$r$x$nl; done
  }
  while IFS= read -r l <&3; do
    case $l in
      +C*) carpetas=$carpetas${l#+C}$nl ;;
      -C*) quitar "$carpetas" "${l#-C}"; carpetas=$r ;;
      +P*) procesos=$procesos${l#+P}$nl ;;
      -P*) quitar "$procesos" "${l#-P}"; procesos=$r ;;
    esac
  done
  for p in $procesos; do
    [ "$(inicio "${p%% *}")" = "${p#* }" ] && kill -KILL "${p%% *}" 2>/dev/null
  done
  # A process just killed may still be closing its files.
  for c in $carpetas; do
    n=0
    while [ -e "$c" ] && [ $n -lt 50 ]; do
      rm -rf -- "$c" 2>/dev/null
      [ -e "$c" ] && sleep 0.1
      n=$((n + 1))
    done
  done
) &
)guion";

// The lock covers the socket and the map, and keeps lines from different threads from mixing on
// the stream.
struct Estado {
  std::mutex guarda;
  int socket = -2;  // -2 not started yet, -1 no watcher
  // The text sent for each process, kept because its start can no longer be read once it has
  // ended.
  std::map<pid_t, QByteArray> procesos;
};

// Never destroyed: servers end and folders go from static destructors too.
Estado& estado() {
  static Estado* const e = new Estado;
  return *e;
}

// Returns this program's end of the socket, or -1. The other end is closed here once the shell has
// it, so that a send after the watcher's death fails.
int lanzarVigia() {
  int par[2];
  // Close-on-exec keeps programs started later from inheriting this end, which would hold the
  // socket open after this program's death.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) return -1;
  posix_spawn_file_actions_t archivos;
  posix_spawn_file_actions_init(&archivos);
  // The copy made on descriptor 0 loses close-on-exec, so it survives into the shell. Output goes
  // to /dev/null and the rest is closed last, so the watcher holds no pipe that a test runner
  // waits on.
  posix_spawn_file_actions_adddup2(&archivos, par[1], 0);
  posix_spawn_file_actions_addopen(&archivos, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&archivos, 1, 2);
  posix_spawn_file_actions_addclosefrom_np(&archivos, 3);
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  // Blocked and ignored signals would pass through exec, so both are reset; the script then
  // ignores the ones it chooses.
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  sigset_t ninguna;
  sigemptyset(&ninguna);
  posix_spawnattr_setsigmask(&atributos, &ninguna);
  sigset_t porDefecto;
  sigemptyset(&porDefecto);
  for (int s : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGCHLD}) sigaddset(&porDefecto, s);
  posix_spawnattr_setsigdefault(&atributos, &porDefecto);
  char sh[] = "sh";
  char c[] = "-c";
  char nombre[] = "velmora-vigia";
  char* argv[] = {sh, c, const_cast<char*>(kGuion), nombre, nullptr};
  pid_t pid = -1;
  const int r = posix_spawn(&pid, "/bin/sh", &archivos, &atributos, argv, environ);
  posix_spawn_file_actions_destroy(&archivos);
  posix_spawnattr_destroy(&atributos);
  ::close(par[1]);
  if (r != 0) {
    ::close(par[0]);
    return -1;
  }
  // Collects the outer shell, which exits once the watcher is in the background, so no zombie
  // stays. A signal merely repeats the wait.
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return par[0];
}

// Call with the lock held. A send may take part of the line, so the loop goes on from what was
// accepted.
void enviar(Estado& e, const QByteArray& linea) {
  if (e.socket == -2) e.socket = lanzarVigia();
  if (e.socket < 0) return;
  const QByteArray l = linea + '\n';
  qsizetype hecho = 0;
  while (hecho < l.size()) {
    // Without MSG_NOSIGNAL a dead watcher would raise SIGPIPE and could end the test program.
    const ssize_t n = ::send(e.socket, l.constData() + hecho, static_cast<size_t>(l.size() - hecho), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The watcher is gone: nothing more can be watched.
      ::close(e.socket);
      // Set to -1 and not -2: a new watcher would know nothing of the earlier orders.
      e.socket = -1;
      return;
    }
    hecho += n;
  }
}

// Made absolute and cleaned so that watching and forgetting give the same text: from /tmp,
// "x/../datos/" becomes "+C/tmp/datos". Symbolic links are not resolved.
QByteArray lineaCarpeta(char signo, const QString& ruta) {
  const QByteArray r = QFile::encodeName(QDir::cleanPath(QDir(ruta).absolutePath()));
  // An empty path must stop here: QDir takes it as the current directory, which would then be
  // removed. A line break would split the order in two.
  if (ruta.isEmpty() || r.contains('\n')) return {};
  return QByteArray(1, signo) + 'C' + r;
}

}  // namespace

void VigiaDelProceso::VigilarCarpeta(const QString& ruta) {
  const QByteArray l = lineaCarpeta('+', ruta);
  if (l.isEmpty()) return;
  Estado& e = estado();
  std::lock_guard<std::mutex> g(e.guarda);
  enviar(e, l);
}

void VigiaDelProceso::OlvidarCarpeta(const QString& ruta) {
  const QByteArray l = lineaCarpeta('-', ruta);
  if (l.isEmpty()) return;
  Estado& e = estado();
  std::lock_guard<std::mutex> g(e.guarda);
  // Forgetting does not start a watcher, since one not yet started has nothing to forget.
  if (e.socket >= 0) enviar(e, l);
}

void VigiaDelProceso::VigilarProceso(pid_t pid) {
  // Read now, so the process must still be running; otherwise nothing is watched.
  const QString inicio = InicioDelProceso(pid);
  if (inicio.isEmpty()) return;
  const QByteArray p = QByteArray::number(pid) + ' ' + inicio.toLatin1();
  Estado& e = estado();
  std::lock_guard<std::mutex> g(e.guarda);
  // If a number comes back without being forgotten, the older order stays with the watcher, but
  // its start no longer matches and it kills nothing.
  e.procesos[pid] = p;
  enviar(e, "+P" + p);
}

void VigiaDelProceso::OlvidarProceso(pid_t pid) {
  Estado& e = estado();
  std::lock_guard<std::mutex> g(e.guarda);
  const auto it = e.procesos.find(pid);
  if (it == e.procesos.end()) return;
  // Sends the stored text, as the process has usually ended by now.
  if (e.socket >= 0) enviar(e, "-P" + it->second);
  e.procesos.erase(it);
}

// Must give the same text as the script's inicio function, because the watcher compares the two
// before it kills.
QString VigiaDelProceso::InicioDelProceso(pid_t pid) {
  if (pid <= 0) return {};
  const QByteArray ruta = "/proc/" + QByteArray::number(pid) + "/stat";
  const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char texto[1024];
  const ssize_t n = ::read(fd, texto, sizeof texto - 1);
  ::close(fd);
  if (n <= 0) return {};
  // The name between parentheses may hold blanks: the fields are counted
  // after its closing one, the state first and the start the twentieth.
  const QByteArray s(texto, static_cast<qsizetype>(n));
  // Searched from the end because the name may itself hold a parenthesis: in "42 (a) b) S 1" the
  // state is S, not b.
  const qsizetype fin = s.lastIndexOf(") ");
  if (fin < 0) return {};
  const QList<QByteArray> campos = s.mid(fin + 2).split(' ');
  if (campos.size() < 20 || campos[0] == "Z") return {};
  return QString::fromLatin1(campos[19]);
}
