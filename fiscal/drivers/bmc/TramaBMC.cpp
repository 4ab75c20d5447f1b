#include "drivers/bmc/TramaBMC.h"

quint8 TramaBMC::LRC(const QByteArray& comando) {
  quint8 x = 0;
  for (char c : comando) x ^= static_cast<quint8>(c);
  return x ^ static_cast<quint8>(ETX);
}

QByteArray TramaBMC::Armar(const QByteArray& comando) {
  QByteArray t;
  t.reserve(comando.size() + 3);
  t += STX;
  t += comando;
  t += ETX;
  t += static_cast<char>(LRC(comando));
  return t;
}

qsizetype TramaBMC::FinTrama(const QByteArray& bytes, qsizetype desde) {
  if (desde >= bytes.size() || bytes.at(desde) != STX) return -1;
  const qsizetype etx = bytes.indexOf(ETX, desde + 1);
  if (etx < 0 || etx + 1 >= bytes.size()) return -1;
  return etx + 2;
}

QByteArray TramaBMC::Cuerpo(const QByteArray& trama, bool* lrcCorrecto) {
  const qsizetype fin = FinTrama(trama);
  if (fin < 0) {
    if (lrcCorrecto) *lrcCorrecto = false;
    return {};
  }
  const QByteArray cuerpo = trama.mid(1, fin - 3);
  if (lrcCorrecto) *lrcCorrecto = static_cast<quint8>(trama.at(fin - 1)) == LRC(cuerpo);
  return cuerpo;
}
