// Frames as a scanner describes and sends them, made into a picture. The
// input is a run of frames, each a header of five little-endian 32-bit
// numbers (format and the last-frame flag in the low and next byte of the
// first, depth, pixels per line, bytes per line, lines) followed by a
// 32-bit data length and the data (cut to what is left of the input).
#include <QtEndian>

#include <vector>

#include "ApoyoFuzz.h"
#include "ConversionCuadrosEscaner.h"

namespace {
bool leer32(const uint8_t*& p, const uint8_t* fin, qint32& v) {
  if (fin - p < 4) return false;
  v = qFromLittleEndian<qint32>(p);
  p += 4;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const uint8_t* p = datos;
  const uint8_t* const fin = datos + tamano;
  std::vector<CuadroEscaner> cuadros;
  while (cuadros.size() < 4) {
    qint32 formato = 0, profundidad = 0, ppl = 0, bpl = 0, lineas = 0, largo = 0;
    if (!leer32(p, fin, formato) || !leer32(p, fin, profundidad) || !leer32(p, fin, ppl) || !leer32(p, fin, bpl) ||
        !leer32(p, fin, lineas) || !leer32(p, fin, largo))
      break;
    CuadroEscaner c;
    c.formato = formato & 0xFF;
    c.ultimo = (formato >> 8) & 1;
    c.profundidad = profundidad;
    c.pixelesPorLinea = ppl;
    c.bytesPorLinea = bpl;
    c.lineas = lineas;
    const qint64 resto = fin - p;
    const qint64 n = largo < 0 ? 0 : std::min<qint64>(largo, resto);
    c.datos = QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
    p += n;
    (void)ConversionCuadrosEscaner::BytesMaximos(c);
    cuadros.push_back(std::move(c));
  }
  const QImage imagen = ConversionCuadrosEscaner::Imagen(cuadros);
  if (!imagen.isNull()) (void)imagen.convertToFormat(QImage::Format_RGB32);
  return 0;
}
