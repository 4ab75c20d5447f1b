// velmora-mantenimiento-programado: started by pkexec (as root) to switch
// the scheduled database maintenance on or off. Its only argument is the
// word "activar" or "quitar": it takes no path, no name and no command
// from its caller. What it writes is fixed here: a systemd service that
// runs the installed program with "/mantenimientodb2" as the user who
// asked (pkexec's PKEXEC_UID), and a timer that starts it every 15 minutes.
// systemctl runs with a fixed argument list, never through a shell.
//
//   velmora-mantenimiento-programado activar
//   velmora-mantenimiento-programado quitar
//
// Exit: 0 done; 64 wrong arguments; 65 the asking user cannot be told or
// is root; 70 the unit files could not be written or removed; 71 systemctl
// failed.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A build for the test suite writes into a folder of the build tree and
// calls a stand-in of systemctl; nothing at run time can change either.
#ifdef VELMORA_CARPETA_UNIDADES
constexpr const char* kCarpetaUnidades = VELMORA_CARPETA_UNIDADES;
#else
constexpr const char* kCarpetaUnidades = "/etc/systemd/system";
#endif
#ifdef VELMORA_SYSTEMCTL
constexpr const char* kSystemctl = VELMORA_SYSTEMCTL;
#else
constexpr const char* kSystemctl = "/usr/bin/systemctl";
#endif
#ifdef VELMORA_PROGRAMA
constexpr const char* kPrograma = VELMORA_PROGRAMA;
#else
constexpr const char* kPrograma = "/usr/bin/Velmora";
#endif

constexpr const char* kServicio = "velmora-mantenimiento.service";
constexpr const char* kTemporizador = "velmora-mantenimiento.timer";

constexpr int kSalidaUso = 64;
constexpr int kSalidaUsuario = 65;
constexpr int kSalidaArchivos = 70;
constexpr int kSalidaSystemctl = 71;

// A user name as the system's tools make them; anything else (a newline
// above all) could add a line to the unit.
bool NombreValido(const char* n) {
  if (!n || !*n || std::strlen(n) > 32) return false;
  if (!(*n == '_' || (*n >= 'a' && *n <= 'z'))) return false;
  for (const char* c = n; *c; ++c)
    if (!(*c == '_' || *c == '-' || *c == '.' || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'))) return false;
  return true;
}

bool UsuarioQuePide(std::string& nombre) {
  const char* uid = std::getenv("PKEXEC_UID");
  if (!uid || !*uid) return false;
  char* fin = nullptr;
  errno = 0;
  const unsigned long n = std::strtoul(uid, &fin, 10);
  if (errno != 0 || !fin || *fin != '\0' || n == 0) return false;
  const passwd* pw = getpwuid(static_cast<uid_t>(n));
  if (!pw || !NombreValido(pw->pw_name)) return false;
  nombre = pw->pw_name;
  return true;
}

std::string Ruta(const char* nombre) { return std::string(kCarpetaUnidades) + "/" + nombre; }

// Written beside its place and renamed over it, so systemd never reads
// half a unit.
bool EscribirUnidad(const char* nombre, const std::string& texto) {
  const std::string destino = Ruta(nombre);
  const std::string temporal = destino + ".nuevo";
  unlink(temporal.c_str());
  const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t hecho = 0;
  bool ok = true;
  while (ok && hecho < texto.size()) {
    const ssize_t n = write(fd, texto.data() + hecho, texto.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) hecho += static_cast<size_t>(n);
  }
  ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  close(fd);
  ok = ok && rename(temporal.c_str(), destino.c_str()) == 0;
  if (!ok) unlink(temporal.c_str());
  return ok;
}

bool Quitar(const char* nombre) { return unlink(Ruta(nombre).c_str()) == 0 || errno == ENOENT; }

int Systemctl(std::vector<const char*> args) {
  args.insert(args.begin(), kSystemctl);
  args.push_back(nullptr);
  const pid_t hijo = fork();
  if (hijo == 0) {
    char* const entorno[] = {const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"), nullptr};
    execve(kSystemctl, const_cast<char* const*>(args.data()), entorno);
    _exit(127);
  }
  if (hijo < 0) return -1;
  int estado = 0;
  while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

std::string TextoServicio(const std::string& usuario) {
  return "# Escrito por Velmora: mantenimiento programado de las bases de datos.\n"
         "[Unit]\n"
         "Description=Mantenimiento DB Velmora\n"
         "After=network-online.target mariadb.service\n"
         "\n"
         "[Service]\n"
         "Type=oneshot\n"
         "User=" + usuario + "\n"
         "Environment=QT_QPA_PLATFORM=offscreen\n"
         "Nice=10\n"
         "ExecStart=" + std::string(kPrograma) + " /mantenimientodb2\n";
}

std::string TextoTemporizador() {
  return "# Escrito por Velmora: cada 15 minutos decide qué mantenimiento toca.\n"
         "[Unit]\n"
         "Description=Mantenimiento DB Velmora cada 15 minutos\n"
         "\n"
         "[Timer]\n"
         "OnCalendar=*:0/15\n"
         "Unit=velmora-mantenimiento.service\n"
         "\n"
         "[Install]\n"
         "WantedBy=timers.target\n";
}

}  // namespace

int main(int argc, char** argv) {
  umask(022);
  if (argc != 2 || (std::strcmp(argv[1], "activar") != 0 && std::strcmp(argv[1], "quitar") != 0)) {
    std::fprintf(stderr, "uso: %s activar|quitar\n", argv[0]);
    return kSalidaUso;
  }
  if (std::strcmp(argv[1], "activar") == 0) {
    std::string usuario;
    if (!UsuarioQuePide(usuario)) {
      std::fprintf(stderr, "No se sabe qué usuario pidió la programación.\n");
      return kSalidaUsuario;
    }
    if (!EscribirUnidad(kServicio, TextoServicio(usuario)) || !EscribirUnidad(kTemporizador, TextoTemporizador())) {
      std::fprintf(stderr, "No se pudieron escribir las unidades de systemd.\n");
      return kSalidaArchivos;
    }
    if (Systemctl({"daemon-reload"}) != 0 || Systemctl({"enable", "--now", kTemporizador}) != 0) {
      std::fprintf(stderr, "systemctl no pudo activar el temporizador.\n");
      return kSalidaSystemctl;
    }
    return 0;
  }
  // A timer that was never installed is already off.
  struct stat st {};
  const bool habia = stat(Ruta(kTemporizador).c_str(), &st) == 0;
  if (habia && Systemctl({"disable", "--now", kTemporizador}) != 0) {
    std::fprintf(stderr, "systemctl no pudo detener el temporizador.\n");
    return kSalidaSystemctl;
  }
  if (!Quitar(kTemporizador) || !Quitar(kServicio)) {
    std::fprintf(stderr, "No se pudieron borrar las unidades de systemd.\n");
    return kSalidaArchivos;
  }
  if (habia && Systemctl({"daemon-reload"}) != 0) return kSalidaSystemctl;
  return 0;
}
