#include "CopiaVerificada.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Not blocking and not following a last link: a pipe or a device in place
// of the package must not hold the helper; only a plain file is read.
bool LeerUnaVez(const std::string& ruta, std::vector<unsigned char>& datos) {
  const int fd = open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            static_cast<unsigned long long>(st.st_size) <= CopiaVerificada::kTamanoMaximo;
  if (ok) {
    datos.resize(static_cast<size_t>(st.st_size));
    size_t hecho = 0;
    while (ok && hecho < datos.size()) {
      const ssize_t n = read(fd, datos.data() + hecho, datos.size() - hecho);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) hecho += static_cast<size_t>(n);
    }
    // A file that grew while it was read is not the one measured.
    unsigned char extra = 0;
    if (ok && read(fd, &extra, 1) != 0) ok = false;
  }
  close(fd);
  if (!ok) datos.clear();
  return ok;
}

bool Escribir(int fd, const std::vector<unsigned char>& datos) {
  size_t hecho = 0;
  while (hecho < datos.size()) {
    const ssize_t n = write(fd, datos.data() + hecho, datos.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hecho += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

CopiaVerificada::~CopiaVerificada() { limpiar(); }

void CopiaVerificada::limpiar() {
  if (!copia_.empty()) unlink(copia_.c_str());
  if (!carpeta_.empty()) rmdir(carpeta_.c_str());
  copia_.clear();
  carpeta_.clear();
}

CopiaVerificada::Resultado CopiaVerificada::Preparar(const std::string& ruta, const unsigned char* firma,
                                                     const unsigned char* clave, const std::string& carpetaBase) {
  limpiar();
  if (!LeerUnaVez(ruta, datos_)) return Resultado::Ilegible;
  if (crypto_sign_verify_detached(firma, datos_.data(), datos_.size(), clave) != 0) {
    datos_.clear();
    return Resultado::FirmaInvalida;
  }

  std::string plantilla = carpetaBase + "/velmora-instalar-XXXXXX";
  if (!mkdtemp(plantilla.data())) return Resultado::CarpetaFallida;
  carpeta_ = plantilla;
  // mkdtemp makes it 0700; it must also be ours and a real folder.
  struct stat st {};
  if (lstat(carpeta_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & 07777) != 0700) {
    carpeta_.clear();
    return Resultado::CarpetaFallida;
  }
  copia_ = carpeta_ + "/paquete";
  const int fd = open(copia_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // No fsync: dpkg reads the copy at once through the same page cache, and
  // the copy is removed when the run ends.
  const bool escrito = fd >= 0 && Escribir(fd, datos_);
  if (fd >= 0) close(fd);
  if (!escrito) {
    limpiar();
    return Resultado::CarpetaFallida;
  }
  return Resultado::Lista;
}
