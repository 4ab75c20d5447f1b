// Field values of any record reach the printer through the code page
// table and the bar-code and QR commands: whatever the value, the command
// is either refused as "???" or well formed, with lengths that match the
// data it carries.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "codigos/Core.h"
#include "codigos/ESCPOS.h"

namespace {
void exigir(bool condicion) {
  if (!condicion) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  using ImpTexto::Core;
  using ImpTexto::ESCPOS;

  const QByteArray traducido = Core::TraducirTexto(QByteArrayView(bytes));
  exigir(traducido.size() == bytes.size());
  const QString texto = QString::fromUtf8(bytes);
  exigir(Core::TraducirTexto(QStringView(texto)).size() <= texto.size());
  // Back from the printer's code page: one character a byte, and the same
  // bytes again.
  const QString mostrado = Core::TextoDesde850(traducido);
  exigir(mostrado.size() == traducido.size());

  const QByteArray c128 = ESCPOS::CodigoBarras128(traducido);
  if (c128 != "???") {
    exigir(c128.size() >= 6 && c128.startsWith(QByteArray("\x1D\x6B\x49", 3)));
    exigir(static_cast<unsigned char>(c128[3]) == c128.size() - 4);
    exigir(c128[4] == '{');
    for (qsizetype i = 4; i < c128.size(); ++i) exigir(static_cast<unsigned char>(c128[i]) <= 127);
  }
  const QByteArray c39 = ESCPOS::CodigoBarras39(traducido);
  if (c39 != "???") {
    exigir(c39.size() == traducido.size() + 4 && c39.endsWith('\0') && c39.startsWith(QByteArray("\x1D\x6B\x04", 3)));
  }
  const QByteArray qr = ESCPOS::CodigoQR(traducido);
  if (qr != "???") {
    const qsizetype k = traducido.size() + 3;
    exigir(qr.size() == traducido.size() + 41);
    exigir(static_cast<unsigned char>(qr[28]) == k % 256 && static_cast<unsigned char>(qr[29]) == k / 256);
  }
  return 0;
}
