// The stamping provider's answers: the stamping and cancelling envelopes,
// then the stamped CFDI they carry (or the fuzzer's bytes taken as one) read
// back for its stamp, its original string and its QR data.
// Under a million runs: each input is parsed as XML five times (two envelopes, three readings of the CFDI).
#include "ApoyoFuzz.h"
#include "cfdi/CapturaTimbre.h"
#include "cfdi/LectorCFDI.h"
#include "cfdi/MensajesTimbradoSOAP.h"

namespace {
void LeerCFDI(const QByteArray& cfdi) {
  (void)CapturaTimbre::TieneTimbre(cfdi);
  (void)CapturaTimbre::CadenaOriginalTimbre(cfdi);
  (void)LectorCFDI::RFCReceptor(cfdi);
  if (const auto t = CapturaTimbre::CapturarTimbre(cfdi)) (void)t->uuid;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const auto timbrado = MensajesTimbradoSOAP::LeerTimbrado(bytes);
  (void)timbrado.Timbrado();
  if (!timbrado.timbrado.isEmpty()) LeerCFDI(timbrado.timbrado);
  const auto cancelacion = MensajesTimbradoSOAP::LeerCancelacion(bytes);
  for (const auto& f : cancelacion.folios) (void)f.uuid;
  LeerCFDI(bytes);
  const QString texto = QString::fromUtf8(bytes);
  (void)CapturaTimbre::InternetTimeToVbLocalTime(texto);
  const QStringList partes = texto.split(QLatin1Char('|'));
  if (partes.size() >= 4) (void)CapturaTimbre::DatosQR(partes.at(0), partes.at(1), partes.at(2), partes.at(3));
  return 0;
}
