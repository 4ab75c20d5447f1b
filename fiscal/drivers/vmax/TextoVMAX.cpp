/*
 * Prepares text for the printer: cleaning, conversion to its bytes and back, and fitting to a
 * width. Cleaning is a separate step, so accented vowels that skip Limpiar still find their byte
 * in Bytes. Bytes and DesdeBytes share kTabla and map one character to one byte, which keeps
 * lengths equal.
 */
#include "drivers/vmax/TextoVMAX.h"

#include "texto/FuncionesTexto.h"

namespace {

struct Letra {
  char16_t caracter;
  quint8 byte;
};

// CP850 (CP437 agrees on every lower-case letter and on Ñ, É, Ü).
constexpr Letra kTabla[] = {
    {u'á', 0xA0}, {u'é', 0x82}, {u'í', 0xA1}, {u'ó', 0xA2}, {u'ú', 0xA3}, {u'ñ', 0xA4},
    {u'Ñ', 0xA5}, {u'ü', 0x81}, {u'Ü', 0x9A}, {u'Á', 0xB5}, {u'É', 0x90}, {u'Í', 0xD6},
    {u'Ó', 0xE0}, {u'Ú', 0xE9}, {u'¿', 0xA8}, {u'¡', 0xAD}, {u'°', 0xF8},
};

// Paired by position: 'Ú' at index 9 becomes the 'U' at index 9, so both strings must change
// together.
const QString kAcentuadas = QStringLiteral("áéíóúÁÉÍÓÚüÜ");
const QString kSinAcento = QStringLiteral("aeiouAEIOUuU");

}  // namespace

QString TextoVMAX::Limpiar(const QString& texto, bool soloRTrim) {
  QString t = texto;
  if (soloRTrim) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    t.truncate(n);
  } else {
    qsizetype a = 0, b = t.size();
    while (a < b && t.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && t.at(b - 1) == QLatin1Char(' ')) --b;
    t = t.mid(a, b - a);
  }
  QString r;
  r.reserve(t.size());
  for (QChar c : t) {
    // Tested first, since ñ and Ñ are above 127 and would become '.' below.
    if (c == QChar(u'ñ') || c == QChar(u'Ñ')) {
      r += c;
      continue;
    }
    const qsizetype i = kAcentuadas.indexOf(c);
    if (i >= 0)
      r += kSinAcento.at(i);
    else if (c.unicode() > 127)
      r += QLatin1Char('.');
    else if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      r += c;
  }
  // Runs last so that "TÓTAL", by now without its accent, is caught too. The replacement has the
  // same five characters, so the length holds.
  r.replace(QStringLiteral("TOTAL"), QStringLiteral("TOT.."));
  return r;
}

QByteArray TextoVMAX::Bytes(const QString& texto) {
  QByteArray b;
  b.reserve(texto.size());
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 128) {
      b += static_cast<char>(u);
      continue;
    }
    char byte = '?';
    for (const Letra& l : kTabla)
      if (l.caracter == u) byte = static_cast<char>(l.byte);
    b += byte;
  }
  return b;
}

QString TextoVMAX::DesdeBytes(const QByteArray& bytes) {
  QString t;
  t.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<quint8>(ch);
    QChar c(static_cast<char16_t>(b));
    if (b >= 128)
      for (const Letra& l : kTabla)
        if (l.byte == b) c = QChar(l.caracter);
    t += c;
  }
  return t;
}

QString TextoVMAX::AjustarAncho(const QString& texto, int ancho) {
  // QString::left returns the whole text for a negative count, so the width is raised to 0.
  if (ancho < 0) ancho = 0;
  if (texto.size() >= ancho) return texto.left(ancho);
  return texto + QString(ancho - texto.size(), QLatin1Char(' '));
}

QStringList TextoVMAX::Lineas(const QString& texto, int ancho) {
  QString copia = texto;
  QStringList lineas;
  FuncionesTexto::JustificarTexto(copia, ancho, lineas);
  // The first entry that JustificarTexto leaves is dropped; the check is there because removeFirst
  // must not be called on an empty list.
  if (!lineas.isEmpty()) lineas.removeFirst();
  return lineas;
}
