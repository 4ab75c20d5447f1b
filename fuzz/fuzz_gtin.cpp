// The trade item numbers scanned or typed (GTIN-8, UPC-A, EAN-13, GTIN-14)
// and the scale's EAN-13 label check.
// Longest input: 256 (a trade item number is at most 14 digits).
#include "ApoyoFuzz.h"
#include "balanza/clsEtiquetaBalanza.h"
#include "codigos/clsGTIN.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  clsGTIN gtin;
  if (gtin.Reconocer(texto)) {
    (void)gtin.CodigoContenido();
    QString codigo, tipo;
    (void)gtin.ObtenerCodigoUPCEAN(codigo, tipo);
  }
  (void)gtin.CodigoSalida();
  (void)clsGTIN::DigitoVerificadorValido(texto);
  (void)clsGTIN::DigitoVerificador(texto);
  (void)clsGTIN::VariantesCeros(texto);
  (void)clsGTIN::FormasAlternas(texto);
  (void)clsEtiquetaBalanza::EsEan13(texto);
  (void)clsEtiquetaBalanza::DigitoControl(texto.left(12));
  return 0;
}
