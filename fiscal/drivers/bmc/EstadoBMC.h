#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The printer's two status bytes read into flags, messages and the severity
// the driver acts on. The bytes are taken by their position in the status
// frame: S1 or S2 may well have the value of ACK, ENQ, NAK or a blank.
struct EstadoBMC {
  // Severity.
  static constexpr int kSinError = 0;
  static constexpr int kAviso = 1;    // paper or mechanism: advice given
  static constexpr int kOcupada = 2;  // the last command is to be repeated
  static constexpr int kFalla = 3;    // refused, or no status at all

  quint8 S1 = 0;
  quint8 S2 = 0;
  bool EnTransaccionFiscal = false;
  bool EnTransaccionNoFiscal = false;
  bool OcupadoBufferFull = false;
  bool MemoriaFiscalLlena = false;
  bool MemoriaFiscalCasiLlena = false;
  bool ModoFiscal = false;
  int Nivel = kSinError;
  // The messages for the operator, each followed by a line break; empty
  // when the printer reports nothing wrong.
  QString Errores;
  // What the trace gets, in order.
  QStringList Traza;

  static EstadoBMC Leer(quint8 s1, quint8 s2);
  bool DocumentoAbierto() const { return EnTransaccionFiscal || EnTransaccionNoFiscal; }
};
