/*
 * Turns text into fields the printer can take, and its digit strings back into amounts. Outgoing
 * text is cut or filled to a width, trimmed and folded to ASCII. The fold swaps one character for
 * one, so it never changes a width already set. No state is kept between calls.
 */
#include "drivers/epson/TextoEpson.h"

namespace {
// Each letter of the first row is printed as the letter below it.
const QString kConAcento = QStringLiteral("ñÑáéíóúÁÉÍÓÚüÜ");
const QString kSinAcento = QStringLiteral("nNaeiouAEIOUuU");
}  // namespace

QString TextoEpson::AjustarAncho(const QString& texto, int ancho) {
  if (ancho < 0) ancho = 0;
  if (texto.size() > ancho) return texto.left(ancho);
  return texto + QString(ancho - texto.size(), QLatin1Char(' '));
}

QString TextoEpson::PlegarAscii(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    if (c.unicode() <= 127) {
      r += c;
      continue;
    }
    // The two rows are matched by index, so they must keep the same length and order.
    const qsizetype i = kConAcento.indexOf(c);
    r += i >= 0 ? kSinAcento.at(i) : QLatin1Char('.');
  }
  return r;
}

QString TextoEpson::LimpiarTexto(const QString& valor, int ancho, bool soloDerecha) {
  if (ancho == 0) ancho = 20;
  QString t = AjustarAncho(valor, ancho);
  if (soloDerecha) {
    qsizetype fin = t.size();
    while (fin > 0 && t.at(fin - 1).isSpace()) --fin;
    t.truncate(fin);
  } else {
    t = t.trimmed();
  }
  t = PlegarAscii(t);
  t.remove(QLatin1Char('\r'));
  t.remove(QLatin1Char('\n'));
  return t;
}

QByteArray TextoEpson::Bytes(const QString& texto) { return PlegarAscii(texto).toLatin1(); }

bool TextoEpson::ConvertirMonto(const QString& texto, int decimales, Monto& valor) {
  valor = Monto();
  QString t = texto.trimmed();
  bool negativo = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negativo = true;
    t.remove(0, 1);
  }
  if (t.isEmpty() || decimales < 0 || decimales > Monto::kDecimales) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  // With 2 decimals "05" is refused, while "005" gives 0.05.
  if (t.size() < decimales + 1) return false;
  // 18 digits always fit in the count of ten-thousandths; more may not.
  while (t.size() > 1 && t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
  // With 2 decimals 16 digits are allowed, since the loop below adds two zeros: "1234" becomes
  // 123400 ten-thousandths, 12.34.
  if (t.size() > 18 - (Monto::kDecimales - decimales)) return false;
  qint64 n = t.toLongLong();
  for (int i = decimales; i < Monto::kDecimales; ++i) n *= 10;
  valor = Monto::desdeDiezmilesimas(negativo ? -n : n);
  return true;
}
