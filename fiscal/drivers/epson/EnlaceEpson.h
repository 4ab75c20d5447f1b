#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "drivers/epson/RespuestaEpson.h"

class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;
class TrazaEpson;

// The link to a printer of the Epson fiscal protocol, for the driver object
// on the printer's worker thread: it frames a command, sends it, waits for
// the reply on the injected clock and reads it, and asks the operator
// whether to try again when an exchange fails.
//
// A reply is accepted only with the sequence byte of the frame just sent. The
// printer answers a frame that repeats the last sequence byte with its last
// reply and does not act again; so when a reply is lost or arrives damaged,
// the frame is sent again byte for byte, with the same sequence byte, and a
// line or a Z the printer did take is never done twice. A new sequence byte
// goes only with a new command, or with a command the printer refused by its
// status words (a refused command was not done).
class EnlaceEpson {
 public:
  static constexpr int kPlazoMs = 12000;      // without data, each new byte gives as much again
  static constexpr int kPasoLecturaMs = 50;   // longest single wait on the port
  static constexpr int kReenviosNAK = 3;      // frames the printer could not read, sent again unasked
  static constexpr quint8 kSecuenciaInicial = 31;  // the first frame carries 0x20

  // None of the objects is owned. Without `entorno` no question is asked
  // (a failure is final); without `traza` nothing is traced.
  EnlaceEpson(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno, TrazaEpson* traza);

  // "COMn" or a device path; the line is always 9600,N,8,1.
  void EstablecerPuerto(const QString& puerto) { nombrePuerto_ = puerto; }
  const QString& Puerto() const { return nombrePuerto_; }
  bool AbrirPuerto();
  // Tries AbrirPuerto until it opens; after each failure `avisar` gets the
  // port's name and answers as the port warning box does: vb::Cancel ends
  // the attempts. True when the port opened.
  bool LoopAbrirPuerto(const std::function<int(const QString& puerto)>& avisar);
  // Always false, as the driver's callers expect.
  bool CerrarPuerto();

  // The body the driver objects build: the command's character, then each
  // field after the separator 0xFF (which never reaches the printer).
  static QByteArray ArmarComando(quint8 comando, const QList<QByteArray>& campos);

  // Exactly one exchange; true when the result code is 0.
  bool EjecutarTransaccion(quint8 comando, const QList<QByteArray>& campos);
  // The exchange, sent again unasked after a NAK, then offered for a retry
  // while the printer's state code is 0. True when it ended in success.
  bool EnviarComando(quint8 comando, const QList<QByteArray>& campos);
  bool EnviarComando(const QByteArray& cuerpo);

  // True after a failed EnviarComando whose reply was lost or damaged: the
  // printer may have done the command.
  bool RespuestaPerdida() const { return perdida_; }
  // Sends the last frame again, the same bytes and sequence byte, with the
  // same retry offer. False when nothing was sent yet.
  bool ReintentarUltimoEnvio();

  // The last reply's elements (0: command echoed, 1 and 2: status words).
  QString LeerCampo(int n) const { return respuesta_.Campo(n); }
  const RespuestaEpson& Respuesta() const { return respuesta_; }
  int CodigoResultado() const { return respuesta_.codigo(); }
  quint32 EstadoImpresora() const { return respuesta_.estadoImpresora(); }
  quint32 EstadoFiscal() const { return respuesta_.estadoFiscal(); }

  const QString& UltimoError() const { return ultimoError_; }
  const QString& UltimoEstado() const { return ultimoEstado_; }
  void EstablecerUltimoEstado(const QString& estado) { ultimoEstado_ = estado; }
  // The printer's state code as the driver last read it; not 0 means a
  // failure is returned at once, without a question.
  void EstablecerCodigoEstado(qint32 ue) { codigoEstado_ = ue; }

  quint8 Secuencia() const { return secuencia_; }
  const QByteArray& UltimaTrama() const { return ultimaTrama_; }

  void AgregarTraza(const QString& texto);

  // The frame with its control bytes named, for a person to read.
  static QString TramaLegible(const QByteArray& trama);

 private:
  bool Intercambiar(const QByteArray& trama);
  bool EnviarTrama(QByteArray trama);
  QByteArray Recibir();
  void Analizar();

  ISerialPort& puerto_;
  IRelojMonotono& reloj_;
  IEntornoImpresionFiscal* entorno_;
  TrazaEpson* traza_;

  QString nombrePuerto_ = QStringLiteral("COM1");
  quint8 secuencia_ = kSecuenciaInicial;
  QByteArray ultimaTrama_;
  RespuestaEpson respuesta_;
  QString ultimoError_;
  QString ultimoEstado_;
  qint32 codigoEstado_ = 0;
  bool perdida_ = false;
};
