// The VMAX printers' answers: the answer reader (by the position of its
// bytes), the status bytes and the number fields, then the driver's
// information read over a line that answers with the same bytes.
// Under a million runs: the driver reads all its information over the line, tracing every byte readably.
#include "ApoyoFuzz.h"
#include "LecturaImpresora.h"
#include "PuertoFuzz.h"
#include "RelojFuzz.h"
#include "drivers/vmax/CamposVMAX.h"
#include "drivers/vmax/EnlaceVMAX.h"
#include "drivers/vmax/EstadoVMAX.h"
#include "drivers/vmax/clsPrinterFiscalVMAX.h"
#include "mensajes/ServicioMensajes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const EnlaceVMAX::Respuesta r = EnlaceVMAX::Analizar(bytes);
  (void)EnlaceVMAX::Legible(bytes);
  for (const QByteArray& b : {bytes, r.datos}) {
    if (const auto e = EstadoVMAX::Leer(b)) {
      (void)e->Bloque();
      (void)e->TextoError();
      (void)EstadoVMAX::TextoEstado(e->estado());
    }
    const QString texto = QString::fromLatin1(b);
    for (const QString& campo : texto.split(QLatin1Char('|'))) {
      for (int d = 0; d <= 4; ++d) (void)CamposVMAX::LeerMonto(campo, d);
      (void)CamposVMAX::Entero(campo);
    }
  }
  auto preguntar = [](const QString&, int estilo) { return ServicioMensajes::respuestaSegura(estilo); };
  clsPrinterFiscalVMAX driver(std::make_unique<PuertoFuzz>(bytes), std::make_unique<RelojFuzz>(), preguntar,
                              [](int) {}, QString());
  LecturaImpresora::Leer(driver);
  return 0;
}
