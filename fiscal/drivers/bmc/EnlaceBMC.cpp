/*
 * Sends commands to the printer and turns whatever comes back into success, refusal, silence or a
 * status level. EnviarComando repeats a command while the printer reports itself busy; each
 * attempt is one EnviarComandoDirecto, which resends after a NAK or a lost read and runs
 * Intercambiar for every single exchange. When the printer announces a status, LeerEstado decodes
 * it and sets the level that decides the result. The level, the last error and the lost-answer
 * flag are shared members, so callers must read them before sending the next command.
 */
#include "drivers/bmc/EnlaceBMC.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include "drivers/IRelojMonotono.h"
#include "drivers/TramaLegible.h"
#include "drivers/bmc/TramaBMC.h"
#include "drivers/bmc/TrazaBMC.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"
#include "seguridad/Seguridad.h"

namespace {
constexpr qsizetype kLargoTramaEstado = 5;  // STX S1 S2 ETX LRC
}  // namespace

EnlaceBMC::EnlaceBMC(ISerialPort& puerto, IRelojMonotono& reloj, IEntornoImpresionFiscal* entorno, TrazaBMC* traza)
    : puerto_(puerto), reloj_(reloj), entorno_(entorno), traza_(traza) {}

void EnlaceBMC::Traza(const QString& texto) {
  if (traza_) traza_->Agregar(texto);
}

void EnlaceBMC::Esperar(int ms) {
  // An injected wait wins over the environment's; the thread itself sleeps only when there is
  // neither.
  if (esperar_)
    esperar_(ms);
  else if (entorno_)
    entorno_->Esperar(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}

int EnlaceBMC::Preguntar(const QString& texto, int estilo) {
  if (entorno_) return entorno_->Preguntar(texto, estilo);
  // Batch and the queue server: the safe answer, nobody is there to ask.
  if (ServicioMensajes::desatendido()) return ServicioMensajes::respuestaSegura(estilo);
  const QString titulo = Seguridad::NombreProducto();
  QCoreApplication* app = QCoreApplication::instance();
  // Already on the window thread the box is opened directly: a blocking queued call to one's own
  // thread would never return.
  if (!app || QThread::currentThread() == app->thread()) return ServicioMensajes::MsgBox(texto, estilo, titulo);
  // The driver runs on the printer's worker thread; the question is asked
  // on the window thread, which keeps serving events while a job runs.
  int r = ServicioMensajes::respuestaSegura(estilo);
  // The call blocks until the box is answered, which keeps the captured references valid and r
  // filled in before it is returned. If the call cannot be made, r still holds the safe answer.
  QMetaObject::invokeMethod(
      app, [&] { r = ServicioMensajes::MsgBox(texto, estilo, titulo); }, Qt::BlockingQueuedConnection);
  return r;
}

QString EnlaceBMC::Legible(const QByteArray& bytes) {
  return ::TramaLegible::Texto(bytes, {{TramaBMC::STX, "STX"},
                                       {TramaBMC::ETX, "ETX"},
                                       {TramaBMC::ENQ, "ENQ"},
                                       {TramaBMC::ACK, "ACK"},
                                       {TramaBMC::NAK, "NAK"}});
}

bool EnlaceBMC::AbrirPuerto() {
  if (puerto_.Abrir(nombrePuerto_, AjustesLinea())) return true;
  Traza(QStringLiteral("Error crítico al abrir el puerto ") + nombrePuerto_ + QStringLiteral("(") + AjustesLinea() +
        QStringLiteral("): ") + puerto_.Error());
  return false;
}

void EnlaceBMC::CerrarPuerto() { puerto_.Cerrar(); }

bool EnlaceBMC::Escribir(const QByteArray& bytes, bool silencioso) {
  // 8E1 at 9600 baud: a little over a millisecond a byte.
  const bool ok = puerto_.Escribir(bytes, 1000 + 2 * static_cast<int>(bytes.size()));
  if (!silencioso) Traza(QStringLiteral(" >> ") + Legible(bytes));
  // A failed write is traced and shown even when silencioso is set; that option hides only the
  // bytes sent.
  if (!ok) {
    const QString texto = QStringLiteral("Error al enviar comando a la impresora: \n") + puerto_.Error();
    Traza(texto);
    ultimoError_ = texto;
    Preguntar(texto, vb::OKOnly | vb::Exclamation);
  }
  return ok;
}

// One write and the reading of its answer, with no resending here. Bytes gather in buf and its
// first byte decides what happens: an incomplete frame waits for more, noise is dropped one byte
// at a time, and an ENQ switches to reading a status frame. cuerpo holds data only when the result
// is Contestada.
EnlaceBMC::Fin EnlaceBMC::Intercambiar(const QByteArray& bytes, const Opciones& o, QByteArray* cuerpo,
                                       bool* anunciado) {
  *anunciado = false;
  cuerpo->clear();
  // A late answer to an earlier command must not be read as this one's.
  puerto_.Descartar();
  if (!Escribir(o.sinTrama ? bytes : TramaBMC::Armar(bytes), o.silencioso)) return Fin::FallaEnvio;
  if (o.sinRespuesta) return Fin::Aceptada;

  // The answer to a status query, and whatever follows an ENQ, is a status
  // frame of fixed length.
  bool esEstado = o.sinTrama && bytes.size() == 1 && bytes.at(0) == TramaBMC::ENQ;
  const qint64 unidad = static_cast<qint64>(kUnidadEsperaMs) * factorTimeout_;
  qint64 plazo = reloj_.AhoraMs() + unidad;
  bool llegoAlgo = false;
  QByteArray buf;
  for (;;) {
    const qint64 ahora = reloj_.AhoraMs();
    if (ahora >= plazo) {
      // The question is asked only while nothing at all has arrived. An answer that stops halfway
      // ends the exchange at once, since waiting on would not complete it reliably.
      if (!llegoAlgo && !o.sinPregunta &&
          Preguntar(QStringLiteral("Aún se está esperando respuesta de la impresora, ¿Desea seguir esperando?"),
                    vb::YesNo | vb::Exclamation) == vb::Yes) {
        // The time is taken again because the operator may have left the question open for longer
        // than a whole wait unit.
        plazo = reloj_.AhoraMs() + unidad;
        continue;
      }
      Traza(QStringLiteral("Timeout: ") + Legible(buf));
      return Fin::SinRespuesta;
    }
    // The read never runs past the deadline: with 20 ms left it waits 20, with 17000 left it waits
    // 50 and the loop checks the clock again.
    const QByteArray trozo = puerto_.Leer(static_cast<int>(std::clamp<qint64>(plazo - ahora, 1, kPasoLecturaMs)));
    if (trozo.isEmpty()) continue;
    llegoAlgo = true;
    // Each piece received restarts the deadline, so it limits the silence between pieces and not
    // the length of the whole answer.
    plazo = reloj_.AhoraMs() + unidad;
    buf += trozo;
    while (!buf.isEmpty()) {
      const char c = buf.at(0);
      if (c == TramaBMC::STX) {
        const qsizetype fin = esEstado ? (buf.size() >= kLargoTramaEstado ? kLargoTramaEstado : -1)
                                       : TramaBMC::FinTrama(buf);
        // The frame is not complete yet; buf keeps its start and the outer loop reads more.
        if (fin < 0) break;
        const QByteArray trama = buf.left(fin);
        Traza(QStringLiteral(" << ") + Legible(trama));
        bool lrc = false;
        if (esEstado) {
          *cuerpo = trama.mid(1, 2);
          // In a status frame the check byte is compared with the LRC of S1 and S2 alone, as they
          // stand in cuerpo.
          lrc = trama.at(3) == TramaBMC::ETX && static_cast<quint8>(trama.at(4)) == TramaBMC::LRC(*cuerpo);
        } else {
          *cuerpo = TramaBMC::Cuerpo(trama, &lrc).trimmed();
        }
        // A damaged answer is reported like a lost one, so the caller asks again only if the
        // command was a read. No ACK is sent for it.
        if (!lrc) {
          Traza(QStringLiteral("Respuesta dañada (byte de control): ") + Legible(trama));
          cuerpo->clear();
          return Fin::SinRespuesta;
        }
        if (!o.sinACK && !nuncaACK_) Escribir(QByteArray(1, TramaBMC::ACK), o.silencioso);
        return Fin::Contestada;
      }
      if (c == TramaBMC::ACK) {
        if (!o.silencioso) Traza(QStringLiteral(" << <ACK>"));
        return Fin::Aceptada;
      }
      if (c == TramaBMC::NAK) {
        Traza(QStringLiteral(" << <NAK>"));
        return Fin::Rechazada;
      }
      if (c == TramaBMC::ENQ) {
        Traza(QStringLiteral("ENQ Recibido: ") + Legible(buf.left(1)));
        *anunciado = true;
        // From here an STX opens a five-byte status frame, whatever the command was. The loop goes
        // on with the rest of buf, since the frame may have come in the same piece as the ENQ.
        esEstado = true;
        buf.remove(0, 1);
        Escribir(QByteArray(1, TramaBMC::ACK), false);
        continue;
      }
      // Line noise before an answer starts.
      Traza(QStringLiteral("Byte inesperado descartado: ") + Legible(buf.left(1)));
      buf.remove(0, 1);
    }
  }
}

bool EnlaceBMC::EnviarComandoDirecto(const QByteArray& comando, QByteArray* respuesta, const Opciones& o) {
  // Both are cleared before sending, so a lost answer or busy level left by an earlier command
  // cannot be taken for this one's.
  perdida_ = false;
  nivel_ = 0;
  QByteArray cuerpo;
  bool anunciado = false;
  Fin f = Fin::SinRespuesta;
  // The two counters are independent. With three resends a command refused every time goes out
  // four times; with two rereads a read that stays unanswered goes out three times.
  for (int naks = 0, relecturas = 0;;) {
    f = Intercambiar(comando, o, &cuerpo, &anunciado);
    if (f == Fin::Rechazada && naks++ < kReenviosNAK) {
      Traza(QStringLiteral("La impresora no pudo leer el comando; se envía de nuevo"));
      continue;
    }
    if (f == Fin::SinRespuesta && o.lectura && relecturas++ < kRelecturas) {
      Traza(QStringLiteral("Respuesta perdida en una lectura; se consulta de nuevo"));
      continue;
    }
    break;
  }
  if (respuesta) *respuesta = f == Fin::Contestada ? cuerpo : QByteArray();
  // An announced status overrides how the exchange ended: the command succeeded if the level is
  // below busy. If the status frame itself was lost, the empty array makes LeerEstado ask the
  // printer for it.
  if (anunciado) {
    LeerEstado(f == Fin::Contestada ? cuerpo : QByteArray(), true);
    return nivel_ < EstadoBMC::kOcupada;
  }
  switch (f) {
    case Fin::Aceptada:
    case Fin::Contestada:
      ultimoError_.clear();
      return true;
    case Fin::Rechazada:
      ultimoError_ = QStringLiteral("La impresora fiscal no pudo leer el comando");
      return false;
    case Fin::SinRespuesta:
      ultimoError_ = QStringLiteral("La impresora fiscal no respondió");
      // Only a command that changes something is marked, because the printer may already have
      // carried it out.
      perdida_ = !o.lectura;
      return false;
    // Escribir has already stored the error text and told the operator.
    case Fin::FallaEnvio:
      return false;
  }
  return false;
}

bool EnlaceBMC::EnviarComando(const QByteArray& comando, QByteArray* respuesta, const Opciones& o) {
  for (int ocupada = 1;; ++ocupada) {
    const bool ok = EnviarComandoDirecto(comando, respuesta, o);
    // Only the busy level is retried; any other failure goes straight back to the caller.
    if (ok || nivel_ != EstadoBMC::kOcupada) return ok;
    // Asked at attempts 10, 20 and so on. The first question comes after nine pauses of 300 ms,
    // 2.7 seconds besides the exchanges themselves.
    if (ocupada % kIntentosOcupada == 0 &&
        Preguntar(QStringLiteral("La impresora fiscal sigue ocupada. ¿Desea seguir intentando?"),
                  vb::YesNo | vb::Question) != vb::Yes) {
      ultimoError_ = QStringLiteral("La impresora fiscal sigue ocupada");
      return false;
    }
    Esperar(kPausaOcupadaMs);
  }
}

// Calls Intercambiar directly, because EnviarComandoDirecto calls this method and would also reset
// the level and the lost-answer flag. True means a status was read, not that the printer is ready:
// the level and the error text tell that.
bool EnlaceBMC::LeerEstado(const QByteArray& dado, bool mostrarMensaje) {
  QByteArray s = dado;
  Opciones o;
  o.sinTrama = true;
  o.sinPregunta = true;
  o.sinACK = true;  // the status answer is never acknowledged
  o.lectura = true;
  // Skipped when the caller already holds both bytes. Otherwise the printer is asked up to three
  // times, with a pause before the second and the third.
  for (int n = 0; s.size() < 2 && n < kConsultasEstado; ++n) {
    if (n > 0) Esperar(kPausaConsultaMs);
    bool anunciado = false;
    // Anything but a status frame, even a bare ACK, uses up one of the tries.
    if (Intercambiar(QByteArray(1, TramaBMC::ENQ), o, &s, &anunciado) != Fin::Contestada) s.clear();
  }
  if (s.size() < 2) {
    const QString texto = QStringLiteral(
        "Error al intentar obtener estado de impresora. Verifique si está encendida y que esté conectada en el "
        "puerto correcto.");
    if (mostrarMensaje) Preguntar(texto, vb::OKOnly | vb::Exclamation);
    Traza(texto);
    ultimoError_ = texto;
    nivel_ = EstadoBMC::kFalla;
    return false;
  }
  estado_ = EstadoBMC::Leer(static_cast<quint8>(s.at(0)), static_cast<quint8>(s.at(1)));
  for (const QString& l : estado_.Traza) Traza(l);
  nivel_ = estado_.Nivel;
  if (!estado_.Errores.isEmpty() && mostrarMensaje) Preguntar(estado_.Errores, vb::OKOnly | vb::Exclamation);
  // A status without errors empties the last error text.
  ultimoError_ = estado_.Errores;
  return true;
}
