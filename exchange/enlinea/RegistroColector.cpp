/*
 * Turns one line from a data collector into a record, or into nothing when the checksum fails.
 * Leer adds up the byte codes, has BytesChecksum build the two bytes expected for that sum and
 * compares them with the end of the line. Then it splits the data at the first comma and gives the
 * right side to LeerCantidad.
 */
#include "enlinea/RegistroColector.h"

#include <cstdint>

#include "perifericos/TextoAnsi.h"

namespace {

constexpr int kRetornoCarro = 13;

int sinRetorno(quint32 b) { return b == kRetornoCarro ? kRetornoCarro + 1 : static_cast<int>(b); }

}  // namespace

std::optional<QByteArray> RegistroColector::BytesChecksum(quint32 sumaCodigos) {
  const quint32 alto = sumaCodigos / 256;
  // The largest sum that fits is 65535 (255 and 255); 65536 gives a high part of 256 and is
  // refused.
  if (alto > 255) return std::nullopt;
  QByteArray b;
  b += static_cast<char>(sinRetorno(sumaCodigos % 256));
  b += static_cast<char>(sinRetorno(alto));
  return b;
}

std::optional<RegistroColector> RegistroColector::Leer(const QByteArray& linea) {
  if (linea.size() < 3) return std::nullopt;
  RegistroColector r;
  r.secuencia = static_cast<unsigned char>(linea.at(0));
  r.datos = linea.mid(1, linea.size() - 3);
  quint32 suma = static_cast<quint32>(r.secuencia);
  // The cast keeps codes above 127 positive; where char is signed they would lower the sum.
  for (const char c : r.datos) suma += static_cast<unsigned char>(c);
  const auto esperado = BytesChecksum(suma);
  if (!esperado || linea.right(2) != *esperado) return std::nullopt;
  const qsizetype coma = r.datos.indexOf(',');
  if (coma >= 0) {
    r.conItem = true;
    r.codigo = TextoAnsi::Texto(r.datos.left(coma));
    r.Cantidad = LeerCantidad(TextoAnsi::Texto(r.datos.mid(coma + 1)));
  }
  return r;
}

qint32 RegistroColector::LeerCantidad(QStringView texto) {
  QStringView s = texto.trimmed();
  bool negativo = false;
  if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
    negativo = s.front() == QLatin1Char('-');
    s = s.mid(1);
  }
  const qsizetype punto = s.indexOf(QLatin1Char('.'));
  const QStringView entera = punto < 0 ? s : s.left(punto);
  const QStringView fraccion = punto < 0 ? QStringView() : s.mid(punto + 1);
  if (entera.isEmpty() && fraccion.isEmpty()) return 0;
  const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  qint64 v = 0;
  for (const QChar c : entera) {
    if (!digito(c)) return 0;
    v = v * 10 + (c.unicode() - '0');
    // Lets 2147483648 through, so that -2147483648 can still be read, and stops v long before 64
    // bits could overflow.
    if (v > qint64(INT32_MAX) + 1) return 0;
  }
  for (const QChar c : fraccion)
    if (!digito(c)) return 0;
  // Half to even on the whole fraction, never on a rounded copy of it.
  if (!fraccion.isEmpty()) {
    const int primera = fraccion.front().unicode() - '0';
    bool resto = false;
    for (qsizetype i = 1; i < fraccion.size(); ++i) resto = resto || fraccion[i] != QLatin1Char('0');
    // Rounds the magnitude, before the sign: 2.5 gives 2, 3.5 gives 4, 2.51 gives 3 and -2.5 gives
    // -2.
    if (primera > 5 || (primera == 5 && (resto || v % 2 != 0))) ++v;
  }
  if (negativo) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<qint32>(v);
}
