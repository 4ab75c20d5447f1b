/*
 * Runs the dialogue with the collector from the port's notices. Arriving bytes gather in buffer_
 * until a carriage return completes a line, procesarLinea acts on it, and answers leave through a
 * queue that vaciarCola empties while CTS is held. Flags stop reading and sending from nesting
 * when a port call or a callback leads back into this object; there are no locks, so all calls
 * belong on one thread.
 */
#include "enlinea/ProtocoloColector.h"

#include "enlinea/RegistroColector.h"
#include "enlinea/clsAdquisicionColector.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"

namespace {

constexpr char kRetornoCarro = '\r';

}  // namespace

ProtocoloColector::ProtocoloColector(ISerialPort& puerto) : puerto_(puerto) {}

// The port is only referenced, so it must outlive this object, and its watchers capture `this`.
ProtocoloColector::~ProtocoloColector() { CerrarPuerto(); }

bool ProtocoloColector::IniciarAdquisicion(qint32 numero, const QString& ajustes) {
  if (!AbrirPuerto(numero, ajustes)) return false;
  // Sent after opening, because EnviarComando discards a text while the port is closed.
  EnviarComando(QByteArray("READ") + kRetornoCarro);
  return true;
}

bool ProtocoloColector::AbrirPuerto(qint32 numero, const QString& ajustes) {
  if (!puerto_.Abrir(QStringLiteral("COM%1").arg(numero), ajustes)) {
    // The shared error box: the port's own reason, titled "Error".
    ServicioMensajes::MsgBox(puerto_.Error(), vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  // RTS goes high only while a text goes out.
  puerto_.FijarRTS(false);
  puerto_.Vigilar({[this] { AlLlegarDatos(); }, [this](unsigned) { AlCambiarLineas(); }});
  actualizar();
  return true;
}

void ProtocoloColector::CerrarPuerto() {
  // Emptied so that a text left waiting is not sent when the port is opened again.
  cola_.clear();
  puerto_.Cerrar();
}

bool ProtocoloColector::PuertoAbierto() const { return puerto_.Abierto(); }

QString ProtocoloColector::Error() const { return puerto_.Error(); }

bool ProtocoloColector::DispositivoConectado() const {
  return puerto_.Abierto() && (puerto_.pinoutSignals() & ISerialPort::kCTS) != 0;
}

void ProtocoloColector::AlLlegarDatos() {
  // An arrival noticed while one is being handled (an answer written from
  // inside it) is read once that one is done.
  if (atendiendo_) {
    llegadaPendiente_ = true;
    return;
  }
  atendiendo_ = true;
  // The flag is cleared before reading, so an arrival during HandleInput causes another pass. The
  // nested call only sets it, which keeps the lines in order and buffer_ under one reader.
  do {
    llegadaPendiente_ = false;
    const QByteArray llegado = puerto_.Leer(0);
    if (!llegado.isEmpty()) HandleInput(llegado);
  } while (llegadaPendiente_ && puerto_.Abierto());
  atendiendo_ = false;
}

void ProtocoloColector::AlCambiarLineas() {
  actualizar();
  vaciarCola();
}

void ProtocoloColector::HandleInput(const QByteArray& InBuff) {
  // Pieces may break anywhere: "AC" followed by "K\rOV" yields the line "ACK" and leaves "OV"
  // waiting.
  buffer_ += InBuff;
  for (;;) {
    const qsizetype fin = buffer_.indexOf(kRetornoCarro);
    if (fin < 0) return;
    const QByteArray linea = buffer_.left(fin);
    buffer_.remove(0, fin + 1);
    procesarLinea(linea);
  }
}

void ProtocoloColector::procesarLinea(const QByteArray& linea) {
  if (linea == "ACK") {
    datosListos_ = false;
    return;
  }
  if (linea == "OVER") {
    datosListos_ = true;
    if (alTerminar) alTerminar();
    return;
  }
  // A line too short to hold a checksum is refused like a wrong one: the
  // collector sends the record again.
  const auto registro = RegistroColector::Leer(linea);
  if (!registro) {
    // A refused record is not counted and leaves the last sequence alone, so its repetition is
    // taken as new.
    EnviarComando(QByteArray("NAK") + kRetornoCarro);
    return;
  }
  ++registros_;
  // Acknowledged before the repetition test, since a collector that missed the first answer needs
  // another. Sequences 1, 1, 2 count three records and pass on at most two.
  EnviarComando(QByteArray("ACK") + kRetornoCarro);
  // The same sequence character again is the collector repeating a record
  // whose acknowledgement it missed: stored once.
  if (registro->secuencia == ultimaSecuencia_) return;
  ultimaSecuencia_ = registro->secuencia;
  // A record without an item is still acknowledged and moves the sequence on, but nothing is
  // stored.
  if (registro->conItem && clase_) clase_->AgregarDatos(registro->codigo, registro->Cantidad);
}

void ProtocoloColector::EnviarComando(const QByteArray& texto) {
  if (!puerto_.Abierto()) return;
  cola_.push_back(texto);
  vaciarCola();
}

void ProtocoloColector::vaciarCola() {
  // A nested call returns at once; its text is already queued, and the running loop picks it up.
  if (enviando_) return;
  enviando_ = true;
  // CTS is tested again before each text, so if it drops midway the rest stays queued until
  // AlCambiarLineas.
  while (!cola_.empty() && DispositivoConectado()) {
    // Copied and removed before writing, because a callback may close the port and clear the queue
    // meanwhile.
    const QByteArray texto = cola_.front();
    cola_.pop_front();
    puerto_.FijarRTS(true);
    actualizar();
    puerto_.Escribir(texto, kEsperaEscrituraMs);
    puerto_.FijarRTS(false);
    actualizar();
  }
  enviando_ = false;
}

void ProtocoloColector::actualizar() {
  if (alActualizar) alActualizar();
}

ProtocoloColector::Luz ProtocoloColector::LuzConexion() const {
  return DispositivoConectado() ? Luz::Verde : Luz::Roja;
}

QString ProtocoloColector::TextoConexion() const {
  if (DispositivoConectado()) return QStringLiteral("Dispositivo conectado");
  // Without CTS, an earlier "OVER" tells a finished transfer from one still awaited.
  return datosListos_ ? QStringLiteral("Conexión Finalizada.")
                      : QStringLiteral("Esperando conexión con dispositivo...");
}

ProtocoloColector::Luz ProtocoloColector::LuzRecepcion() const {
  return datosListos_ ? Luz::Verde : Luz::Amarilla;
}

QString ProtocoloColector::TextoRecepcion() const {
  const QString cuenta = QStringLiteral(" (") + QString::number(registros_) + QStringLiteral(") ");
  return (datosListos_ ? QStringLiteral("Recepción de Datos completa...") : QStringLiteral("Recibiendo Datos...")) +
         cuenta;
}
