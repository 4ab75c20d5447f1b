// The BMC / The Factory HKA printers' answers: the frame reader (where a
// frame ends, its body and check byte), the status bytes and the numbers of
// an answer, then the link's exchange and the driver's information read
// over a line that answers with the same bytes.
// Under a million runs: the driver reads all its information over the line, tracing every byte readably.
#include "ApoyoFuzz.h"
#include "EntornoFuzz.h"
#include "LecturaImpresora.h"
#include "PuertoFuzz.h"
#include "RelojFuzz.h"
#include "drivers/bmc/AjustesBMC.h"
#include "drivers/bmc/EnlaceBMC.h"
#include "drivers/bmc/EstadoBMC.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "drivers/bmc/TramaBMC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  for (qsizetype desde = 0; desde < bytes.size(); ++desde) {
    if (bytes.at(desde) != TramaBMC::STX) continue;
    const qsizetype fin = TramaBMC::FinTrama(bytes, desde);
    if (fin < 0) break;
    bool lrc = false;
    const QByteArray cuerpo = TramaBMC::Cuerpo(bytes.mid(desde, fin - desde), &lrc);
    if (cuerpo.size() >= 2) (void)EstadoBMC::Leer(static_cast<quint8>(cuerpo.at(0)), static_cast<quint8>(cuerpo.at(1)));
    for (const QByteArray& linea : cuerpo.split('\n'))
      for (int d = 0; d <= 4; ++d) (void)ImpresoraBMC::ConvertirNumero(QString::fromLatin1(linea), d);
    desde = fin - 1;
  }
  (void)TramaBMC::Cuerpo(bytes);
  (void)EnlaceBMC::Legible(bytes);
  {
    PuertoFuzz puerto(bytes);
    RelojFuzz reloj;
    EntornoFuzz entorno;
    EnlaceBMC enlace(puerto, reloj, &entorno, nullptr);
    enlace.EstablecerEspera([](int) {});
    if (enlace.AbrirPuerto()) {
      QByteArray respuesta;
      EnlaceBMC::Opciones o;
      o.lectura = true;
      (void)enlace.EnviarComando(QByteArrayLiteral("S1"), &respuesta, o);
      (void)enlace.LeerEstado();
    }
  }
  EntornoFuzz entorno;
  ImpresoraBMC driver(std::make_unique<PuertoFuzz>(bytes), std::make_unique<RelojFuzz>(), &entorno, AjustesBMC(),
                      QString());
  LecturaImpresora::Leer(driver);
  return 0;
}
