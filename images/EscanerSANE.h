#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

#include "DispositivoEscaner.h"

// The scanners and cameras of this machine through SANE: the list of
// devices and the acquisition of one picture from one of them, frame by
// frame, straight into a QImage. The layer is started when the first object
// is made and stopped when the last one goes. The device is read in a child
// process that hands the frames over a pipe: a backend that hangs (some
// stop their reader threads wherever they are, and can leave the C library
// locked) hangs that child alone, which the program kills, never itself.
class EscanerSANE {
 public:
  enum class Resultado { Correcto, Cancelado, Fallo };
  // Called after every block read: the bytes read so far and those
  // expected (0 while the device does not know how many lines it sends).
  // Returning false cancels the acquisition.
  using Progreso = std::function<bool(qint64 leidos, qint64 esperados)>;

  EscanerSANE();
  ~EscanerSANE();
  EscanerSANE(const EscanerSANE&) = delete;
  EscanerSANE& operator=(const EscanerSANE&) = delete;

  // True when the layer started.
  bool Iniciado() const { return iniciado_; }
  // The layer's version, as major.minor.build.
  QString Version() const;
  // The devices found when the object was made (network ones included).
  const QList<DispositivoEscaner>& Dispositivos() const { return dispositivos_; }

  // One picture from the device named; imagen is left alone unless the
  // result is Correcto.
  Resultado Adquirir(const QString& dispositivo, QImage& imagen, const Progreso& progreso = {});
  // Stops the acquisition under way (from the progress callback, a window it
  // lets run or another thread): the reader is told to read the rest of the
  // frame and leave it out and to stop the device; one that does not end in
  // a few seconds is killed. The acquisition ends as Cancelado.
  void Cancelar();
  // Why the last acquisition did not end well.
  const QString& UltimoError() const { return error_; }

 private:
  Resultado recibirCuadros(int fd, const QString& dispositivo, QImage& imagen, const Progreso& progreso);

  bool iniciado_ = false;
  int version_ = 0;
  QList<DispositivoEscaner> dispositivos_;
  bool abierto_ = false;
  std::atomic<bool> cancelado_{false};
  QString error_;
};
