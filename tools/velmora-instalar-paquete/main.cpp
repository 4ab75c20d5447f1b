// velmora-instalar-paquete: the one program of the update that runs as
// root, started by the updater through pkexec:
//
//   velmora-instalar-paquete --firma <signature in base64> <package>
//
// It trusts nothing of the user's side: its environment is dropped, the
// paths it uses are compiled in, and of the package path it only reads the
// file once. Those bytes are written into a folder of its own (mode 0700),
// checked against the publisher's detached Ed25519 signature (the key it
// ships with, or a root-owned /etc/velmora/clave-publicador), compared
// with the installed version (the root-owned version file
// <prefix>/share/velmora/version, "Velmora <version>") and installed: a
// .deb by /usr/bin/dpkg -i on that copy, an uncompressed ustar tarball by
// unpacking it into the prefix, refusing absolute names, "..", links and
// devices. Exit status: CodigosInstalador.h.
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
#include <optional>
#include <string>
#include <vector>

#include "CodigosInstalador.h"
#include "CopiaVerificada.h"
#include "InstalacionTar.h"
#include "LectorTar.h"
#include "VersionPaquete.h"

namespace {

#ifdef VELMORA_CLAVE_AYUDANTE
constexpr const char* kClavePublicador = VELMORA_CLAVE_AYUDANTE;
#else
constexpr const char* kClavePublicador = "++P/4Nsrv81bK0c7oD3SHaJhIVVJKDy7V2I81xpc0p0=";
#endif
#ifdef VELMORA_PREFIJO_INSTALACION
constexpr const char* kPrefijo = VELMORA_PREFIJO_INSTALACION;
#else
constexpr const char* kPrefijo = "/usr/local";
#endif
constexpr const char* kArchivoVersion = "share/velmora/version";
constexpr const char* kPath = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";

// Where things are: compiled in. Only the test suite's build of the helper
// takes them from its environment (before dropping it), so that its tests
// run unprivileged against a temporary prefix and stand-in dpkg programs.
struct Rutas {
  std::string prefijo = kPrefijo;
  std::string dpkg = "/usr/bin/dpkg";
  std::string dpkgDeb = "/usr/bin/dpkg-deb";
  std::string archivoClave = "/etc/velmora/clave-publicador";
  std::string carpetaTrabajo = "/var/tmp";
};

Rutas LeerRutas() {
  Rutas r;
#ifdef VELMORA_INSTALADOR_PRUEBAS
  const auto tomar = [](const char* variable, std::string& destino) {
    const char* v = std::getenv(variable);
    if (v && *v) destino = v;
  };
  tomar("VELMORA_PRUEBA_PREFIJO", r.prefijo);
  tomar("VELMORA_PRUEBA_DPKG", r.dpkg);
  tomar("VELMORA_PRUEBA_DPKG_DEB", r.dpkgDeb);
  tomar("VELMORA_PRUEBA_ARCHIVO_CLAVE", r.archivoClave);
  tomar("VELMORA_PRUEBA_CARPETA", r.carpetaTrabajo);
#endif
  return r;
}

// Standard descriptors open (on /dev/null when the caller closed them),
// every other one closed, a known umask and no environment at all.
void Sanear() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0) {
      const int n = open("/dev/null", O_RDWR);
      if (n >= 0 && n != fd) {
        dup2(n, fd);
        close(n);
      }
    }
  const long maximo = sysconf(_SC_OPEN_MAX);
  for (int fd = 3; fd < (maximo > 0 && maximo < 65536 ? maximo : 65536); ++fd) close(fd);
  umask(022);
  clearenv();
}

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

// A small file counts only when it is a plain file owned by root (by
// whoever runs the helper, in the test build) that nobody else can write.
// motivo: why an existing file does not count.
bool LeerArchivoConfiable(const std::string& ruta, std::string& texto, bool& existe, std::string* motivo = nullptr) {
  existe = false;
  const auto rehusar = [motivo](const char* m) {
    if (motivo) *motivo = m;
    return false;
  };
  const int fd = open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    existe = errno != ENOENT;
    if (errno == ELOOP) return rehusar("es un enlace simbólico");
    return rehusar("no se puede leer");
  }
  existe = true;
  struct stat st {};
#ifdef VELMORA_INSTALADOR_PRUEBAS
  const uid_t dueno = geteuid();
  const char* kNoEsDelDueno = "no pertenece a quien ejecuta el instalador";
#else
  const uid_t dueno = 0;
  const char* kNoEsDelDueno = "no pertenece a root";
#endif
  const char* fallo = nullptr;
  if (fstat(fd, &st) != 0) fallo = "no se puede leer";
  else if (!S_ISREG(st.st_mode)) fallo = "no es un archivo normal";
  else if (st.st_uid != dueno) fallo = kNoEsDelDueno;
  else if (st.st_mode & S_IWOTH) fallo = "otros usuarios pueden escribirlo";
  else if (st.st_mode & S_IWGRP) fallo = "su grupo puede escribirlo";
  else if (st.st_size >= 4096) fallo = "es demasiado grande";
  if (!fallo) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) texto.assign(buffer, static_cast<size_t>(n));
    else fallo = "no se puede leer";
  }
  close(fd);
  if (fallo) return rehusar(fallo);
  return true;
}

// The publisher's key: the configured file's when it is root's own, the
// shipped one otherwise. A file others could have written is no key, and
// neither is it a reason to refuse every package: it is told (file and
// reason) and left aside.
bool ClavePublica(const Rutas& rutas, std::vector<unsigned char>& clave) {
  std::string texto = kClavePublicador;
  std::string archivo;
  std::string motivo;
  bool existe = false;
  if (LeerArchivoConfiable(rutas.archivoClave, archivo, existe, &motivo))
    texto = archivo;
  else if (existe)
    std::fprintf(stderr,
                 "Se ignora el archivo de clave del publicador %s: %s. Se usa la clave incluida con el "
                 "instalador.\n",
                 rutas.archivoClave.c_str(), motivo.c_str());
  return Decodificar(texto, clave, crypto_sign_PUBLICKEYBYTES);
}

// Runs programa with its arguments, no shell, PATH only, stdin on
// /dev/null; salida: its standard output (at most 4 KB) when asked.
int Ejecutar(const std::string& programa, const std::vector<std::string>& argumentos, std::string* salida) {
  int tubo[2] = {-1, -1};
  if (salida && pipe2(tubo, O_CLOEXEC) != 0) return -1;
  const pid_t hijo = fork();
  if (hijo < 0) return -1;
  if (hijo == 0) {
    const int nulo = open("/dev/null", O_RDONLY);
    if (nulo >= 0) dup2(nulo, 0);
    if (salida) dup2(tubo[1], 1);
    std::vector<char*> args;
    args.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : argumentos) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    char* entorno[] = {const_cast<char*>(kPath), nullptr};
    execve(programa.c_str(), args.data(), entorno);
    _exit(127);
  }
  if (salida) {
    close(tubo[1]);
    char buffer[4096];
    while (true) {
      const ssize_t n = read(tubo[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (salida->size() < 4096) salida->append(buffer, static_cast<size_t>(n));
    }
    close(tubo[0]);
  }
  int estado = 0;
  while (waitpid(hijo, &estado, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

int Mensaje(int codigo, const std::string& texto) {
  std::fprintf(stderr, "%s\n", texto.c_str());
  return codigo;
}

bool EsDeb(const std::vector<unsigned char>& d) {
  static const char kFirma[] = "!<arch>\ndebian-binary";
  return d.size() > sizeof kFirma && std::memcmp(d.data(), kFirma, sizeof kFirma - 1) == 0;
}

std::optional<VersionPaquete> VersionEnTar(const std::vector<unsigned char>& datos,
                                           const std::vector<EntradaTar>& entradas) {
  std::optional<VersionPaquete> v;
  for (const EntradaTar& e : entradas)
    if (!e.carpeta && e.nombre == kArchivoVersion)
      v = VersionPaquete::DeLineaVersion(
          std::string(reinterpret_cast<const char*>(datos.data() + e.desplazamiento), e.tamano));
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const Rutas rutas = LeerRutas();
  Sanear();
  if (sodium_init() < 0) return Mensaje(CodigosInstalador::kFallida, "No se pudo iniciar la biblioteca de cifrado.");
  if (argc != 4 || std::strcmp(argv[1], "--firma") != 0)
    return Mensaje(CodigosInstalador::kArgumentos, "uso: velmora-instalar-paquete --firma <firma base64> <paquete>");

  std::vector<unsigned char> clave, firma;
  if (!ClavePublica(rutas, clave))
    return Mensaje(CodigosInstalador::kFirmaInvalida, "La clave del publicador no es válida.");
  if (!Decodificar(argv[2], firma, crypto_sign_BYTES))
    return Mensaje(CodigosInstalador::kFirmaInvalida, "La firma del paquete no es válida.");

  CopiaVerificada copia;
  switch (copia.Preparar(argv[3], firma.data(), clave.data(), rutas.carpetaTrabajo)) {
    case CopiaVerificada::Resultado::Lista:
      break;
    case CopiaVerificada::Resultado::Ilegible:
      return Mensaje(CodigosInstalador::kIlegible, "No se pudo leer el paquete de actualización.");
    case CopiaVerificada::Resultado::FirmaInvalida:
      return Mensaje(CodigosInstalador::kFirmaInvalida, "La firma del paquete no es válida.");
    case CopiaVerificada::Resultado::CarpetaFallida:
      return Mensaje(CodigosInstalador::kFallida, "No se pudo preparar la copia del paquete.");
  }
  const std::vector<unsigned char>& datos = copia.Datos();

  // What is installed now. No version file: nothing to compare with (a
  // first installation). One that root does not own alone decides nothing.
  std::optional<VersionPaquete> instalada;
  {
    std::string texto;
    bool existe = false;
    if (LeerArchivoConfiable(rutas.prefijo + "/" + kArchivoVersion, texto, existe)) {
      instalada = VersionPaquete::DeLineaVersion(texto);
      if (!instalada)
        return Mensaje(CodigosInstalador::kNoMasReciente, "No se pudo leer la versión instalada de Velmora.");
    } else if (existe) {
      return Mensaje(CodigosInstalador::kNoMasReciente, "No se pudo leer la versión instalada de Velmora.");
    }
  }

  const bool deb = EsDeb(datos);
  std::vector<EntradaTar> entradas;
  std::optional<VersionPaquete> nueva;
  if (deb) {
    std::string campo;
    if (Ejecutar(rutas.dpkgDeb, {"--field", copia.RutaCopia(), "Version"}, &campo) != 0)
      return Mensaje(CodigosInstalador::kArchivoInseguro, "El paquete .deb no es válido.");
    nueva = VersionPaquete::DeVersionDebian(campo);
  } else {
    const LectorTar::Resultado r = LectorTar::Leer(datos.data(), datos.size(), entradas);
    if (r != LectorTar::Resultado::Valido)
      return Mensaje(CodigosInstalador::kArchivoInseguro,
                     std::string("El paquete no se instalará: ") + LectorTar::Describir(r) + ".");
    nueva = VersionEnTar(datos, entradas);
  }
  if (!nueva) return Mensaje(CodigosInstalador::kNoMasReciente, "El paquete no indica su versión de Velmora.");
  if (instalada && !nueva->MasRecienteQue(*instalada))
    return Mensaje(CodigosInstalador::kNoMasReciente, "El paquete (" + nueva->Texto() +
                                                          ") no es más reciente que la versión instalada (" +
                                                          instalada->Texto() + ").");

  if (deb) {
    if (Ejecutar(rutas.dpkg, {"-i", copia.RutaCopia()}, nullptr) != 0)
      return Mensaje(CodigosInstalador::kFallida, "dpkg no pudo instalar el paquete.");
  } else {
    std::string error;
    if (!InstalacionTar::Instalar(datos.data(), entradas, rutas.prefijo, error))
      return Mensaje(CodigosInstalador::kFallida, "No se pudo instalar el paquete: " + error);
  }
  std::printf("Velmora %s instalado.\n", nueva->Texto().c_str());
  return CodigosInstalador::kInstalado;
}
