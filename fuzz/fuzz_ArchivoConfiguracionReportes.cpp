// The report configuration file lies in the common data folder, where any
// user of the machine may have put anything; every service object reads it
// when it is made. Whatever it holds, the built-in configurations stay, and
// what was read writes back to a file that reads the same.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "engine/ArchivoConfiguracionReportes.h"
#include "engine/ConfiguracionesPredeterminadas.h"

namespace {
ColeccionConfiguraciones incorporadas() {
  static const ColeccionConfiguraciones c = [] {
    ConfiguracionesPredeterminadas tabla;
    tabla.Llenar(QStringLiteral("ve"), ApoyoFuzz::Carpeta());
    ColeccionConfiguraciones r;
    for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n) r.Registrar(tabla.Entrada(n));
    return r;
  }();
  return c;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  ColeccionConfiguraciones c = incorporadas();
  ArchivoConfiguracionReportes::Leer(
      ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("Zel_Reportes.dat")), c);
  for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n)
    if (!c.Contiene(ConfiguracionesPredeterminadas::ClaveReporte(n))) std::abort();

  const QByteArray escrito = ArchivoConfiguracionReportes::Componer(c);
  ColeccionConfiguraciones otra = incorporadas();
  const auto r = ArchivoConfiguracionReportes::LeerContenido(escrito, otra);
  if (!r.error.isEmpty()) std::abort();
  if (ArchivoConfiguracionReportes::Componer(otra) != escrito) std::abort();
  return 0;
}
