#pragma once
#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>

class ISerialPort;
class clsAdquisicionColector;

// The collector's line protocol, as the acquisition window speaks it over
// a serial port it keeps open on the user-interface thread:
//
//   program    "READ"                      once the collector holds CTS
//   collector  "ACK"
//   collector  one record per item         (see RegistroColector)
//   program    "ACK" or "NAK"              per record, by its checksum
//   collector  "OVER"                      at the end
//
// Every line ends in a carriage return. Texts to send wait in a queue
// while the collector does not hold CTS and go out, in order, when it
// raises it; RTS is high while each one is written. Closing the port drops
// what waits. The port's notices drive it: arrivals (every complete line
// of them is processed) and changes of CTS, DSR and CD.
class ProtocoloColector {
 public:
  enum class Luz { Verde, Roja, Amarilla };
  static constexpr int kEsperaEscrituraMs = 2000;

  explicit ProtocoloColector(ISerialPort& puerto);
  ~ProtocoloColector();
  ProtocoloColector(const ProtocoloColector&) = delete;
  ProtocoloColector& operator=(const ProtocoloColector&) = delete;

  // The object that receives the items (not owned; null keeps none).
  void SetClase(clsAdquisicionColector* Valor) { clase_ = Valor; }

  // Opens port "COM<numero>" with `ajustes`, RTS low, and starts
  // watching it; then "READ", sent once the collector holds CTS. False
  // when the port did not open: the error box shows the port's reason
  // and nothing is sent.
  bool IniciarAdquisicion(qint32 numero, const QString& ajustes);
  bool AbrirPuerto(qint32 numero, const QString& ajustes);
  // Closing a closed port is harmless; whatever waits to be sent is dropped.
  void CerrarPuerto();
  bool PuertoAbierto() const;
  QString Error() const;

  // Received text: every complete line in it, and in what came before,
  // is processed; the rest waits for more.
  void HandleInput(const QByteArray& InBuff);
  // Sends `texto` now if the collector holds CTS, else queues it.
  void EnviarComando(const QByteArray& texto);

  // The port's notices.
  void AlLlegarDatos();
  void AlCambiarLineas();

  // True once the collector sent "OVER"; back to false at its next "ACK".
  bool DatosListos() const { return datosListos_; }
  // Records that passed the checksum, repetitions included.
  qint32 Registros() const { return registros_; }
  // Texts waiting for CTS.
  qsizetype EnEspera() const { return static_cast<qsizetype>(cola_.size()); }
  bool DispositivoConectado() const;

  // The indicators as the window shows them.
  Luz LuzConexion() const;
  QString TextoConexion() const;
  Luz LuzRecepcion() const;
  QString TextoRecepcion() const;

  // Called wherever the indicators are to be refreshed: once the port
  // opens, around every write, on every change of the lines.
  std::function<void()> alActualizar;
  // Called when "OVER" arrives.
  std::function<void()> alTerminar;

 private:
  void procesarLinea(const QByteArray& linea);
  void vaciarCola();
  void actualizar();

  ISerialPort& puerto_;
  clsAdquisicionColector* clase_ = nullptr;
  bool datosListos_ = false;
  QByteArray buffer_;
  qint32 registros_ = 0;
  int ultimaSecuencia_ = -1;
  std::deque<QByteArray> cola_;
  bool enviando_ = false;
  bool atendiendo_ = false;
  bool llegadaPendiente_ = false;
};
