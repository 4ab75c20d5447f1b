// An answer of the exchange service as the point receives it: the fuzzer's
// bytes as the whole reply body, read through every reading the answer's
// handlers use; and as one value of each answer form.
#include "ApoyoFuzz.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/FormasValorIntercambio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  DocumentoRespuesta r;
  QString error;
  const bool cargado = r.Cargar(bytes, &error);
  if (cargado != r.Cargado() || (!cargado && error.isEmpty())) __builtin_trap();
  if (cargado) {
    const qint64 codigo = r.CodigoRespuesta();
    if (!r.Nodo("meta/respuesta") && codigo != -1) __builtin_trap();
    qint64 major = 0, minor = 0, revision = 0;
    r.LeerEntero("meta/Major", major);
    r.LeerEntero("meta/Minor", minor);
    r.LeerEntero("meta/Revision", revision);
    (void)AccionesRespuesta::NombreAccion(codigo, r.Tipo(),
                                          AccionesRespuesta::VersionMasNueva(major, minor, revision, 1, 0, 0));
    (void)r.PrimerElementoFaltante();
    (void)r.PaqueteCompleto();
    (void)r.MensajesError();
    (void)r.TextoCifrado("meta/MD5Hash");
    (void)r.Decimal("meta/respuesta");
    QDate f;
    (void)r.LeerFecha("meta/tipo", f);
  }
  if (tamano < 256) {
    const QString texto = QString::fromUtf8(bytes);
    (void)FormasValorIntercambio::LeerEntero(texto);
    if (const auto m = FormasValorIntercambio::LeerDecimal(texto))
      if (FormasValorIntercambio::LeerDecimal(m->toString()) != m) __builtin_trap();
    if (const auto d = FormasValorIntercambio::LeerFecha(texto))
      if (!d->isValid()) __builtin_trap();
  }
  return 0;
}
