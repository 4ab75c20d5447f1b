// The NPF542 printers' answers: the link's frame reader (the text up to ACK
// or NAK) and the driver's information and last-Z readers, over a line that
// answers with the fuzzer's bytes.
// Under a million runs: the driver reads all its information over the line, tracing every byte readably.
#include "ApoyoFuzz.h"
#include "EntornoFuzz.h"
#include "LecturaImpresora.h"
#include "PuertoFuzz.h"
#include "RelojFuzz.h"
#include "drivers/npf542/EnlaceNPF542.h"
#include "drivers/npf542/clsPrinterFiscalNPF542.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  (void)EnlaceNPF542::TramaLegible(bytes);
  {
    PuertoFuzz puerto(bytes);
    RelojFuzz reloj;
    EntornoFuzz entorno;
    EnlaceNPF542 enlace(puerto, reloj, &entorno, nullptr);
    if (enlace.AbrirPuerto()) {
      QByteArray respuesta;
      (void)enlace.EnviarConReintento({QByteArrayLiteral("^")}, true, &respuesta);
      (void)enlace.EnviarConReintento({QByteArrayLiteral("c")}, true, &respuesta);
    }
  }
  EntornoFuzz entorno;
  clsPrinterFiscalNPF542 driver(std::make_unique<PuertoFuzz>(bytes), std::make_unique<RelojFuzz>(), &entorno, QString());
  LecturaImpresora::Leer(driver);
  return 0;
}
