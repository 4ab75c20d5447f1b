/*
 * Cuts the bytes that reach a simulated serial port into frames and gathers the answers to them.
 * The port hands each batch to Llegan, which keeps unfinished input for the next batch, passes
 * whole frames to Atender and stray bytes to Suelto, and returns their answers joined. The lock
 * guards the frames, the pending bytes and the sent count, and is let go before bytes go out.
 */
#include "ImpresoraSimulada.h"

#include <chrono>
#include <thread>

#include "PuertoSimulado.h"

namespace {
constexpr char STX = 0x02, ETX = 0x03;
}  // namespace

ImpresoraSimulada::ImpresoraSimulada(qsizetype bytesControl)
    : puerto_(std::make_unique<PuertoSimulado>()), bytesControl_(bytesControl) {
  puerto_->Responder([this](const QByteArray& b) { return Llegan(b); });
}

ImpresoraSimulada::~ImpresoraSimulada() { Detener(); }

void ImpresoraSimulada::Detener() { puerto_->Detener(); }

bool ImpresoraSimulada::valido() const { return puerto_->valido(); }
QString ImpresoraSimulada::Ruta() const { return puerto_->Ruta(); }
QByteArray ImpresoraSimulada::Recibido() const { return puerto_->Recibido(); }
bool ImpresoraSimulada::EsperarBytes(qsizetype n, int ms) const { return puerto_->EsperarBytes(n, ms); }

QList<QByteArray> ImpresoraSimulada::Tramas() const {
  std::lock_guard<std::mutex> l(m_);
  return tramas_;
}

qint64 ImpresoraSimulada::BytesEnviados() const {
  std::lock_guard<std::mutex> l(m_);
  return enviados_;
}

void ImpresoraSimulada::Olvidar() {
  puerto_->Olvidar();
  std::lock_guard<std::mutex> l(m_);
  tramas_.clear();
  enviados_ = 0;
  OlvidarHechos();
}

QByteArray ImpresoraSimulada::Suelto(char) { return {}; }

void ImpresoraSimulada::Enviar(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  {
    std::lock_guard<std::mutex> l(m_);
    enviados_ += bytes.size();
  }
  puerto_->Enviar(bytes);
}

QByteArray ImpresoraSimulada::Llegan(const QByteArray& bytes) {
  QByteArray salida;
  std::unique_lock<std::mutex> l(m_);
  pendiente_ += bytes;
  while (!pendiente_.isEmpty()) {
    if (pendiente_.at(0) != STX) {
      salida += Suelto(pendiente_.at(0));
      pendiente_.remove(0, 1);
      continue;
    }
    // Check bytes are counted, not searched, so one equal to ETX does no harm. With ETX at index 5
    // and 2 check bytes a frame needs 8 bytes; with 7 the loop stops and waits.
    const qsizetype etx = pendiente_.indexOf(ETX);
    if (etx < 0 || pendiente_.size() < etx + 1 + bytesControl_) break;
    const QByteArray trama = pendiente_.left(etx + 1 + bytesControl_);
    pendiente_.remove(0, trama.size());
    tramas_ << trama;
    salida += Atender(trama);
  }
  // Taken and counted under the lock, but sent without it, so the pauses do not hold up readers.
  const QByteArray goteo = goteo_;
  goteo_.clear();
  enviados_ += salida.size() + goteo.size();
  l.unlock();
  for (char c : goteo) {
    puerto_->Enviar(QByteArray(1, c));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return salida;
}
