/*
 * Builds the byte fields the driver puts in its frames. Texts are cut, trimmed, mapped byte by
 * byte and fitted to a width; numbers are filled with zeros; amounts may come back empty, which
 * callers must take as a refusal.
 */
#include "drivers/npf542/TextoNPF542.h"

#include "entradas/basImpresoraFiscal.h"

char TextoNPF542::Byte(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return static_cast<char>(u);
  switch (u) {
    case u'ñ': return static_cast<char>(0xA4);
    case u'Ñ': return static_cast<char>(0xA5);
    case u'á': return static_cast<char>(0xA0);
    case u'é': return static_cast<char>(0x82);
    case u'í': return static_cast<char>(0xA1);
    case u'ó': return static_cast<char>(0xA2);
    case u'ú': return static_cast<char>(0xA3);
    case u'Á': return 'A';
    case u'É': return 'E';
    case u'Í': return 'I';
    case u'Ó': return 'O';
    case u'Ú': return 'U';
    case u'ü': return 'u';
    case u'Ü': return 'U';
    default: return '.';
  }
}

namespace {
// Cuts or pads with blanks on the right, so the result has exactly `ancho` bytes.
QByteArray Ajustar(QByteArray b, int ancho) {
  if (b.size() > ancho) b.truncate(ancho);
  if (b.size() < ancho) b.append(QByteArray(ancho - b.size(), ' '));
  return b;
}
}  // namespace

QByteArray TextoNPF542::LimpiarTexto(const QString& texto, int ancho, bool soloDerecha) {
  if (ancho <= 0) ancho = kAnchoPredeterminado;
  // The cut comes before the trim, so leading blanks use up width: "  ABCD" in 4 keeps only "AB",
  // then two blanks of padding.
  QString t = texto.left(ancho);
  if (t.size() < ancho) t += QString(ancho - t.size(), QLatin1Char(' '));
  if (soloDerecha) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    t.truncate(n);
  } else {
    qsizetype i = 0, n = t.size();
    while (i < n && t.at(i) == QLatin1Char(' ')) ++i;
    while (n > i && t.at(n - 1) == QLatin1Char(' ')) --n;
    t = t.mid(i, n - i);
  }
  QByteArray b;
  b.reserve(ancho);
  for (QChar c : t) b.append(Byte(c));
  // Same length: the replacement never moves a column.
  for (qsizetype p = 0; p + 5 <= b.size(); ++p) {
    if (qstrnicmp(b.constData() + p, "total", 5) == 0) {
      b.replace(p, 5, "tot..");
      // With the loop's own step this lands just past the five replaced bytes.
      p += 4;
    }
  }
  return Ajustar(b, ancho);
}

QByteArray TextoNPF542::FormatearNumero(qint64 valor, int ancho) {
  QByteArray n = QByteArray::number(valor);
  // Only pads: 7 in 4 digits is "0007", but 12345 stays five digits long, so callers check the
  // range first.
  if (n.size() < ancho) n.prepend(QByteArray(ancho - n.size(), '0'));
  return n;
}

std::optional<QByteArray> TextoNPF542::Monto(const ::Monto& monto, int enteros) {
  const auto campo = basImpresoraFiscal::FormatearMontoComprobado(monto, enteros, 2, false, true);
  if (!campo) return std::nullopt;
  return campo->toLatin1();
}
