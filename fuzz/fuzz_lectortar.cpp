// The tarball reader of the package installer, on the bytes of a package
// whose signature verified: whatever it accepts must name only relative
// files and folders inside the archive's bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "LectorTar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  std::vector<EntradaTar> entradas;
  if (LectorTar::Leer(datos, tamano, entradas) != LectorTar::Resultado::Valido) return 0;
  for (const EntradaTar& e : entradas) {
    if (e.nombre.empty() || e.nombre.front() == '/' || e.nombre.back() == '/') std::abort();
    if (e.desplazamiento > tamano || e.tamano > tamano - e.desplazamiento) std::abort();
    size_t inicio = 0;
    while (inicio <= e.nombre.size()) {
      size_t fin = e.nombre.find('/', inicio);
      if (fin == std::string::npos) fin = e.nombre.size();
      const std::string parte = e.nombre.substr(inicio, fin - inicio);
      if (parte.empty() || parte == "." || parte == "..") std::abort();
      inicio = fin + 1;
    }
    for (unsigned char c : e.nombre)
      if (c < 0x20) std::abort();
  }
  return 0;
}
