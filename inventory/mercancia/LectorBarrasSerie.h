#pragma once
#include <QString>

#include <memory>

#include "ColaLecturasBarras.h"
#include "ILectorBarras.h"

class ISerialPort;
class QTimer;

// A barcode reader on a serial line (QSerialPort through ISerialPort): the
// bytes it sends are polled on the window's thread, one byte a character,
// and each line is a reading. The port stays open while the object lives.
class LectorBarrasSerie : public ILectorBarras {
  Q_OBJECT

 public:
  // Opens `puerto` ("COMn" or a device path) with `ajustes` ("9600,n,8,1");
  // the port object is the reader's from now on.
  LectorBarrasSerie(std::unique_ptr<ISerialPort> serie, const QString& puerto, const QString& ajustes,
                    QObject* parent = nullptr);
  ~LectorBarrasSerie() override;

  bool DispositivoActivo() const override;
  bool HabilitarDataEvent() override;

  // Takes what the line has received (the poll's timer calls it).
  void Sondear();

 private:
  std::unique_ptr<ISerialPort> serie_;
  ColaLecturasBarras cola_;
  QTimer* temporizador_ = nullptr;
  bool errorAvisado_ = false;
};
