#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;
class TrazaImpresoraFiscal;

// The link to a printer of the NPF542 family, on the printer's worker
// thread: a frame is STX, the command's fixed-width fields and ETX, with no
// sequence byte and no check digits; the printer answers with its text, if
// any, and ACK when it took the command or NAK when it could not.
//
// Without a sequence byte the printer cannot tell a repeated frame from a
// new one, so a frame whose answer never came (it may have been done) is
// sent again only when it merely reads; any other such frame fails, and the
// driver cancels the document rather than risk a line or a payment done
// twice. A NAK means nothing was done: the frame goes again unasked a few
// times, then the operator is offered Retry / Cancel with that frame alone.
class EnlaceNPF542 {
 public:
  static constexpr int kPlazoMs = 18000;     // for the first byte; each new byte gives as much again
  static constexpr int kPasoLecturaMs = 50;  // longest single wait on the port
  static constexpr int kReenviosNAK = 3;     // refused frames sent again unasked
  static constexpr int kPreguntasEspera = 5; // "keep waiting?" asked at most this often per frame

  static constexpr char STX = 0x02;
  static constexpr char ETX = 0x03;
  static constexpr char ACK = 0x06;
  static constexpr char NAK = 0x15;

  enum class Resultado {
    Aceptado,      // ACK
    Rechazado,     // NAK: not done
    SinRespuesta,  // no ACK nor NAK in time: maybe done
    ErrorEnvio,    // the frame did not leave: not done
  };

  // None of the objects is owned. Without `entorno` no question is asked
  // (every failure is final); without `traza` nothing is traced.
  EnlaceNPF542(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno, TrazaImpresoraFiscal* traza);

  void EstablecerPuerto(const QString& puerto) { nombrePuerto_ = puerto; }
  const QString& Puerto() const { return nombrePuerto_; }
  // "COMn" (n from the fourth character on) or a device path; a shorter
  // name opens nothing.
  bool AbrirPuerto();
  // Tries AbrirPuerto until it opens; after each failure `avisar` answers
  // as the port warning does (vb::Cancel ends the attempts).
  bool LoopAbrirPuerto(const std::function<int()>& avisar);
  bool CerrarPuerto();
  bool Abierto() const;
  // Drops what the printer sent and nobody read (a late answer).
  void Descartar();

  // STX, the fields one after the other, ETX.
  static QByteArray ArmarTrama(const QList<QByteArray>& campos);
  // The frame with its control bytes named, for a person to read.
  static QString TramaLegible(const QByteArray& trama);

  // One exchange; with `esperarRespuesta` false it ends once the frame is
  // written. The reply is the received text without ACK / NAK, trimmed.
  Resultado Intercambiar(const QList<QByteArray>& campos, bool esperarRespuesta, QByteArray* respuesta = nullptr);
  // The exchange as the commands use it (see the class comment): true when
  // the printer acknowledged. `esLectura` marks a frame that only reads and
  // may be sent again after a lost answer.
  bool EnviarConReintento(const QList<QByteArray>& campos, bool esLectura, QByteArray* respuesta = nullptr);

  // After a failed EnviarConReintento: the answer of a frame that does
  // something was lost, and the printer may have done it.
  bool RespuestaPerdida() const { return perdida_; }
  const QString& UltimoError() const { return ultimoError_; }
  void EstablecerUltimoError(const QString& e) { ultimoError_ = e; }
  const QByteArray& UltimaTrama() const { return ultimaTrama_; }

  void AgregarTraza(const QString& texto);

 private:
  Resultado Recibir(QByteArray& recibido);

  ISerialPort& puerto_;
  IRelojMonotono& reloj_;
  IEntornoImpresionFiscal* entorno_;
  TrazaImpresoraFiscal* traza_;

  QString nombrePuerto_ = QStringLiteral("COM1");
  QByteArray ultimaTrama_;
  QString ultimoError_;
  bool perdida_ = false;
};
