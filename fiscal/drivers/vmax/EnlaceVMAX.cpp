/*
 * Sends framed commands to the printer over the serial port and turns the bytes that come back
 * into a result, a status and an error text. EnviarComando writes the frame, Recibir collects
 * bytes and Analizar judges them after each read. A refusal leads to AveriguarError, which goes
 * through LeerEstado back into EnviarComando, with averiguando_ set so that the recursion ends.
 * These calls share estado_, ultimoError_ and resultado_, and the nested status read overwrites
 * them, so the order of the assignments matters. The port has to be open before a command is sent.
 */
#include "drivers/vmax/EnlaceVMAX.h"

#include <algorithm>

#include "drivers/IRelojMonotono.h"
#include "drivers/TramaLegible.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "drivers/vmax/TextoVMAX.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");

qsizetype SaltarBlancos(const QByteArray& b, qsizetype i) {
  while (i < b.size() && b.at(i) == ' ') ++i;
  return i;
}
}  // namespace

EnlaceVMAX::EnlaceVMAX(ISerialPort& puerto, IRelojMonotono& reloj, Preguntador preguntar, Esperador esperar,
                       TrazaImpresoraFiscal* traza)
    : puerto_(puerto), reloj_(reloj), preguntar_(std::move(preguntar)), esperar_(std::move(esperar)), traza_(traza) {}

EnlaceVMAX::Respuesta EnlaceVMAX::Analizar(const QByteArray& b) {
  Respuesta r;
  const qsizetype i = SaltarBlancos(b, 0);
  if (i >= b.size()) return r;
  switch (b.at(i)) {
    case ACK: r.tipo = Respuesta::Aceptada; return r;
    case NAK: r.tipo = Respuesta::Rechazada; return r;
    case ENQ: r.tipo = Respuesta::Ocupada; return r;
    case STX: break;
    default: r.tipo = Respuesta::Invalida; return r;
  }
  // The data end at the ETX that the printer's verdict follows; an ETX
  // followed by anything else is part of the data.
  for (qsizetype j = b.indexOf(ETX, i + 1); j >= 0; j = b.indexOf(ETX, j + 1)) {
    // For STX 'A' ETX 'B' ETX ACK, the first ETX is followed by 'B', so the search goes on and the
    // data are 'A' ETX 'B'.
    const qsizetype k = SaltarBlancos(b, j + 1);
    if (k >= b.size()) return r;  // the verdict is still on its way
    if (b.at(k) == ACK || b.at(k) == NAK) {
      r.tipo = b.at(k) == ACK ? Respuesta::Aceptada : Respuesta::Rechazada;
      r.conDatos = true;
      r.datos = b.mid(i + 1, j - i - 1);
      return r;
    }
  }
  // No ETX with a verdict so far: the type is still Incompleta, which makes Recibir keep reading.
  return r;
}

QByteArray EnlaceVMAX::Trama(const QString& comando) {
  QByteArray t;
  t += STX;
  t += TextoVMAX::Bytes(comando);
  t += ETX;
  return t;
}

QString EnlaceVMAX::Legible(const QByteArray& bytes) {
  return ::TramaLegible::Texto(bytes, {{STX, "STX"}, {ETX, "ETX"}, {ENQ, "ENQ"}, {ACK, "ACK"}, {NAK, "NAK"}},
                               [](char c) { return TextoVMAX::DesdeBytes(QByteArray(1, c)); });
}

void EnlaceVMAX::AgregarTraza(const QString& texto) {
  if (traza_) traza_->Agregar(texto);
}

int EnlaceVMAX::Preguntar(const QString& texto, int estilo) {
  // Without a prompt nobody is asked and respuestaSegura supplies the answer.
  return preguntar_ ? preguntar_(texto, estilo) : ServicioMensajes::respuestaSegura(estilo);
}

void EnlaceVMAX::Esperar(int ms) {
  if (esperar_) esperar_(ms);
}

bool EnlaceVMAX::AbrirPuerto() {
  const QString p = nombrePuerto_.trimmed();
  // Only names that start with COM are checked for a number: "COM0" and "COMx" fail before the
  // port is touched, while a device path goes to Abrir trimmed but otherwise as it is.
  if (p.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive)) {
    bool ok = false;
    const int n = p.mid(3).toInt(&ok);
    if (!ok || n < 1) {
      ultimoError_ = QStringLiteral("Puerto no válido: ") + nombrePuerto_;
      AgregarTraza(ultimoError_);
      return false;
    }
  }
  if (puerto_.Abrir(p, QStringLiteral("9600,n,8,1"))) return true;
  ultimoError_ = QStringLiteral("No se pudo abrir el puerto ") + nombrePuerto_ + QStringLiteral(": ") + puerto_.Error();
  AgregarTraza(ultimoError_);
  return false;
}

bool EnlaceVMAX::LoopAbrirPuerto(bool silenciar) {
  while (!AbrirPuerto()) {
    if (silenciar) return false;
    if (Preguntar(QStringLiteral("El puerto de esta impresora fiscal esta ocupado."),
                  vb::RetryCancel | vb::Exclamation) != vb::Retry)
      return false;
  }
  return true;
}

void EnlaceVMAX::CerrarPuerto() { puerto_.Cerrar(); }

bool EnlaceVMAX::EnviarComando(const QString& comando, QByteArray* respuesta, int opciones) {
  if (respuesta) respuesta->clear();
  const QByteArray trama = Trama(comando);
  // Refusals and busy answers are counted apart, over all the resends of this one call; each
  // continue below sends the same frame again.
  int nak = 0;
  int ocupada = 0;
  for (;;) {
    // A late answer to an earlier frame must not be read as this one's.
    puerto_.Descartar();
    // 9600 baud moves about a byte a millisecond.
    if (!puerto_.Escribir(trama, 1000 + 2 * static_cast<int>(trama.size()))) {
      ultimoError_ = QStringLiteral("Error al enviar comando a la impresora: ") + kCRLF + puerto_.Error();
      AgregarTraza(ultimoError_);
      if (!(opciones & kSinPregunta)) Preguntar(ultimoError_, vb::OKOnly | vb::Exclamation);
      resultado_ = Resultado::ErrorEnvio;
      return false;
    }
    if (!(opciones & kSilencio)) AgregarTraza(QStringLiteral(" >> ") + Legible(trama));
    // No answer is read, so Aceptado means only that the frame was written. If an answer is
    // waiting when the next command starts, Descartar drops it.
    if (opciones & kSinEspera) {
      resultado_ = Resultado::Aceptado;
      return true;
    }
    QByteArray recibido;
    const Respuesta r = Recibir(opciones, &recibido);
    switch (r.tipo) {
      case Respuesta::Aceptada:
        if (r.conDatos || !(opciones & kSilencio)) AgregarTraza(QStringLiteral(" << ") + Legible(recibido));
        if (respuesta) *respuesta = r.datos;
        resultado_ = Resultado::Aceptado;
        return true;
      case Respuesta::Rechazada:
        AgregarTraza(QStringLiteral(" << ") + Legible(recibido));
        // The refused command is the status read made for an earlier refusal; looking for its
        // cause in turn would recurse without end.
        if (averiguando_) {
          resultado_ = Resultado::Rechazado;
          return false;
        }
        // AveriguarError leaves ultimoError_ empty when no fault flag is set, and that emptiness
        // decides the resend. With kReenviosNAK at 2, the third such NAK ends the call.
        AveriguarError();
        // No fault flag: the printer could not read the frame, and did not
        // act on it.
        if (ultimoError_.isEmpty() && nak++ < kReenviosNAK) {
          AgregarTraza(QStringLiteral("NAK sin error de impresora: se reenvía la trama"));
          continue;
        }
        if (ultimoError_.isEmpty())
          ultimoError_ =
              QStringLiteral("La impresora fiscal rechazó el comando: ") + Legible(TextoVMAX::Bytes(comando));
        // Set after AveriguarError, because the status read inside it stores its own resultado_.
        resultado_ = Resultado::Rechazado;
        return false;
      case Respuesta::Ocupada:
        AgregarTraza(QStringLiteral(" << ") + Legible(recibido) + QStringLiteral(" (impresora ocupada)"));
        Esperar(kPausaOcupadaMs);
        // The first four busy answers resend after the pause. The fifth reaches the question, and
        // Retry starts the count again from zero.
        if (++ocupada < kReenviosOcupada) continue;
        if (!averiguando_ && !(opciones & kSinPregunta) &&
            Preguntar(QStringLiteral("La impresora fiscal sigue ocupada.") + kCRLF + kCRLF +
                          QStringLiteral("Comando: ") + Legible(trama) + kCRLF + kCRLF +
                          QStringLiteral("¿Desea reintentar?"),
                      vb::RetryCancel | vb::Exclamation) == vb::Retry) {
          ocupada = 0;
          continue;
        }
        ultimoError_ = QStringLiteral("La impresora fiscal está ocupada y no tomó el comando");
        resultado_ = Resultado::Ocupada;
        return false;
      case Respuesta::Incompleta:
      case Respuesta::Invalida:
        // A silent printer, an answer cut short and an unknown first byte all end here, without a
        // resend.
        AgregarTraza(QStringLiteral("Timeout: ") + Legible(recibido));
        ultimoError_ =
            QStringLiteral("La impresora fiscal no respondió al comando: ") + Legible(TextoVMAX::Bytes(comando));
        resultado_ = Resultado::SinRespuesta;
        return false;
    }
  }
}

// Gathers bytes until Analizar gives anything but Incompleta. They go into the caller's buffer, so
// that a partial answer can still be traced after a timeout.
EnlaceVMAX::Respuesta EnlaceVMAX::Recibir(int opciones, QByteArray* recibido) {
  auto paso = [this](qint64 plazo) {
    // With 18 s left a read waits 50 ms, with 30 ms left it waits 30. The lower bound of 1 covers
    // a clock that passes the deadline between the loop's check and this subtraction.
    return static_cast<int>(std::clamp<qint64>(plazo - reloj_.AhoraMs(), 1, kPasoLecturaMs));
  };
  QByteArray& buffer = *recibido;
  qint64 plazo = reloj_.AhoraMs() + kPlazoMs;
  for (;;) {
    while (reloj_.AhoraMs() < plazo) {
      const QByteArray trozo = puerto_.Leer(paso(plazo));
      if (trozo.isEmpty()) continue;
      buffer += trozo;
      plazo = reloj_.AhoraMs() + kPlazoMs;
      const Respuesta r = Analizar(buffer);
      if (r.tipo != Respuesta::Incompleta) return r;
    }
    // The operator is asked only when not a single byte came; a partial answer ends the wait at
    // once.
    if (!buffer.isEmpty() || (opciones & kSinPregunta)) break;
    if (Preguntar(QStringLiteral("Aún se está esperando respuesta de la impresora, ¿Desea seguir esperando?"),
                  vb::YesNo | vb::Exclamation) != vb::Yes)
      break;
    plazo = reloj_.AhoraMs() + kPlazoMs;
  }
  return Respuesta{};
}

bool EnlaceVMAX::LeerEstado(bool avisar) {
  QByteArray r;
  for (int i = 0; i < kLecturasEstado; ++i) {
    if (i > 0) Esperar(kPausaEstadoMs);
    // The return value is not needed: r is cleared on every call and filled only by an accepted
    // answer with data.
    EnviarComando(QStringLiteral("_"), &r, kSinPregunta);
    if (!r.isEmpty()) break;
  }
  const std::optional<EstadoVMAX> e = EstadoVMAX::Leer(r);
  if (!e) {
    const QString t = QStringLiteral("Error al intentar obtener estado de impresora. Verifique si está encendida.");
    AgregarTraza(t);
    if (avisar && !averiguando_) Preguntar(t, vb::OKOnly | vb::Exclamation);
    ultimoError_ = t;
    estadoEnlace_ = 3;
    return false;
  }
  estado_ = *e;
  AgregarTraza(QStringLiteral("Estado Obtenido: ") + EstadoVMAX::TextoEstado(estado_.estado()) + kCRLF +
               estado_.Bloque());
  estadoEnlace_ = 0;
  // A good read erases the last error text, so a caller that still needs it has to copy it first.
  ultimoError_.clear();
  return true;
}

// Each attempt pauses and then reads, and a failed read uses up an attempt. With a silent printer
// one attempt takes about 57 s: three timeouts of 18 s and two pauses of 1.5 s.
bool EnlaceVMAX::EsperarEstado(int esperado, int intentos, bool segundoPermitido, int segundo) {
  for (int i = 1; i <= intentos; ++i) {
    AgregarTraza(QStringLiteral("Esperar estado (") + QString::number(i) + QStringLiteral("): ") +
                 EstadoVMAX::TextoEstado(esperado));
    Esperar(kPausaEsperaEstadoMs);
    if (!LeerEstado(false)) continue;
    if (estado_.estado() == esperado) {
      AgregarTraza(QStringLiteral("Esperar estado OK"));
      return true;
    }
    if (segundoPermitido && estado_.estado() == segundo) {
      AgregarTraza(QStringLiteral("Esperar SEGUNDO estado OK"));
      return true;
    }
  }
  AgregarTraza(QStringLiteral("Esperar estado ERROR"));
  return false;
}

void EnlaceVMAX::AveriguarError() {
  // While this is set, the nested status read neither looks for the cause of its own refusal nor
  // shows its message box.
  averiguando_ = true;
  LeerEstado();
  averiguando_ = false;
  const QString t = estado_.TextoError();
  AgregarTraza(QStringLiteral("Error de Impresora") + kCRLF + t);
  // Assigned last, because LeerEstado clears or replaces ultimoError_.
  ultimoError_ = t;
}
