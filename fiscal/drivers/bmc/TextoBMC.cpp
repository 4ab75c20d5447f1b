#include "drivers/bmc/TextoBMC.h"

namespace {
const QString kConAcento = QStringLiteral("ñÑáéíóúÁÉÍÓÚüÜ");
const QString kSinAcento = QStringLiteral("nNaeiouAEIOUuU");
}  // namespace

QString TextoBMC::Limpiar(const QString& texto, bool soloRTrim) {
  QString t = texto;
  if (soloRTrim) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace()) --n;
    t.truncate(n);
  } else {
    t = t.trimmed();
  }
  QString r;
  r.reserve(t.size());
  for (QChar c : t) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
    if (c.unicode() < 128) {
      r += c;
      continue;
    }
    const qsizetype i = kConAcento.indexOf(c);
    r += i >= 0 ? kSinAcento.at(i) : QLatin1Char('.');
  }
  return r;
}

QByteArray TextoBMC::Bytes(const QString& limpio) {
  QByteArray b;
  b.reserve(limpio.size());
  for (QChar c : limpio) b += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '.';
  return b;
}

QStringList TextoBMC::Envolver(const QString& texto, int ancho) {
  QStringList lineas;
  if (ancho < 1) return lineas;
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
    QString linea;
    for (QString palabra : parrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      while (palabra.size() > ancho) {
        if (!linea.isEmpty()) {
          lineas << linea;
          linea.clear();
        }
        lineas << palabra.left(ancho);
        palabra = palabra.mid(ancho);
      }
      if (palabra.isEmpty()) continue;
      if (linea.isEmpty())
        linea = palabra;
      else if (linea.size() + 1 + palabra.size() <= ancho)
        linea += QLatin1Char(' ') + palabra;
      else {
        lineas << linea;
        linea = palabra;
      }
    }
    lineas << linea;
  }
  while (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

QString TextoBMC::Ajustar(const QString& texto, int ancho) {
  return texto.left(ancho).leftJustified(ancho, QLatin1Char(' '));
}
