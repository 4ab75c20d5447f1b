#pragma once
#include <memory>

#include "perifericos/ISerialPort.h"
#include "perifericos/RutaPuertoSerie.h"

class QSerialPort;

// The serial line on QSerialPort, used through its blocking calls so that
// it works on a worker thread without an event loop. The QSerialPort is
// made when the port opens, on the thread that opens it.
class PuertoSerieQt : public ISerialPort {
 public:
  // `buscar` maps "COMn" names (null: the workstation's registry).
  explicit PuertoSerieQt(RutaPuertoSerie::Buscador buscar = nullptr);
  ~PuertoSerieQt() override;
  PuertoSerieQt(const PuertoSerieQt&) = delete;
  PuertoSerieQt& operator=(const PuertoSerieQt&) = delete;

  bool Abrir(const QString& puerto, const QString& ajustes) override;
  void Cerrar() override;
  bool Abierto() const override;
  bool Escribir(const QByteArray& bytes, int esperaMs) override;
  QByteArray Leer(int esperaMs) override;
  qint64 Pendientes() override;
  void Descartar() override;
  QString Ruta() const override { return ruta_; }
  QString Error() const override { return error_; }

 private:
  RutaPuertoSerie::Buscador buscar_;
  std::unique_ptr<QSerialPort> puerto_;
  QString ruta_;
  QString error_;
};
