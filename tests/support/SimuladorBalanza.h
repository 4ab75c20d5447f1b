#pragma once
// A counter scale on a pseudo-terminal: the code under test opens Ruta() as
// its serial port and the scale sends its frames ("S", the weight and its
// unit, "P") when told to: a steady weight in one write, a frame one byte
// at a time with a pause between bytes (a slow line, or a driver that
// hands out one character per read), a weight that is still settling
// (several different frames in a row), or nothing at all.
#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <thread>

#include "PuertoSimulado.h"

class SimuladorBalanza {
 public:
  bool valido() const { return puerto_.valido(); }
  QString Ruta() const { return puerto_.Ruta(); }

  // The frame of a weight text such as "0.750kg".
  static QByteArray Trama(const QByteArray& peso) { return QByteArray("S") + peso + QByteArray("P"); }

  void Estable(const QByteArray& peso) { Enviar(Trama(peso)); }
  void Goteo(const QByteArray& bytes, int pausaMs = 2) {
    for (char c : bytes) {
      Enviar(QByteArray(1, c));
      std::this_thread::sleep_for(std::chrono::milliseconds(pausaMs));
    }
  }
  void Inestable(const QList<QByteArray>& pesos) {
    for (const QByteArray& p : pesos) Enviar(Trama(p));
  }
  // Raw bytes, frames or not.
  void Enviar(const QByteArray& b) {
    enviados_ += b.size();
    puerto_.Enviar(b);
  }
  qint64 BytesEnviados() const { return enviados_; }
  // What the code under test wrote to the scale (a reading never writes).
  QByteArray Recibido() const { return puerto_.Recibido(); }

 private:
  PuertoSimulado puerto_;
  qint64 enviados_ = 0;
};
