// The package installer's copy and check of a 100 MB package, against its
// natural floor: one read of the same file plus crypto_sign_verify_detached
// over the bytes read. The goal is within 1.5 times the floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CopiaVerificada.h"

namespace {
constexpr size_t kTamano = size_t(100) << 20;

// Random bytes with their signature, in a temporary folder of their own; the secret key stays
// local to the constructor.
struct Paquete {
  std::string carpeta;
  std::string ruta;
  unsigned char publica[crypto_sign_PUBLICKEYBYTES];
  unsigned char firma[crypto_sign_BYTES];

  Paquete() {
    if (sodium_init() < 0) std::abort();
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, and mkdtemp writes the final name over the six X in carpeta
    // itself.
    carpeta = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-instalar-XXXXXX";
    if (!mkdtemp(carpeta.data())) std::abort();
    ruta = carpeta + "/paquete";
    std::vector<unsigned char> datos(kTamano);
    randombytes_buf(datos.data(), datos.size());
    unsigned char secreta[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publica, secreta);
    crypto_sign_detached(firma, nullptr, datos.data(), datos.size(), secreta);
    const int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || write(fd, datos.data(), datos.size()) != static_cast<ssize_t>(datos.size())) std::abort();
    close(fd);
  }
  // The file goes first, since rmdir removes only an empty folder.
  ~Paquete() {
    unlink(ruta.c_str());
    rmdir(carpeta.c_str());
  }
};

// Built at the first call and shared, so both benchmarks work on the same file and its creation
// stays outside the timed loops.
Paquete& ElPaquete() {
  static Paquete p;
  return p;
}

void BM_LecturaYVerificacion(benchmark::State& state) {
  Paquete& p = ElPaquete();
  std::vector<unsigned char> datos;
  for (auto _ : state) {
    const int fd = open(p.ruta.c_str(), O_RDONLY);
    datos.resize(kTamano);
    size_t hecho = 0;
    // read may hand over less than asked, so it continues at hecho; an early end of the file
    // aborts like an error.
    while (hecho < datos.size()) {
      const ssize_t n = read(fd, datos.data() + hecho, datos.size() - hecho);
      if (n <= 0) std::abort();
      hecho += static_cast<size_t>(n);
    }
    close(fd);
    if (crypto_sign_verify_detached(p.firma, datos.data(), datos.size(), p.publica) != 0) std::abort();
    benchmark::DoNotOptimize(datos.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTamano));
}
// Wall-clock time, because waiting for the disk does not show up in CPU time.
BENCHMARK(BM_LecturaYVerificacion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopiaVerificada(benchmark::State& state) {
  Paquete& p = ElPaquete();
  for (auto _ : state) {
    // Declared inside the loop, so its construction and destruction are part of each measured run.
    CopiaVerificada copia;
    if (copia.Preparar(p.ruta, p.firma, p.publica, p.carpeta) != CopiaVerificada::Resultado::Lista) std::abort();
    benchmark::DoNotOptimize(copia.Datos().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTamano));
}
BENCHMARK(BM_CopiaVerificada)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
