/*
 * Builds the frames the printer receives and renumbers one already built. The check digits are the
 * sum of the bytes from STX to ETX, so they are worked out last, once nothing before them can
 * change.
 */
#include "drivers/epson/TramaEpson.h"

quint8 TramaEpson::SiguienteSecuencia(quint8 secuencia) {
  // 0x7F and a value outside the range both go back to 0x20.
  if (secuencia < kPrimeraSecuencia || secuencia >= kUltimaSecuencia) return kPrimeraSecuencia;
  return static_cast<quint8>(secuencia + 1);
}

quint16 TramaEpson::Suma(QByteArrayView bytes) {
  quint32 s = 0;
  for (char c : bytes) s += static_cast<quint8>(c);
  return static_cast<quint16>(s & 0xFFFFu);
}

QByteArray TramaEpson::Hex(quint32 valor, int ancho) {
  QByteArray t = QByteArray::number(valor, 16).toUpper();
  if (t.size() < ancho) t.prepend(QByteArray(ancho - t.size(), '0'));
  return t;
}

QByteArray TramaEpson::Armar(quint8 secuencia, quint8 comando, const QList<QByteArray>& campos) {
  QByteArray t;
  t.reserve(8 + campos.size() * 16);
  t += STX;
  t += static_cast<char>(secuencia);
  t += static_cast<char>(comando);
  for (const QByteArray& c : campos) {
    t += FS;
    if (c.isEmpty())
      t += DEL;
    else
      t += c;
  }
  t += ETX;
  t += Hex(Suma(t), 4);
  return t;
}

QByteArray TramaEpson::ConSecuencia(const QByteArray& trama, quint8 secuencia) {
  // Eight bytes are the shortest frame: STX, sequence, command, ETX and four check digits.
  if (trama.size() < 8) return trama;
  QByteArray t = trama.left(trama.size() - 4);
  t[1] = static_cast<char>(secuencia);
  return t + Hex(Suma(t), 4);
}
