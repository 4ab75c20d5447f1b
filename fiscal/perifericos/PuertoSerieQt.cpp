#include "perifericos/PuertoSerieQt.h"

#include <QDeadlineTimer>
#include <QSerialPort>

#include "perifericos/AjustesLineaSerie.h"

namespace {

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

PuertoSerieQt::PuertoSerieQt(RutaPuertoSerie::Buscador buscar) : buscar_(std::move(buscar)) {}

PuertoSerieQt::~PuertoSerieQt() { Cerrar(); }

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
  if (!puerto_) return;
  if (puerto_->isOpen()) puerto_->close();
  puerto_.reset();
}

bool PuertoSerieQt::Abierto() const { return puerto_ && puerto_->isOpen(); }

bool PuertoSerieQt::Escribir(const QByteArray& bytes, int esperaMs) {
  error_.clear();
  if (!Abierto()) {
    error_ = QStringLiteral("El puerto no está abierto.");
    return false;
  }
  if (puerto_->write(bytes) != bytes.size()) {
    error_ = puerto_->errorString();
    return false;
  }
  const QDeadlineTimer fin(std::max(0, esperaMs));
  while (puerto_->bytesToWrite() > 0) {
    const int resta = static_cast<int>(fin.remainingTime());
    if (resta <= 0 || !puerto_->waitForBytesWritten(resta)) {
      if (puerto_->bytesToWrite() == 0) break;
      error_ = QStringLiteral("Tiempo agotado al enviar al puerto %1.").arg(ruta_);
      return false;
    }
  }
  return true;
}

QByteArray PuertoSerieQt::Leer(int esperaMs) {
  error_.clear();
  if (!Abierto()) return {};
  if (puerto_->bytesAvailable() == 0 && esperaMs > 0) puerto_->waitForReadyRead(esperaMs);
  return puerto_->readAll();
}

qint64 PuertoSerieQt::Pendientes() {
  if (!Abierto()) return 0;
  // Lets the port take what arrived since the last call.
  if (puerto_->bytesAvailable() == 0) puerto_->waitForReadyRead(0);
  return puerto_->bytesAvailable();
}

void PuertoSerieQt::Descartar() {
  if (!Abierto()) return;
  puerto_->waitForReadyRead(0);
  puerto_->readAll();
  puerto_->clear(QSerialPort::Input);
}
