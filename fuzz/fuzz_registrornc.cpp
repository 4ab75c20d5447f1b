// The Dominican taxpayer register file, as the customers import reads it:
// whether the whole text is UTF-8, each line decoded and split, the number
// recognised. Whatever comes in, a line read as a customer has a code of
// digits and dashes only and a name of at most 125 characters, and a line
// with no "|" is never one.
// Under a million runs: each input is checked as UTF-8 twice and every line decoded, encoded back and recognised.
#include <QBuffer>
#include <QList>

#include <cstdlib>

#include "ApoyoFuzz.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "rnc/LectorRNC.h"
#include "texto/Win1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const bool utf8 = LectorRNC::EsUTF8(bytes);
  {
    // The file check and the check of the bytes agree.
    QByteArray copia = bytes;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    if (LectorRNC::EsUTF8(b) != utf8 || b.pos() != 0) std::abort();
  }
  clsInfoFiscalClienteDO identidad;
  for (const QByteArray& linea : bytes.split('\n')) {
    const QString texto = LectorRNC::Decodificar(linea, utf8);
    QByteArray sinFin = linea;
    while (sinFin.endsWith('\r')) sinFin.chop(1);
    if (utf8) {
      // Valid UTF-8 comes back byte for byte, but for byte-order marks
      // ahead of the text.
      QByteArray vuelta = texto.toUtf8();
      while (sinFin.startsWith("\xEF\xBB\xBF")) sinFin.remove(0, 3);
      while (vuelta.startsWith("\xEF\xBB\xBF")) vuelta.remove(0, 3);
      if (vuelta != sinFin) std::abort();
    } else if (Win1252::aBytes(texto) != sinFin) {
      // Every Windows-1252 byte is one character and comes back as it was.
      std::abort();
    }
    const LectorRNC::Linea l = LectorRNC::Leer(texto, identidad);
    if (l.nombre.size() > LectorRNC::kLargoNombre) std::abort();
    if (!l.nombre.isEmpty() && l.nombre.back().isHighSurrogate()) std::abort();
    if (!texto.contains(QLatin1Char('|')) && l.clase != LectorRNC::Clase::Omitida) std::abort();
    if (l.clase != LectorRNC::Clase::Valida) continue;
    if (l.idCliente.isEmpty() || l.idCliente.size() > 20 || l.tipoCliente != 1) std::abort();
    for (const QChar c : l.idCliente)
      if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('-')) std::abort();
  }
  return 0;
}
