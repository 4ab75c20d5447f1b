#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "drivers/bmc/EstadoBMC.h"

class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;
class TrazaBMC;

// How one command reaches a BMC / The Factory HKA printer and how its answer
// comes back, on the line "9600,e,8,1". The answer is read by position: its
// first byte is an ACK (done), a NAK (not read: sent again), an ENQ (the
// printer has something to say: its status frame follows) or the STX of a
// frame; a status frame is exactly STX, S1, S2, ETX and the check byte,
// whatever values S1 and S2 have.
//
// These printers carry no sequence byte, so a repeated frame is a second
// command. A read whose answer was lost is asked again; any other command
// whose answer was lost is not: RespuestaPerdida() tells the driver, which
// gives the document up (the printer may have printed the line).
//
// Every wait runs on the injected clock and is bounded; past the wait unit
// the operator is asked whether to keep waiting, and a printer that keeps
// saying it is busy is retried a bounded number of times before the
// operator is asked whether to go on.
class EnlaceBMC {
 public:
  static constexpr int kUnidadEsperaMs = 18000;  // times FactorTimeout
  static constexpr int kPasoLecturaMs = 50;      // longest single wait on the port
  static constexpr int kReenviosNAK = 3;         // frames the printer could not read, sent again unasked
  static constexpr int kRelecturas = 2;          // reads whose answer was lost, asked again unasked
  static constexpr int kIntentosOcupada = 10;    // busy answers before the operator is asked
  static constexpr int kPausaOcupadaMs = 300;
  static constexpr int kConsultasEstado = 3;
  static constexpr int kPausaConsultaMs = 1500;

  struct Opciones {
    bool sinTrama = false;      // the bare bytes, no frame
    bool sinRespuesta = false;  // done once written
    bool sinPregunta = false;   // no question when the printer keeps silent
    bool sinACK = false;        // no ACK after a framed answer
    bool silencioso = false;    // nothing traced for the bytes sent
    bool lectura = false;       // asks without changing anything: may be asked again
  };

  // None of the objects is owned. Without `entorno` questions go to the
  // prompt service on the window thread (unattended: the safe answer);
  // without `traza` nothing is traced.
  EnlaceBMC(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno, TrazaBMC* traza);

  static QString AjustesLinea() { return QStringLiteral("9600,e,8,1"); }
  void EstablecerPuerto(const QString& puerto) { nombrePuerto_ = puerto; }
  const QString& Puerto() const { return nombrePuerto_; }
  bool AbrirPuerto();
  void CerrarPuerto();
  ISerialPort& PuertoSerie() { return puerto_; }

  void FactorTimeout(qint32 f) { factorTimeout_ = f < 1 ? 1 : f; }
  qint32 FactorTimeout() const { return factorTimeout_; }
  // Setting FORZARNOACK: no answer is ever acknowledged.
  void NuncaACK(bool v) { nuncaACK_ = v; }
  // Waits between attempts; the operator's environment waits when there is
  // one. Tests hand in their own.
  void EstablecerEspera(std::function<void(int)> esperar) { esperar_ = std::move(esperar); }

  // The command with the busy repetition; `respuesta` gets the answer's body.
  bool EnviarComando(const QByteArray& comando, QByteArray* respuesta, const Opciones& o);
  bool EnviarComando(const QByteArray& comando, QByteArray* respuesta = nullptr) {
    return EnviarComando(comando, respuesta, Opciones());
  }
  // One attempt (NAK and lost reads resent inside it).
  bool EnviarComandoDirecto(const QByteArray& comando, QByteArray* respuesta, const Opciones& o);
  // Reads S1 and S2 from `estado` or, when it holds fewer than two bytes,
  // asks the printer. False when no status could be had (level 3).
  bool LeerEstado(const QByteArray& estado = {}, bool mostrarMensaje = true);

  const EstadoBMC& Estado() const { return estado_; }
  int NivelError() const { return nivel_; }
  const QString& UltimoError() const { return ultimoError_; }
  // True after a failed command that changes something and whose answer
  // was lost or cut: the printer may have done it.
  bool RespuestaPerdida() const { return perdida_; }

  void Traza(const QString& texto);
  void Esperar(int ms);
  int Preguntar(const QString& texto, int estilo);
  static QString Legible(const QByteArray& bytes);

 private:
  enum class Fin { Aceptada, Contestada, Rechazada, SinRespuesta, FallaEnvio };
  Fin Intercambiar(const QByteArray& bytes, const Opciones& o, QByteArray* cuerpo, bool* anunciado);
  bool Escribir(const QByteArray& bytes, bool silencioso);

  ISerialPort& puerto_;
  IRelojMonotono& reloj_;
  IEntornoImpresionFiscal* entorno_;
  TrazaBMC* traza_;
  std::function<void(int)> esperar_;

  QString nombrePuerto_ = QStringLiteral("COM1");
  qint32 factorTimeout_ = 1;
  bool nuncaACK_ = false;
  EstadoBMC estado_;
  int nivel_ = 0;
  QString ultimoError_;
  bool perdida_ = false;
};
