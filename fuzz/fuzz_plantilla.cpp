// A word-processor template (OpenDocument or Word) filled into a document:
// the fuzzer's bytes as one XML part of either format, and as the whole
// template file.
// Under a million runs: each input fills two formats' parts and is tried as a whole document written to a file.
#include "ApoyoFuzz.h"
#include "garantia/RellenoPlantilla.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const RellenoPlantilla::Campos campos{{QStringLiteral("Cliente"), QStringLiteral("Ana <&> Pérez\nCalle 1")},
                                        {QStringLiteral("Serial"), QStringLiteral("SN-0042")},
                                        {QStringLiteral("Fecha"), QString()}};
  for (auto formato : {RellenoPlantilla::Formato::OpenDocument, RellenoPlantilla::Formato::Word}) {
    QByteArray xml = bytes;
    QStringList usados;
    (void)RellenoPlantilla::RellenarParte(xml, formato, campos, &usados);
  }
  const QString plantilla = ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("plantilla.odt"));
  RellenoPlantilla relleno;
  (void)relleno.Rellenar(plantilla, ApoyoFuzz::Carpeta() + QStringLiteral("/documento.odt"), campos);
  (void)relleno.Extension();
  return 0;
}
