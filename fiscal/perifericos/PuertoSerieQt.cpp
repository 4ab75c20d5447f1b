/*
 * Runs one serial line on blocking QSerialPort calls and, on request, turns arrivals and
 * modem-line changes into callbacks. Abrir hands the port to puerto_ only once every setting is
 * accepted, so a failed opening leaves none behind. The calls that may wait are counted in
 * llamadas_; while the count is above zero an arrival is only remembered and the line poll skips
 * its turn. enAviso_ is set while a callback runs, and makes closing or replacing notices delete
 * Qt objects later instead of at once.
 */
#include "perifericos/PuertoSerieQt.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QTimer>

#include <utility>

#include "perifericos/AjustesLineaSerie.h"

namespace {

// Any letter but E, O, M and S gives no parity, so a wrong letter is not reported here.
QSerialPort::Parity paridad(char p) {
  switch (p) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

}  // namespace

// The count nests, and only the outermost call to end posts the remembered arrival, so several
// arrivals within it become one notice. It runs from the event loop, outside the caller's read or
// write. With contexto_ as receiver the posted call is dropped when that object is destroyed, so
// the raw pointer is not used afterwards.
class PuertoSerieQt::EnLlamada {
 public:
  explicit EnLlamada(PuertoSerieQt& p) : p_(p) { ++p_.llamadas_; }
  ~EnLlamada() {
    if (--p_.llamadas_ > 0 || !p_.llegadaDiferida_ || !p_.contexto_) return;
    p_.llegadaDiferida_ = false;
    PuertoSerieQt* p = &p_;
    QTimer::singleShot(0, p_.contexto_.get(), [p] { p->alLlegar(); });
  }
  EnLlamada(const EnLlamada&) = delete;
  EnLlamada& operator=(const EnLlamada&) = delete;

 private:
  PuertoSerieQt& p_;
};

PuertoSerieQt::PuertoSerieQt(RutaPuertoSerie::Buscador buscar) : buscar_(std::move(buscar)) {}

PuertoSerieQt::~PuertoSerieQt() { Cerrar(); }

// Closing first also drops the notices, so Vigilar must be called again after each successful
// opening.
bool PuertoSerieQt::Abrir(const QString& puerto, const QString& ajustes) {
  Cerrar();
  error_.clear();
  ruta_ = buscar_ ? RutaPuertoSerie::Resolver(puerto, buscar_) : RutaPuertoSerie::Resolver(puerto);
  if (ruta_.isEmpty()) {
    error_ = QStringLiteral("No hay puerto configurado (%1).").arg(puerto.trimmed());
    return false;
  }
  const auto linea = AjustesLineaSerie::Leer(ajustes);
  if (!linea) {
    error_ = QStringLiteral("Parámetros de puerto inválidos: %1").arg(ajustes);
    return false;
  }
  auto p = std::make_unique<QSerialPort>();
  p->setPortName(ruta_);
  if (!p->open(QIODevice::ReadWrite)) {
    error_ = QStringLiteral("El puerto %1 no está disponible: %2").arg(ruta_, p->errorString());
    return false;
  }
  // A pseudo-terminal (a virtual port bridged by software) has no line to
  // carry parity and refuses it; the bytes still travel unchanged.
  const bool virtual_ = ruta_.startsWith(QStringLiteral("/dev/pts/"));
  // Set after opening, so that each setter returns whether the driver took its value; the chain
  // stops at the first refusal.
  const bool ok = p->setBaudRate(linea->baudios) && (p->setParity(paridad(linea->paridad)) || virtual_) &&
                  p->setDataBits(static_cast<QSerialPort::DataBits>(linea->bitsDatos)) &&
                  p->setStopBits(linea->bitsParada == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                  p->setFlowControl(QSerialPort::NoFlowControl);
  if (!ok) {
    error_ = QStringLiteral("No se pudo ajustar el puerto %1 a %2: %3").arg(ruta_, linea->Texto(), p->errorString());
    p->close();
    return false;
  }
  puerto_ = std::move(p);
  return true;
}

void PuertoSerieQt::Cerrar() {
  // A notice may close the port: the timer or the port whose signal is
  // running then goes once the signal has returned.
  if (sondeo_) {
    sondeo_->stop();
    // release() empties the pointer, so the reset below then deletes nothing.
    if (enAviso_) sondeo_.release()->deleteLater();
    sondeo_.reset();
  }
  avisos_ = {};
  lineas_ = 0;
  llegadaDiferida_ = false;
  if (!puerto_) return;
  // Closing here frees the device at once, even when the object itself waits for deleteLater.
  if (puerto_->isOpen()) puerto_->close();
  if (enAviso_) puerto_.release()->deleteLater();
  puerto_.reset();
}

bool PuertoSerieQt::Abierto() const { return puerto_ && puerto_->isOpen(); }

bool PuertoSerieQt::Escribir(const QByteArray& bytes, int esperaMs) {
  const EnLlamada llamada(*this);
  error_.clear();
  if (!Abierto()) {
    error_ = QStringLiteral("El puerto no está abierto.");
    return false;
  }
  if (puerto_->write(bytes) != bytes.size()) {
    error_ = puerto_->errorString();
    return false;
  }
  // One deadline covers the whole write: with 200 ms, a first wait of 150 leaves 50 for the next.
  // With 0 or less, bytes still queued fail without a wait.
  const QDeadlineTimer fin(std::max(0, esperaMs));
  while (puerto_->bytesToWrite() > 0) {
    const int resta = static_cast<int>(fin.remainingTime());
    if (resta <= 0 || !puerto_->waitForBytesWritten(resta)) {
      // A wait can fail although the buffer has emptied; that counts as sent.
      if (puerto_->bytesToWrite() == 0) break;
      error_ = QStringLiteral("Tiempo agotado al enviar al puerto %1.").arg(ruta_);
      return false;
    }
  }
  return true;
}

// Waits only when nothing is buffered and returns what is there, which may be part of a reply. A
// closed port and a wait without arrivals both give an empty array.
QByteArray PuertoSerieQt::Leer(int esperaMs) {
  const EnLlamada llamada(*this);
  error_.clear();
  if (!Abierto()) return {};
  if (puerto_->bytesAvailable() == 0 && esperaMs > 0) puerto_->waitForReadyRead(esperaMs);
  return puerto_->readAll();
}

qint64 PuertoSerieQt::Pendientes() {
  const EnLlamada llamada(*this);
  if (!Abierto()) return 0;
  // Lets the port take what arrived since the last call.
  if (puerto_->bytesAvailable() == 0) puerto_->waitForReadyRead(0);
  return puerto_->bytesAvailable();
}

void PuertoSerieQt::Descartar() {
  const EnLlamada llamada(*this);
  if (!Abierto()) return;
  puerto_->waitForReadyRead(0);
  puerto_->readAll();
  puerto_->clear(QSerialPort::Input);
}

unsigned PuertoSerieQt::leerLineas() {
  if (!Abierto()) return 0;
  // pinoutSignals returns no failure flag, so an older error must be cleared or it would pass for
  // a refusal.
  puerto_->clearError();
  const QSerialPort::PinoutSignals s = puerto_->pinoutSignals();
  if (puerto_->error() != QSerialPort::NoError) {
    // The driver cannot read the lines of this port: they stay low and the
    // poll stops asking.
    puerto_->clearError();
    if (sondeo_) sondeo_->stop();
    return 0;
  }
  unsigned l = 0;
  if (s & QSerialPort::ClearToSendSignal) l |= kCTS;
  if (s & QSerialPort::DataSetReadySignal) l |= kDSR;
  if (s & QSerialPort::DataCarrierDetectSignal) l |= kCD;
  return l;
}

unsigned PuertoSerieQt::pinoutSignals() { return leerLineas(); }

bool PuertoSerieQt::FijarRTS(bool alto) {
  if (!Abierto()) return false;
  const bool ok = puerto_->setRequestToSend(alto);
  if (!ok) puerto_->clearError();
  return ok;
}

bool PuertoSerieQt::Vigilar(Avisos avisos) {
  if (sondeo_) {
    sondeo_->stop();
    if (enAviso_) sondeo_.release()->deleteLater();
    sondeo_.reset();
  }
  avisos_ = {};
  llegadaDiferida_ = false;
  if (!Abierto()) return false;
  avisos_ = std::move(avisos);
  if (!contexto_) contexto_ = std::make_unique<QObject>();
  // Without this, a second call on the same open port would deliver each arrival twice.
  QObject::disconnect(puerto_.get(), &QSerialPort::readyRead, nullptr, nullptr);
  if (avisos_.llegada)
    QObject::connect(puerto_.get(), &QSerialPort::readyRead, puerto_.get(), [this] { alLlegar(); });
  if (avisos_.lineas) {
    // The starting state, so that the poll reports only changes from it.
    lineas_ = leerLineas();
    sondeo_ = std::make_unique<QTimer>();
    sondeo_->setInterval(kSondeoLineasMs);
    QObject::connect(sondeo_.get(), &QTimer::timeout, sondeo_.get(), [this] { sondearLineas(); });
    sondeo_->start();
  }
  return true;
}

void PuertoSerieQt::alLlegar() {
  if (!avisos_.llegada || !Abierto()) return;
  if (llamadas_ > 0) {
    llegadaDiferida_ = true;
    return;
  }
  // A copy: the notice may close the port or change the notices.
  const auto llegada = avisos_.llegada;
  // Restoring the earlier value keeps the mark set when this notice ran inside another one.
  const bool antes = std::exchange(enAviso_, true);
  llegada();
  enAviso_ = antes;
}

void PuertoSerieQt::sondearLineas() {
  // A change during a call is not lost: lineas_ keeps the old state, and a later tick compares
  // against it.
  if (!avisos_.lineas || !Abierto() || llamadas_ > 0) return;
  const unsigned l = leerLineas();
  if (l == lineas_) return;
  lineas_ = l;
  const auto lineas = avisos_.lineas;
  const bool antes = std::exchange(enAviso_, true);
  lineas(l);
  enAviso_ = antes;
}
