/*
 * Carries commands to the printer and brings back its replies. EnviarComando takes a new sequence
 * byte, frames the command and hands it to EnviarTrama, which repeats Intercambiar until it
 * succeeds, the operator gives up or no question may be asked. Intercambiar does one round: write,
 * Recibir, parse into respuesta_, then Analizar for the error text. Each round replaces
 * respuesta_, ultimoError_ and ultimaTrama_, so these describe the latest exchange only. The port
 * must be open before anything is sent.
 */
#include "drivers/epson/EnlaceEpson.h"

#include <algorithm>

#include "drivers/IRelojMonotono.h"
#include "drivers/TramaLegible.h"
#include "drivers/epson/AnalisisErrorEpson.h"
#include "drivers/epson/TramaEpson.h"
#include "drivers/epson/TrazaEpson.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
// A field must not contain this byte, since EnviarComando splits the body at each one.
constexpr char kSeparadorCuerpo = '\xFF';

bool EsEspera(char c) { return c == TramaEpson::EsperaPapel || c == TramaEpson::EsperaComando; }
}  // namespace

EnlaceEpson::EnlaceEpson(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno,
                         TrazaEpson* traza)
    : puerto_(puerto), reloj_(reloj), entorno_(entorno), traza_(traza) {}

void EnlaceEpson::AgregarTraza(const QString& texto) {
  if (traza_) traza_->Agregar(texto);
}

bool EnlaceEpson::AbrirPuerto() {
  if (puerto_.Abrir(nombrePuerto_, QStringLiteral("9600,N,8,1"))) return true;
  AgregarTraza(QStringLiteral("No se pudo abrir el puerto ") + nombrePuerto_ + QStringLiteral(": ") + puerto_.Error());
  return false;
}

bool EnlaceEpson::LoopAbrirPuerto(const std::function<int(const QString& puerto)>& avisar) {
  // Without `avisar` there is a single attempt; with it, any answer but Cancel tries again at
  // once.
  while (!AbrirPuerto()) {
    if (!avisar || avisar(nombrePuerto_) == vb::Cancel) return false;
  }
  return true;
}

bool EnlaceEpson::CerrarPuerto() {
  puerto_.Cerrar();
  return false;
}

// An empty field still gets its separator, so the fields after it keep their positions when
// EnviarComando splits the body.
QByteArray EnlaceEpson::ArmarComando(quint8 comando, const QList<QByteArray>& campos) {
  QByteArray cuerpo(1, static_cast<char>(comando));
  for (const QByteArray& c : campos) {
    cuerpo += kSeparadorCuerpo;
    cuerpo += c;
  }
  return cuerpo;
}

QString EnlaceEpson::TramaLegible(const QByteArray& trama) {
  // The leading :: picks the global class; inside this method the bare name means the method
  // itself.
  return ::TramaLegible::Texto(
      trama, {{TramaEpson::STX, "STX"}, {TramaEpson::ETX, "ETX"}, {TramaEpson::FS, "FS"}, {TramaEpson::DEL, "DEL"}});
}

// Neither resends nor asks, and leaves perdida_ as the last EnviarTrama set it.
bool EnlaceEpson::EjecutarTransaccion(quint8 comando, const QList<QByteArray>& campos) {
  secuencia_ = TramaEpson::SiguienteSecuencia(secuencia_);
  return Intercambiar(TramaEpson::Armar(secuencia_, comando, campos));
}

bool EnlaceEpson::EnviarComando(quint8 comando, const QList<QByteArray>& campos) {
  secuencia_ = TramaEpson::SiguienteSecuencia(secuencia_);
  return EnviarTrama(TramaEpson::Armar(secuencia_, comando, campos));
}

bool EnlaceEpson::EnviarComando(const QByteArray& cuerpo) {
  const QList<QByteArray> partes = cuerpo.split(kSeparadorCuerpo);
  // Splitting an empty body still yields one empty part, so first() is valid and the command
  // becomes 0.
  const quint8 comando = partes.first().isEmpty() ? 0 : static_cast<quint8>(partes.first().at(0));
  return EnviarComando(comando, partes.mid(1));
}

bool EnlaceEpson::ReintentarUltimoEnvio() {
  if (ultimaTrama_.isEmpty()) return false;
  AgregarTraza(QStringLiteral("Reintento de la ultima trama enviada"));
  return EnviarTrama(ultimaTrama_);
}

// Takes the frame by value: ReintentarUltimoEnvio passes ultimaTrama_, which Intercambiar assigns,
// and a retry after a refusal changes the sequence byte in this copy.
bool EnlaceEpson::EnviarTrama(QByteArray trama) {
  for (;;) {
    bool ok = Intercambiar(trama);
    // A NAK means the frame was not read, so the same bytes go again. With kReenviosNAK at 3, one
    // round sends up to four times before the operator is asked.
    for (int n = 0; !ok && respuesta_.codigo() == RespuestaEpson::Rechazada && n < kReenviosNAK; ++n)
      ok = Intercambiar(trama);
    const int codigo = respuesta_.codigo();
    // Only in these cases is it unknown whether the printer acted. A NAK or a refusal by status
    // words is a definite answer, so it clears the flag.
    perdida_ = !ok && (codigo == RespuestaEpson::SinRespuesta || codigo == RespuestaEpson::SinSTX ||
                       codigo == RespuestaEpson::Verificacion);
    if (ok) return true;
    if (codigoEstado_ != 0 || !entorno_) return false;
    // Only the frame that failed, never the whole trace.
    const QString texto = QStringLiteral("Error al enviar comando.") + kCRLF + kCRLF + QStringLiteral("Comando: ") +
                          TramaLegible(trama) + kCRLF + kCRLF + ultimoError_;
    if (entorno_->Preguntar(texto, vb::RetryCancel | vb::Exclamation) != vb::Retry) return false;
    if (codigo == RespuestaEpson::ErrorEstado) {
      // The printer read it and refused it: it was not done, and under the
      // same sequence byte it would only repeat its refusal.
      secuencia_ = TramaEpson::SiguienteSecuencia(secuencia_);
      trama = TramaEpson::ConSecuencia(trama, secuencia_);
    }
  }
}

bool EnlaceEpson::Intercambiar(const QByteArray& trama) {
  // Stored before the write, so that a frame whose write fails can also be sent again by
  // ReintentarUltimoEnvio.
  ultimaTrama_ = trama;
  // Byte 0 is the STX and byte 1 the sequence byte that the reply must repeat.
  const quint8 secuencia = static_cast<quint8>(trama.at(1));
  // A late answer to an earlier frame must not be read as this one's.
  puerto_.Descartar();
  QString errorEscritura;
  // 9600 baud moves about a byte a millisecond.
  if (!puerto_.Escribir(trama, 1000 + 2 * static_cast<int>(trama.size()))) {
    // A failed write does not end the exchange: the reply is still awaited and decides the result.
    errorEscritura = QStringLiteral("Error al enviar comando a la impresora: ") + kCRLF + puerto_.Error();
    AgregarTraza(errorEscritura);
  }
  AgregarTraza(QStringLiteral(" >> ") + QString::fromLatin1(trama));

  const QByteArray recibido = Recibir();
  AgregarTraza(QStringLiteral(" << ") + QString::fromLatin1(recibido));
  // Tested before Completa, because a lone NAK has no ETX and would otherwise be reported as a
  // timeout.
  if (recibido.startsWith(TramaEpson::NAK)) {
    AgregarTraza(QStringLiteral("NAK: la impresora no pudo leer la trama"));
    respuesta_ = RespuestaEpson::Fallida(RespuestaEpson::Rechazada);
  } else if (!RespuestaEpson::Completa(recibido)) {
    AgregarTraza(QStringLiteral("GetStatus Timeout: ") + QString::fromLatin1(recibido));
    respuesta_ = RespuestaEpson::Fallida(RespuestaEpson::SinRespuesta);
  } else {
    QStringList lineas;
    respuesta_ = RespuestaEpson::Leer(recibido, secuencia, lineas);
    for (const QString& l : lineas) AgregarTraza(l);
  }
  // Analizar clears ultimoError_, so the write error can only be put in front of the text after
  // this call.
  Analizar();
  if (!errorEscritura.isEmpty())
    ultimoError_ = ultimoError_.isEmpty() ? errorEscritura : errorEscritura + kCRLF + ultimoError_;
  return respuesta_.exitosa();
}

// Works in two stages: wait for the first byte that is not a request for more time, then collect
// until the frame is complete. When the deadline passes it returns what has arrived, perhaps
// nothing, and Intercambiar reports that as no reply.
QByteArray EnlaceEpson::Recibir() {
  auto paso = [this](qint64 plazo) {
    const qint64 resta = plazo - reloj_.AhoraMs();
    // Waits at least 1 ms and at most kPasoLecturaMs: with 500 ms left it waits 50, with 20 left
    // it waits 20.
    return static_cast<int>(std::clamp<qint64>(resta, 1, kPasoLecturaMs));
  };
  qint64 plazo = reloj_.AhoraMs() + kPlazoMs;
  QByteArray buffer;
  while (reloj_.AhoraMs() < plazo) {
    QByteArray trozo = puerto_.Leer(paso(plazo));
    if (trozo.isEmpty()) continue;
    // Requests for more time renew the deadline too, so a printer waiting for paper is not given
    // up while it keeps asking.
    plazo = reloj_.AhoraMs() + kPlazoMs;
    if (EsEspera(trozo.at(0))) {
      AgregarTraza(trozo.at(0) == TramaEpson::EsperaPapel
                       ? QStringLiteral("Tiempo de Espera (Insertar Papel) Solicitado por la Impresora")
                       : QStringLiteral("Tiempo de Espera (Comando) Solicitado por la Impresora"));
      qsizetype n = 0;
      while (n < trozo.size() && EsEspera(trozo.at(n))) ++n;
      // Only the leading run goes; a reply that came in the same chunk is kept as the start of the
      // buffer.
      trozo.remove(0, n);
    }
    if (trozo.isEmpty()) continue;
    buffer = trozo;
    break;
  }
  // Nothing follows a NAK, so waiting for an ETX would just use up the deadline.
  if (buffer.startsWith(TramaEpson::NAK)) return buffer;
  while (!buffer.isEmpty() && !RespuestaEpson::Completa(buffer) && reloj_.AhoraMs() < plazo) {
    // Looked at before the read: the chunk that brings the ETX still renews the deadline, but
    // later ones do not, as only the check digits remain.
    const bool conETX = buffer.contains(TramaEpson::ETX);
    const QByteArray mas = puerto_.Leer(paso(plazo));
    if (mas.isEmpty()) continue;
    buffer += mas;
    if (!conETX) plazo = reloj_.AhoraMs() + kPlazoMs;
  }
  return buffer;
}

void EnlaceEpson::Analizar() {
  ultimoError_.clear();
  // A text set with EstablecerUltimoEstado therefore lasts only until the next exchange.
  ultimoEstado_.clear();
  switch (respuesta_.codigo()) {
    case RespuestaEpson::ErrorEstado:
      ultimoError_ = AnalisisErrorEpson::TextoEstadoFiscal(respuesta_.estadoFiscal());
      break;
    case RespuestaEpson::SinRespuesta:
      ultimoError_ = QStringLiteral("La impresora fiscal no respondió a tiempo");
      break;
    case RespuestaEpson::SinSTX:
    case RespuestaEpson::Verificacion:
      ultimoError_ = QStringLiteral("La respuesta de la impresora fiscal llegó dañada");
      break;
    case RespuestaEpson::Rechazada:
      ultimoError_ = QStringLiteral("La impresora fiscal no pudo leer el comando");
      break;
    default:
      break;
  }
  // A damaged reply can carry an error text too, so this runs for every result code and adds to
  // the text chosen above.
  const QString mensaje = AnalisisErrorEpson::MensajeError(respuesta_.textoError());
  if (mensaje.isEmpty()) return;
  if (ultimoError_.isEmpty())
    ultimoError_ = mensaje;
  else
    ultimoError_ += kCRLF + QStringLiteral("ERROR EXTENDIDO: ") + kCRLF + mensaje;
  AgregarTraza(QStringLiteral("Analisis error comando: "));
  AgregarTraza(QStringLiteral("Cadena Error: ") + QString::fromLatin1(respuesta_.textoError()));
  AgregarTraza(QStringLiteral("Descripcion Error: ") + ultimoError_);
}
