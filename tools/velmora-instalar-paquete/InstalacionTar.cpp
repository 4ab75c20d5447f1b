/*
 * Recreates the accepted entries under the prefix in archive order, using calls relative to open
 * folder descriptors. For each entry Instalar splits the name, descends from the prefix one folder
 * at a time, and gives the last part of a file's name to EscribirArchivo. The first failure stops
 * the walk with error filled in; entries already put in place stay there.
 */
#include "InstalacionTar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::vector<std::string> Partes(const std::string& nombre) {
  std::vector<std::string> r;
  size_t inicio = 0;
  // The <= lets an empty name give one empty part, so the result is never empty; Instalar relies
  // on that for size() - 1 and back().
  while (inicio <= nombre.size()) {
    size_t fin = nombre.find('/', inicio);
    if (fin == std::string::npos) fin = nombre.size();
    r.push_back(nombre.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return r;
}

// Opens (making it when missing) the folder parte inside dir, never
// through a link.
int AbrirCarpeta(int dir, const std::string& parte) {
  int fd = openat(dir, parte.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // EEXIST means that another process made it in between; the second openat still decides
    // whether it is a real folder.
    if (mkdirat(dir, parte.c_str(), 0755) != 0 && errno != EEXIST) return -1;
    fd = openat(dir, parte.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  return fd;
}

bool EscribirArchivo(int dir, const std::string& nombre, const unsigned char* datos, size_t tamano, bool ejecutable) {
  const std::string temporal = nombre + ".velmora-nuevo";
  // A leftover from an interrupted run would make O_EXCL fail below.
  unlinkat(dir, temporal.c_str(), 0);
  const mode_t modo = ejecutable ? 0755 : 0644;
  const int fd = openat(dir, temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
  if (fd < 0) return false;
  bool ok = true;
  size_t hecho = 0;
  while (ok && hecho < tamano) {
    const ssize_t n = write(fd, datos + hecho, tamano - hecho);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) hecho += static_cast<size_t>(n);
  }
  // fchmod sets the exact mode whatever the umask took away, and the data is synced before the
  // rename gives it the final name.
  ok = ok && fchmod(fd, modo) == 0 && fsync(fd) == 0;
  close(fd);
  if (ok) ok = renameat(dir, temporal.c_str(), dir, nombre.c_str()) == 0;
  if (!ok) unlinkat(dir, temporal.c_str(), 0);
  return ok;
}
}  // namespace

bool InstalacionTar::Instalar(const unsigned char* datos, const std::vector<EntradaTar>& entradas,
                              const std::string& prefijo, std::string& error) {
  if (mkdir(prefijo.c_str(), 0755) != 0 && errno != EEXIST) {
    error = "no se pudo crear " + prefijo;
    return false;
  }
  const int raiz = open(prefijo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (raiz < 0) {
    error = "no se pudo abrir " + prefijo;
    return false;
  }
  bool ok = true;
  for (const EntradaTar& e : entradas) {
    const std::vector<std::string> partes = Partes(e.nombre);
    // A duplicate, because the descent closes each folder as it leaves it while raiz must serve
    // the next entry.
    int dir = dup(raiz);
    // "share/velmora/version" as a file opens two folders and leaves "version" to write; as a
    // folder all three parts are opened or made.
    const size_t carpetas = e.carpeta ? partes.size() : partes.size() - 1;
    for (size_t i = 0; dir >= 0 && i < carpetas; ++i) {
      const int siguiente = AbrirCarpeta(dir, partes[i]);
      close(dir);
      dir = siguiente;
    }
    if (dir < 0) {
      error = "no se pudo preparar la carpeta de " + e.nombre + ": " + std::strerror(errno);
      ok = false;
      break;
    }
    if (!e.carpeta && !EscribirArchivo(dir, partes.back(), datos + e.desplazamiento, e.tamano, e.ejecutable)) {
      error = "no se pudo escribir " + e.nombre + ": " + std::strerror(errno);
      close(dir);
      ok = false;
      break;
    }
    close(dir);
  }
  close(raiz);
  return ok;
}
