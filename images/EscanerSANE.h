#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "DispositivoEscaner.h"

// The scanners and cameras of this machine through SANE: the list of
// devices and the acquisition of one picture from one of them, frame by
// frame, straight into a QImage. The layer is started when the first object
// is made and stopped when the last one goes; everything runs on the
// calling thread.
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
  // Stops the acquisition under way (from the progress callback or from a
  // window it lets run): the rest of the frame is read and left out, the
  // device is stopped and the acquisition ends as Cancelado.
  void Cancelar();
  // Why the last acquisition did not end well.
  const QString& UltimoError() const { return error_; }

 private:
  Resultado leerCuadros(void* handle, QImage& imagen, const Progreso& progreso);

  bool iniciado_ = false;
  int version_ = 0;
  QList<DispositivoEscaner> dispositivos_;
  void* abierto_ = nullptr;
  bool cancelado_ = false;
  QString error_;
};
