// velmora-aplicativo-tasa: started by pkexec (as root) to run a printer
// maker's rate-change tool that the program has downloaded and checked.
// It trusts nothing the user's side handed over: it reads the tool once,
// checks the publisher's detached Ed25519 signature over exactly those
// bytes against the key it ships with, writes them into a folder of its
// own that nobody else may touch, and runs that copy, never the user's
// file, never through a shell.
//
//   velmora-aplicativo-tasa --firma <signature in base64> <tool>
//   velmora-aplicativo-tasa --clave      prints the shipped publisher key
//
// Exit: the tool's own code once it ran; 64 wrong arguments, 65 the
// signature does not verify, 66 the tool cannot be read, 70 the copy could
// not be made or started.
#include <fcntl.h>
#include <sodium.h>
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

// The publisher key the program ships with (the same one the program
// checks its updates and the tools against). Only a build for the test
// suite compiles another one in; nothing at run time can change it but the
// root-owned file below.
#ifdef VELMORA_CLAVE_AYUDANTE
constexpr const char* kClavePublicador = VELMORA_CLAVE_AYUDANTE;
#else
constexpr const char* kClavePublicador = "++P/4Nsrv81bK0c7oD3SHaJhIVVJKDy7V2I81xpc0p0=";
#endif
// An installation that replaces the key does it here, root-owned.
constexpr const char* kArchivoClave = "/etc/velmora/clave-publicador";
constexpr const char* kSenalIniciado = "VELMORA-APLICATIVO-INICIADO";
constexpr off_t kTamanoMaximo = off_t(1) << 30;

constexpr int kSalidaUso = 64;
constexpr int kSalidaFirma = 65;
constexpr int kSalidaLectura = 66;
constexpr int kSalidaInterna = 70;

bool Decodificar(const std::string& base64, std::vector<unsigned char>& bytes, size_t esperado) {
  std::string texto;
  for (char c : base64)
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') texto += c;
  bytes.assign(texto.size() + 1, 0);
  size_t n = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), texto.data(), texto.size(), nullptr, &n, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return false;
  bytes.resize(n);
  return n == esperado;
}

// The configured key file counts only when root owns it and nobody else
// can write it.
bool LeerArchivoClave(std::string& texto) {
  const int fd = open(kArchivoClave, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
            st.st_size < 4096;
  if (ok) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    ok = n > 0;
    if (ok) texto.assign(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return ok;
}

bool ClavePublica(std::vector<unsigned char>& clave) {
  std::string texto = kClavePublicador;
  std::string archivo;
  if (LeerArchivoClave(archivo)) texto = archivo;
  return Decodificar(texto, clave, crypto_sign_PUBLICKEYBYTES);
}

bool LeerHerramienta(const char* ruta, std::vector<unsigned char>& datos) {
  // Not blocking: a pipe or a device in place of the tool must not hold
  // the helper; only a plain file is read.
  const int fd = open(ruta, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kTamanoMaximo;
  if (ok) {
    datos.resize(static_cast<size_t>(st.st_size));
    size_t hecho = 0;
    while (ok && hecho < datos.size()) {
      const ssize_t n = read(fd, datos.data() + hecho, datos.size() - hecho);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) hecho += static_cast<size_t>(n);
    }
  }
  close(fd);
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
  return fsync(fd) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) return kSalidaInterna;
  if (argc == 2 && std::strcmp(argv[1], "--clave") == 0) {
    std::printf("%s\n", kClavePublicador);
    return 0;
  }
  if (argc != 4 || std::strcmp(argv[1], "--firma") != 0) {
    std::fprintf(stderr, "uso: %s --firma <firma base64> <aplicativo>\n", argv[0]);
    return kSalidaUso;
  }
  std::vector<unsigned char> clave;
  std::vector<unsigned char> firma;
  if (!ClavePublica(clave)) {
    std::fprintf(stderr, "La clave del publicador no es válida.\n");
    return kSalidaFirma;
  }
  if (!Decodificar(argv[2], firma, crypto_sign_BYTES)) {
    std::fprintf(stderr, "La firma del aplicativo no es válida.\n");
    return kSalidaFirma;
  }
  std::vector<unsigned char> datos;
  if (!LeerHerramienta(argv[3], datos)) {
    std::fprintf(stderr, "No se pudo leer el aplicativo.\n");
    return kSalidaLectura;
  }
  // The very bytes checked are the ones that run.
  if (crypto_sign_verify_detached(firma.data(), datos.data(), datos.size(), clave.data()) != 0) {
    std::fprintf(stderr, "La firma del aplicativo no es válida.\n");
    return kSalidaFirma;
  }

  const bool root = geteuid() == 0;
  const char* tmp = root ? nullptr : std::getenv("TMPDIR");
  std::string carpeta = std::string(tmp && *tmp ? tmp : "/var/tmp") + "/velmora-aplicativo-XXXXXX";
  if (!mkdtemp(carpeta.data())) return kSalidaInterna;
  const std::string copia = carpeta + "/aplicativo";
  const int fd = open(copia.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
  const bool escrito = fd >= 0 && Escribir(fd, datos);
  if (fd >= 0) close(fd);
  if (!escrito) {
    unlink(copia.c_str());
    rmdir(carpeta.c_str());
    return kSalidaInterna;
  }

  std::printf("%s\n", kSenalIniciado);
  std::fflush(stdout);
  const pid_t hijo = fork();
  if (hijo == 0) {
    if (chdir(carpeta.c_str()) != 0) _exit(kSalidaInterna);
    char* const args[] = {const_cast<char*>(copia.c_str()), nullptr};
    execv(copia.c_str(), args);
    _exit(kSalidaInterna);
  }
  int estado = 0;
  int salida = kSalidaInterna;
  if (hijo > 0) {
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(estado))
      salida = WEXITSTATUS(estado);
    else if (WIFSIGNALED(estado))
      salida = 128 + WTERMSIG(estado);
  }
  unlink(copia.c_str());
  rmdir(carpeta.c_str());
  return salida;
}
