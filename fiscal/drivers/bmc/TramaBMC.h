#pragma once
#include <QByteArray>
#include <QtGlobal>

// The frames of the BMC / The Factory HKA printers: STX, the command's bytes,
// ETX and a check byte, the XOR of the command's bytes and of the ETX (the
// STX is left out). The printer answers a command with a single ACK or NAK,
// or with a frame of the same shape; it asks to be heard with ENQ.
class TramaBMC {
 public:
  static constexpr char STX = 0x02;
  static constexpr char ETX = 0x03;
  static constexpr char ENQ = 0x05;
  static constexpr char ACK = 0x06;
  static constexpr char NAK = 0x15;

  static quint8 LRC(const QByteArray& comando);
  static QByteArray Armar(const QByteArray& comando);

  // Where a whole frame that starts at `desde` (an STX) ends, one past its
  // check byte; -1 while it is incomplete. The frame's body never holds an
  // ETX: the texts are folded to printable ASCII and the status bytes never
  // have the value 0x03 where the frame is read by position.
  static qsizetype FinTrama(const QByteArray& bytes, qsizetype desde = 0);
  // The body of a whole frame at the front of `trama`, and whether its check
  // byte is right.
  static QByteArray Cuerpo(const QByteArray& trama, bool* lrcCorrecto = nullptr);
};
