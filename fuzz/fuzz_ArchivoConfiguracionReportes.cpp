// The report configuration file lies in the common data folder, where any
// user of the machine may have put anything; every service object reads it
// when it is made. Whatever it holds, the built-in configurations stay, and
// what was read writes back to a file that reads the same.
// Under a million runs: each input is read, written back and read again (pugixml looks attributes up by name).
#include <QSet>

#include <cstdlib>

#include "ApoyoFuzz.h"
#include "engine/ArchivoConfiguracionReportes.h"
#include "engine/ConfiguracionesPredeterminadas.h"

namespace {
// The collection the file is read over: one built-in entry of each kind
// (subreport or not, fixed design or not, with a default template or
// without) and the ones the seeds name. The reader does nothing different
// over the other built-ins, and reading and writing back all of them on
// every input made the target a hundred times slower.
ColeccionConfiguraciones incorporadas() {
  static const ColeccionConfiguraciones c = [] {
    ConfiguracionesPredeterminadas tabla;
    tabla.Llenar(QStringLiteral("ve"), ApoyoFuzz::Carpeta());
    ColeccionConfiguraciones r;
    QSet<int> clases;
    for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n) {
      const typeConfiguracionReporte& e = tabla.Entrada(n);
      const int clase = (e.EsSubReporte ? 1 : 0) | (e.EsModificable_Windows ? 2 : 0) |
                        (e.DefaultNombrePlantilla.isEmpty() ? 0 : 4);
      const bool semilla = e.Clave == QLatin1String("REPORTES_1") || e.Clave == QStringLiteral("BANCOS_Conciliación");
      if (semilla || !clases.contains(clase)) r.Registrar(e);
      clases.insert(clase);
    }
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
  for (const QString& clave : incorporadas().Claves())
    if (!c.Contiene(clave)) std::abort();

  const QByteArray escrito = ArchivoConfiguracionReportes::Componer(c);
  ColeccionConfiguraciones otra = incorporadas();
  const auto r = ArchivoConfiguracionReportes::LeerContenido(escrito, otra);
  if (!r.error.isEmpty()) std::abort();
  if (ArchivoConfiguracionReportes::Componer(otra) != escrito) std::abort();
  return 0;
}
