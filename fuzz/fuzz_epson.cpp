// The Epson-protocol printers' replies: the frame and reply reader over what
// arrived (its first byte the sequence byte sent), the field walker, then the
// link's exchange and the driver's information read over a line that
// answers with the same bytes.
// Under a million runs: the driver reads all its information over the line, tracing every byte readably.
#include <QStringList>

#include "ApoyoFuzz.h"
#include "EntornoFuzz.h"
#include "LecturaImpresora.h"
#include "PuertoFuzz.h"
#include "RelojFuzz.h"
#include "drivers/epson/CaminanteCampos.h"
#include "drivers/epson/EnlaceEpson.h"
#include "drivers/epson/RespuestaEpson.h"
#include "drivers/epson/TrazaEpson.h"
#include "drivers/epson/clsPrinterFiscalEPSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const quint8 secuencia = bytes.isEmpty() ? 0x20 : static_cast<quint8>(bytes.at(0));
  (void)RespuestaEpson::Completa(bytes);
  QStringList traza;
  const RespuestaEpson r = RespuestaEpson::Leer(bytes.mid(1), secuencia, traza);
  for (qsizetype i = -1; i <= r.NumeroElementos(); ++i) {
    (void)r.Campo(static_cast<int>(i));
    (void)r.CampoBytes(static_cast<int>(i));
  }
  (void)r.textoError();

  CaminanteCampos campos;
  QString texto = QString::fromLatin1(bytes);
  for (QString c = campos.SiguienteCampo(texto, QStringLiteral("|\x1c")); !c.isEmpty();
       c = campos.SiguienteCampo(QString(), QStringLiteral("|\x1c"))) {
  }

  (void)EnlaceEpson::TramaLegible(bytes);
  {
    PuertoFuzz puerto(bytes);
    RelojFuzz reloj;
    EntornoFuzz entorno;
    EnlaceEpson enlace(puerto, reloj, &entorno, nullptr);
    if (enlace.AbrirPuerto()) {
      enlace.EnviarComando(0x2A, {QByteArrayLiteral("N")});
      for (int i = 0; i < 8; ++i) (void)enlace.LeerCampo(i);
    }
  }
  EntornoFuzz entorno;
  clsPrinterFiscalEPSON driver(std::make_unique<PuertoFuzz>(bytes), std::make_unique<RelojFuzz>(), nullptr, &entorno,
                               AjustesDriverEpson());
  LecturaImpresora::Leer(driver);
  return 0;
}
