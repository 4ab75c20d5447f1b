#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

#include "drivers/vmax/EstadoVMAX.h"

class IRelojMonotono;
class ISerialPort;
class TrazaImpresoraFiscal;

// The link to a VMAX printer: the frame (STX, the command, ETX; no check
// digits, no sequence byte), the exchange of one command with its answer,
// the status read and the wait for a printer state. It runs on the
// printer's worker thread; every wait is on the injected clock and waiter
// and every question goes to the injected prompt.
//
// An answer is read by the position of its bytes, never by searching them:
// the first byte that is not a blank says ACK (accepted), NAK (refused),
// ENQ (busy, not taken) or STX (data follow, closed by ETX and then ACK or
// NAK). A status byte that happens to equal a control byte is data.
//
// With no sequence byte the printer cannot tell a repeated frame from a new
// one; so a command whose answer was lost is never sent again here (a line
// or a payment could be done twice). Only the reads are repeated, by their
// callers. A frame the printer refused unread (NAK with no fault) or did
// not take (busy) is sent again a bounded number of times, then the
// operator is asked.
class EnlaceVMAX {
 public:
  using Preguntador = std::function<int(const QString& texto, int estilo)>;
  using Esperador = std::function<void(int milisegundos)>;

  static constexpr char STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15;
  static constexpr int kPlazoMs = 18000;      // without a byte; each new byte gives as much again
  static constexpr int kPasoLecturaMs = 50;   // longest single wait on the port
  static constexpr int kReenviosNAK = 2;      // frames refused unread, sent again unasked
  static constexpr int kReenviosOcupada = 5;  // busy answers before the operator is asked
  static constexpr int kPausaOcupadaMs = 400;
  static constexpr int kLecturasEstado = 3;
  static constexpr int kPausaEstadoMs = 1500;
  static constexpr int kPausaEsperaEstadoMs = 400;

  enum Opcion : int { kNinguna = 0, kSinEspera = 1, kSinPregunta = 2, kSilencio = 4 };
  enum class Resultado { Aceptado, Rechazado, SinRespuesta, ErrorEnvio, Ocupada };

  // How an answer received so far reads.
  struct Respuesta {
    enum Tipo { Incompleta, Aceptada, Rechazada, Ocupada, Invalida };
    Tipo tipo = Incompleta;
    bool conDatos = false;
    QByteArray datos;  // between STX and the closing ETX
  };
  static Respuesta Analizar(const QByteArray& recibido);
  static QByteArray Trama(const QString& comando);
  // The frame with its control bytes named, for a person to read.
  static QString Legible(const QByteArray& bytes);

  // None of the objects is owned; `traza` may be null.
  EnlaceVMAX(ISerialPort& puerto, IRelojMonotono& reloj, Preguntador preguntar, Esperador esperar, TrazaImpresoraFiscal* traza);

  void EstablecerPuerto(const QString& p) { nombrePuerto_ = p; }
  const QString& Puerto() const { return nombrePuerto_; }
  // "COMn" (n a number) or a device path, at 9600,n,8,1.
  bool AbrirPuerto();
  // Asks Retry / Cancel after each failure, unless `silenciar`.
  bool LoopAbrirPuerto(bool silenciar);
  void CerrarPuerto();

  // One command; true when the printer accepted it (or, with kSinEspera,
  // once it is written). `respuesta` gets the data of the answer (empty
  // without data or on failure).
  bool EnviarComando(const QString& comando, QByteArray* respuesta = nullptr, int opciones = kNinguna);
  Resultado UltimoResultado() const { return resultado_; }

  // The status read; false (and the previous status kept) without a
  // readable answer.
  // `avisar` false: no message box (the waits read it many times).
  bool LeerEstado(bool avisar = true);
  const EstadoVMAX& Estado() const { return estado_; }
  int EstadoImpresora() const { return estado_.estado(); }
  qint32 EstadoEnlace() const { return estadoEnlace_; }
  bool EsperarEstado(int esperado, int intentos, bool segundoPermitido = false, int segundo = 0);
  // The error text from the fault flags, after a refusal.
  void AveriguarError();

  const QString& UltimoError() const { return ultimoError_; }
  void EstablecerUltimoError(const QString& t) { ultimoError_ = t; }

  void AgregarTraza(const QString& texto);
  int Preguntar(const QString& texto, int estilo);
  void Esperar(int ms);

 private:
  Respuesta Recibir(int opciones, QByteArray* recibido);

  ISerialPort& puerto_;
  IRelojMonotono& reloj_;
  Preguntador preguntar_;
  Esperador esperar_;
  TrazaImpresoraFiscal* traza_;

  QString nombrePuerto_ = QStringLiteral("COM1");
  EstadoVMAX estado_;
  qint32 estadoEnlace_ = 0;
  QString ultimoError_;
  Resultado resultado_ = Resultado::Aceptado;
  bool averiguando_ = false;
};
