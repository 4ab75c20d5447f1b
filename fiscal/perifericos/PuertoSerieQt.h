#pragma once
#include <memory>

#include "perifericos/ISerialPort.h"
#include "perifericos/RutaPuertoSerie.h"

class QObject;
class QSerialPort;
class QTimer;

// The serial line on QSerialPort, used through its blocking calls so that
// it works on a worker thread without an event loop. The QSerialPort is
// made when the port opens, on the thread that opens it.
//
// A window on the user-interface thread may ask for notices (Vigilar):
// arrivals come from the port's read notifier, and the modem input lines
// are read every kSondeoLineasMs, since the driver reports no change of
// them; a port that cannot read its lines (a pseudo-terminal) stops being
// polled at the first refusal and reads them low.
class PuertoSerieQt : public ISerialPort {
 public:
  static constexpr int kSondeoLineasMs = 50;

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
  unsigned pinoutSignals() override;
  bool FijarRTS(bool alto) override;
  bool Vigilar(Avisos avisos) override;
  QString Ruta() const override { return ruta_; }
  QString Error() const override { return error_; }

 private:
  // Marks a call on the port, during which the blocking waits may let an
  // arrival through: its notice is posted for after the call.
  class EnLlamada;
  unsigned leerLineas();
  void alLlegar();
  void sondearLineas();

  RutaPuertoSerie::Buscador buscar_;
  std::unique_ptr<QSerialPort> puerto_;
  std::unique_ptr<QTimer> sondeo_;
  // Owns the deferred arrival notices: they go with this object.
  std::unique_ptr<QObject> contexto_;
  Avisos avisos_;
  unsigned lineas_ = 0;
  int llamadas_ = 0;
  bool llegadaDiferida_ = false;
  bool enAviso_ = false;
  QString ruta_;
  QString error_;
};
