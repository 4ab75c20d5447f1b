#pragma once
#include <QByteArray>

#include "perifericos/ISerialPort.h"

// A serial line whose printer answers with the fuzzer's bytes: every write
// is taken, and each read hands out the next piece of the bytes (its length
// set by the first byte, 1 to 16) until they run out; then the line keeps
// silent.
class PuertoFuzz : public ISerialPort {
 public:
  explicit PuertoFuzz(QByteArray bytes);

  bool Abrir(const QString&, const QString&) override { return abierto_ = true; }
  void Cerrar() override { abierto_ = false; }
  bool Abierto() const override { return abierto_; }
  bool Escribir(const QByteArray& bytes, int) override;
  QByteArray Leer(int) override;
  qint64 Pendientes() override { return resto_.size() - pos_; }
  void Descartar() override {}
  QString Ruta() const override { return QStringLiteral("/dev/fuzz"); }
  QString Error() const override { return {}; }

  qsizetype Escritos() const { return escritos_; }

 private:
  QByteArray resto_;
  qsizetype pos_ = 0;
  int trozo_ = 1;
  bool abierto_ = false;
  qsizetype escritos_ = 0;
};
