#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One command frame of the Epson fiscal protocol, as bytes on the line:
// STX, the sequence byte, the command byte, FS and each field (an empty
// field travels as DEL), ETX and four upper-case hexadecimal check digits.
class TramaEpson {
 public:
  static constexpr char STX = 0x02;
  static constexpr char ETX = 0x03;
  static constexpr char FS = 0x1C;
  static constexpr char DEL = 0x7F;
  static constexpr char NAK = 0x15;
  // Sent alone while the printer waits for paper / works on a command.
  static constexpr char EsperaPapel = 0x0E;
  static constexpr char EsperaComando = 0x0C;

  static constexpr quint8 kPrimeraSecuencia = 0x20;
  static constexpr quint8 kUltimaSecuencia = 0x7F;

  // The sequence byte after `secuencia`: 0x20 to 0x7F, round again.
  static quint8 SiguienteSecuencia(quint8 secuencia);

  // The byte sum of the frame, kept to 16 bits: four hexadecimal digits
  // hold it whatever the frame's length.
  static quint16 Suma(QByteArrayView bytes);
  // Upper-case hexadecimal, zero-filled on the left to `ancho` digits.
  static QByteArray Hex(quint32 valor, int ancho);

  static QByteArray Armar(quint8 secuencia, quint8 comando, const QList<QByteArray>& campos);
  // The same frame under another sequence byte, its check digits redone.
  static QByteArray ConSecuencia(const QByteArray& trama, quint8 secuencia);
};
