// The withholding declaration's schema file as the installation could hold
// it, and a document checked against it: the fuzzer's bytes up to the first
// NUL are the schema, the rest the document. The check never claims a
// document valid without having run, and a verified violation always has a
// code. The cleanings of the invoice and control numbers take the same
// bytes as stored text and always give a value of their own alphabet.
// Under a million runs: each input is parsed as a schema, compiled and a document checked (libxml2, uninstrumented).
#include "ApoyoFuzz.h"
#include "enlinea/DeclaracionXMLISLR.h"
#include "enlinea/ValidadorEsquemaXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const qsizetype corte = bytes.indexOf('\0');
  const QByteArray esquema = corte < 0 ? bytes : bytes.left(corte);
  const QByteArray documento = corte < 0 ? QByteArray() : bytes.mid(corte + 1);
  const auto r = ValidadorEsquemaXML::Validar(esquema, documento);
  if (r.valido && !r.verificado) __builtin_trap();
  if (r.verificado && !r.valido && r.codigo == 0) __builtin_trap();

  const QString texto = QString::fromUtf8(bytes.left(64));
  const QString factura = DeclaracionXMLISLR::LimpiarNumeroFactura(texto);
  if (factura.isEmpty() || factura.size() > 10 || (factura.size() > 1 && factura.startsWith(u'0'))) __builtin_trap();
  for (const QChar c : factura)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) __builtin_trap();
  const QString control = DeclaracionXMLISLR::LimpiarNumeroControl(texto);
  if (control != QStringLiteral("NA")) {
    if (control.isEmpty() || control.size() > 8 || control.startsWith(u'0')) __builtin_trap();
    for (const QChar c : control)
      if (c < u'0' || c > u'9') __builtin_trap();
  }
  return 0;
}
