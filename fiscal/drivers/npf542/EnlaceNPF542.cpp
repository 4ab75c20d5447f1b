/*
 * Carries commands to the printer over a serial port and decides what a failed answer means.
 * EnviarConReintento is the full path: it empties the port, Intercambiar builds and writes the
 * frame, and Recibir gathers bytes until ACK, NAK or the deadline. The Resultado that comes back
 * selects success, resend, question or failure. Each exchange renews ultimaTrama_ and
 * ultimoError_, so the operator reads about the last frame alone. The port has to be opened
 * beforehand, since sending does not open it.
 */
#include "drivers/npf542/EnlaceNPF542.h"

#include <algorithm>

#include "drivers/IRelojMonotono.h"
#include "drivers/TramaLegible.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");

// Only ACK, NAK and the blanks at both ends go; an STX or ETX in the reply would stay.
QByteArray SinControl(QByteArray r) {
  r.replace(EnlaceNPF542::ACK, QByteArray());
  r.replace(EnlaceNPF542::NAK, QByteArray());
  return r.trimmed();
}
}  // namespace

EnlaceNPF542::EnlaceNPF542(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno,
                           TrazaImpresoraFiscal* traza)
    : puerto_(puerto), reloj_(reloj), entorno_(entorno), traza_(traza) {}

void EnlaceNPF542::AgregarTraza(const QString& texto) {
  if (traza_) traza_->Agregar(texto);
}

// COM names are rebuilt from their number, so "com 03" opens COM3, while "COM0" and "COMx" fail
// without touching the port. Other names of four characters or more are passed on unchanged.
bool EnlaceNPF542::AbrirPuerto() {
  QString ruta = nombrePuerto_;
  bool valido = nombrePuerto_.size() >= 4;
  if (valido && nombrePuerto_.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
    const int numero = nombrePuerto_.mid(3).trimmed().toInt(&valido);
    valido = valido && numero > 0;
    ruta = QStringLiteral("COM") + QString::number(numero);
  }
  if (valido && puerto_.Abrir(ruta, QStringLiteral("9600,n,8,1"))) return true;
  ultimoError_ = QStringLiteral("No se pudo abrir el puerto ") + nombrePuerto_ +
                 (valido ? QStringLiteral(": ") + puerto_.Error() : QString());
  AgregarTraza(ultimoError_);
  return false;
}

// Without avisar there is a single attempt. Any answer but vb::Cancel tries again.
bool EnlaceNPF542::LoopAbrirPuerto(const std::function<int()>& avisar) {
  while (!AbrirPuerto()) {
    if (!avisar || avisar() == vb::Cancel) return false;
  }
  return true;
}

bool EnlaceNPF542::CerrarPuerto() {
  puerto_.Cerrar();
  return false;
}

bool EnlaceNPF542::Abierto() const { return puerto_.Abierto(); }

void EnlaceNPF542::Descartar() { puerto_.Descartar(); }

// Nothing separates the fields, so each must arrive already padded to its width: "A" and "01"
// travel as A01 between STX and ETX.
QByteArray EnlaceNPF542::ArmarTrama(const QList<QByteArray>& campos) {
  QByteArray t(1, STX);
  for (const QByteArray& c : campos) t += c;
  t += ETX;
  return t;
}

QString EnlaceNPF542::TramaLegible(const QByteArray& trama) {
  return ::TramaLegible::Texto(trama, {{STX, "STX"}, {ETX, "ETX"}, {ACK, "ACK"}, {NAK, "NAK"}});
}

EnlaceNPF542::Resultado EnlaceNPF542::Intercambiar(const QList<QByteArray>& campos, bool esperarRespuesta,
                                                   QByteArray* respuesta) {
  const QByteArray trama = ArmarTrama(campos);
  // Kept before the write, so that the question in EnviarConReintento can show the frame even if
  // it did not leave.
  ultimaTrama_ = trama;
  if (respuesta) respuesta->clear();
  ultimoError_.clear();
  // 9600 baud moves about a byte a millisecond.
  if (!puerto_.Escribir(trama, 1000 + 2 * static_cast<int>(trama.size()))) {
    ultimoError_ = QStringLiteral("Error al enviar comando a la impresora: ") + kCRLF + puerto_.Error();
    AgregarTraza(ultimoError_);
    return Resultado::ErrorEnvio;
  }
  AgregarTraza(QStringLiteral("Comando Enviado: ") + QString::fromLatin1(trama));
  // Here Aceptado means only that the frame was written, not that the printer took it.
  if (!esperarRespuesta) return Resultado::Aceptado;

  QByteArray recibido;
  const Resultado r = Recibir(recibido);
  switch (r) {
    case Resultado::Aceptado:
      AgregarTraza(QStringLiteral("Respuesta: ") + QString::fromLatin1(recibido));
      if (respuesta) *respuesta = SinControl(recibido);
      break;
    case Resultado::Rechazado:
      AgregarTraza(QStringLiteral("Respuesta: ") + QString::fromLatin1(recibido));
      ultimoError_ = QStringLiteral("La impresora fiscal no pudo leer el comando (NAK)");
      break;
    default:
      AgregarTraza(QStringLiteral("Sin respuesta: ") + QString::fromLatin1(recibido));
      ultimoError_ = QStringLiteral("La impresora fiscal no respondió a tiempo");
      break;
  }
  return r;
}

// The deadline moves with each piece received. A silent printer is given 18 s, and as much again
// after each Yes: with five questions, six waits or 108 s, plus the operator's time.
EnlaceNPF542::Resultado EnlaceNPF542::Recibir(QByteArray& recibido) {
  auto paso = [this](qint64 plazo) {
    // Waits at most 50 ms, less near the deadline: with 20 ms left it waits 20. The floor of 1
    // keeps the wait positive once the deadline has passed.
    return static_cast<int>(std::clamp<qint64>(plazo - reloj_.AhoraMs(), 1, kPasoLecturaMs));
  };
  qint64 plazo = reloj_.AhoraMs() + kPlazoMs;
  int preguntas = 0;
  for (;;) {
    const QByteArray trozo = puerto_.Leer(paso(plazo));
    if (!trozo.isEmpty()) {
      recibido += trozo;
      plazo = reloj_.AhoraMs() + kPlazoMs;
      // ACK wins when both came.
      if (recibido.contains(ACK)) return Resultado::Aceptado;
      if (recibido.contains(NAK)) return Resultado::Rechazado;
      continue;
    }
    if (reloj_.AhoraMs() < plazo) continue;
    // Bytes that stopped short of ACK or NAK: the answer was cut.
    if (!recibido.isEmpty()) return Resultado::SinRespuesta;
    // Waiting longer resends nothing; it is asked a bounded number of times.
    if (!entorno_ || preguntas >= kPreguntasEspera) return Resultado::SinRespuesta;
    ++preguntas;
    if (entorno_->Preguntar(
            QStringLiteral("Aún se está esperando respuesta de la impresora, ¿Desea seguir esperando?"),
            vb::YesNo | vb::Exclamation) != vb::Yes)
      return Resultado::SinRespuesta;
    plazo = reloj_.AhoraMs() + kPlazoMs;
  }
}

bool EnlaceNPF542::EnviarConReintento(const QList<QByteArray>& campos, bool esLectura, QByteArray* respuesta) {
  perdida_ = false;
  // A late answer to an earlier frame must not be read as this one's.
  puerto_.Descartar();
  int reenvios = 0;
  for (;;) {
    const Resultado r = Intercambiar(campos, true, respuesta);
    if (r == Resultado::Aceptado) return true;
    // A refused frame is sent four times in all, the first and three resends, before the operator
    // is asked. A write error goes straight to the question.
    if (r == Resultado::Rechazado && reenvios < kReenviosNAK) {
      ++reenvios;
      continue;
    }
    if (r == Resultado::SinRespuesta && !esLectura) {
      // Sent again, the printer would do it a second time.
      perdida_ = true;
      ultimoError_ += kCRLF + QStringLiteral("El comando no se reenvía: la impresora pudo haberlo ejecutado.");
      AgregarTraza(QStringLiteral("Respuesta perdida; el comando no se reenvía"));
      return false;
    }
    if (!entorno_) return false;
    // Only the frame that failed, never the whole trace.
    const QString texto = QStringLiteral("Error al enviar comando.") + kCRLF + kCRLF + QStringLiteral("Comando: ") +
                          TramaLegible(ultimaTrama_) + kCRLF + kCRLF + ultimoError_;
    if (entorno_->Preguntar(texto, vb::RetryCancel | vb::Exclamation) != vb::Retry) return false;
    // Retry grants a new round of unasked resends, and the port is emptied again because a read
    // whose answer was late may have left bytes there.
    reenvios = 0;
    puerto_.Descartar();
  }
}
