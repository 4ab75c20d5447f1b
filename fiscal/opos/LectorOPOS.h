#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "opos/ControlOPOS.h"

// The barcode scanner ("OPOS.Scanner") and the magnetic card reader
// ("OPOS.MSR"). Either types into the till (keyboard wedge: the window
// hands over what its input box received) or sends on a serial line; a
// reading ends with Enter (CR or LF, a CR LF pair is one end). Readings
// are kept only while the device is claimed and enabled, and a part
// reading is dropped when the device stops being so.
class LectorOPOS : public ControlOPOS {
 public:
  static constexpr int kClaseMSR = 3;
  static constexpr int kClaseScanner = 4;

  LectorOPOS(int clase, FabricaPuerto puertos);

  int ReleaseDevice() override;
  void setDeviceEnabled(bool habilitar) override;

  // The wedge's characters. False when this reader does not take them
  // (not a keyboard reader, or not claimed and enabled): they are the
  // till's own typing then.
  bool EntradaTeclado(const QString& texto);
  // Whether EntradaTeclado takes characters now: a keyboard reader,
  // claimed and enabled.
  bool TomaTeclado() const;
  // The serial line's bytes, waiting at most `esperaMs` when none are
  // there; the result code of the read.
  int Sondear(int esperaMs);
  // The oldest whole reading, taken out; false when none is waiting.
  bool SiguienteDato(QString& dato);

  // A card reading's track 1 ("%...?") or 2 (";...?"), without its
  // sentinels; empty when the reading has no such track.
  static QString Pista(const QString& lectura, int pista);

 private:
  void tomar(const QString& texto);

  QString parcial_;
  QStringList datos_;
  bool finCR_ = false;
};
