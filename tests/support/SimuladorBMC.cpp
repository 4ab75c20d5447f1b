/*
 * Plays the printer's side of a framed serial protocol and keeps the state of one fiscal document
 * at a time. Atender() verifies a frame's check byte, AtenderCuerpo() picks the scripted fault, if
 * any, and Ejecutar() applies the command to the totals and counters and builds the reply. Some
 * faults answer with a bare ENQ and leave a status frame in anuncio_, which Suelto() hands over
 * when the ACK comes. Tests script faults and starting state beforehand and read the counters
 * afterwards.
 */
#include "SimuladorBMC.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
constexpr char STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15;

// XOR of the body and the ETX; the STX does not count. For "S1": 0x53 ^ 0x31 ^ 0x03 = 0x61.
char Lrc(const QByteArray& cuerpo) {
  unsigned char x = 0;
  for (char c : cuerpo) x ^= static_cast<unsigned char>(c);
  return static_cast<char>(x ^ ETX);
}

// Pads with zeros to at least `ancho` characters: N(5, 4) is "0005". A longer number is not cut.
QByteArray N(qint64 v, int ancho) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(v));
  return QByteArray(b);
}
}  // namespace

// One check byte follows the ETX.
SimuladorBMC::SimuladorBMC() : ImpresoraSimulada(1) {}

SimuladorBMC::~SimuladorBMC() { Detener(); }

QByteArray SimuladorBMC::Trama(const QByteArray& comando) { return STX + comando + ETX + Lrc(comando); }

// Each queued fault serves one command, in order. Falla::Ninguna can be queued too, to let a
// command through before the next fault.
void SimuladorBMC::Guionar(Falla f) {
  std::lock_guard<std::mutex> l(m_);
  fallas_.push_back(f);
}

// Used once, by the first command that starts with the prefix, and ahead of the general queue.
void SimuladorBMC::GuionarComando(const QByteArray& prefijo, Falla f) {
  std::lock_guard<std::mutex> l(m_);
  fallasComando_.append({prefijo, f});
}

// If either byte is nonzero, both replace the computed status, including its busy and paper bits.
// Two zeros go back to the computed one.
void SimuladorBMC::FijarEstado(quint8 s1, quint8 s2) {
  std::lock_guard<std::mutex> l(m_);
  s1Fijo_ = s1;
  s2Fijo_ = s2;
}

void SimuladorBMC::Tasas(const QStringList& lineas) {
  std::lock_guard<std::mutex> l(m_);
  tasas_ = lineas;
}

void SimuladorBMC::Numeros(int numeroCF, int numeroNC, int ultimoZ) {
  std::lock_guard<std::mutex> l(m_);
  numeroCF_ = numeroCF;
  numeroNC_ = numeroNC;
  ultimoZ_ = ultimoZ;
}

void SimuladorBMC::DejarFacturaAbierta() {
  std::lock_guard<std::mutex> l(m_);
  abierto_ = 1;
  subtotal_ = 1000;
}

// One reading for each S6, and the last one stays: {false, true} answers no paper once and then
// paper. The list is never left empty, since S6 takes its first element.
void SimuladorBMC::PapelSlip(const QList<bool>& enSuSitio) {
  std::lock_guard<std::mutex> l(m_);
  papelSlip_ = enSuSitio.isEmpty() ? QList<bool>{false} : enSuSitio;
}

void SimuladorBMC::LineaMICR(const QByteArray& linea) {
  std::lock_guard<std::mutex> l(m_);
  micr_ = linea;
}

bool SimuladorBMC::SlipActivo() const {
  std::lock_guard<std::mutex> l(m_);
  return slip_;
}

int SimuladorBMC::ChequesEstampados() const {
  std::lock_guard<std::mutex> l(m_);
  return estampados_;
}

QList<QByteArray> SimuladorBMC::Ejecutados() const {
  std::lock_guard<std::mutex> l(m_);
  return ejecutados_;
}

// Looks at the frames in Tramas(), skipping their first byte, the STX. It looks before it checks
// the time, so even with ms = 0 it looks once.
bool SimuladorBMC::EsperarComando(const QByteArray& prefijo, int n, int ms) const {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    int vistos = 0;
    for (const QByteArray& t : Tramas())
      if (t.mid(1).startsWith(prefijo)) ++vistos;
    if (vistos >= n) return true;
    if (std::chrono::steady_clock::now() >= fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void SimuladorBMC::OlvidarHechos() { ejecutados_.clear(); }

int SimuladorBMC::DocumentosCerrados() const {
  std::lock_guard<std::mutex> l(m_);
  return cerrados_;
}
int SimuladorBMC::DocumentosCancelados() const {
  std::lock_guard<std::mutex> l(m_);
  return cancelados_;
}
int SimuladorBMC::NumeroCF() const {
  std::lock_guard<std::mutex> l(m_);
  return numeroCF_;
}
int SimuladorBMC::NumeroNC() const {
  std::lock_guard<std::mutex> l(m_);
  return numeroNC_;
}
bool SimuladorBMC::DocumentoAbierto() const {
  std::lock_guard<std::mutex> l(m_);
  return abierto_ != 0;
}

// An open document on a busy printer gives s1 = 0x20 | 0x01 | 0x04 = 0x25; s2 is 0x40 plus the
// caller's bits.
QByteArray SimuladorBMC::TramaEstado(quint8 s2extra, bool ocupada) const {
  quint8 s1 = 0x20;  // fiscal mode
  if (abierto_) s1 |= 0x01;
  if (ocupada) s1 |= 0x04;
  quint8 s2 = static_cast<quint8>(0x40 | s2extra);
  if (s1Fijo_ || s2Fijo_) {
    s1 = s1Fijo_;
    s2 = s2Fijo_;
  }
  QByteArray c;
  c += static_cast<char>(s1);
  c += static_cast<char>(s2);
  return Trama(c);
}

QByteArray SimuladorBMC::Suelto(char byte) {
  if (byte == ENQ) return TramaEstado(0, false);
  if (byte != ACK) return {};
  // The swap empties anuncio_, so a second ACK gets nothing.
  QByteArray anuncio;
  anuncio.swap(anuncio_);
  return anuncio;
}

QByteArray SimuladorBMC::Atender(const QByteArray& trama) {
  // The 3 bytes left out are STX, ETX and the check byte. A frame with a wrong check byte gets a
  // NAK and uses up no scripted fault.
  const QByteArray cuerpo = trama.mid(1, trama.size() - 3);
  if (trama.back() != Lrc(cuerpo)) return QByteArray(1, NAK);
  return AtenderCuerpo(cuerpo);
}

QByteArray SimuladorBMC::AtenderCuerpo(const QByteArray& cuerpo) {
  Falla f = Falla::Ninguna;
  bool guionada = false;
  for (int i = 0; i < fallasComando_.size(); ++i) {
    if (cuerpo.startsWith(fallasComando_[i].first)) {
      f = fallasComando_[i].second;
      fallasComando_.removeAt(i);
      guionada = true;
      break;
    }
  }
  if (!guionada && !fallas_.empty()) {
    f = fallas_.front();
    fallas_.pop_front();
  }
  // PerderRespuesta, Anuncio and SinPapel run the command, so sending it again runs it twice; NAK,
  // Silencio, Ocupada and Rechazo leave the state untouched. Where the command runs, the status is
  // built afterwards and shows the new state.
  switch (f) {
    case Falla::Ninguna: return Ejecutar(cuerpo);
    case Falla::PerderRespuesta: Ejecutar(cuerpo); return {};
    case Falla::NAK: return QByteArray(1, NAK);
    case Falla::Silencio: return {};
    case Falla::Anuncio:
      Ejecutar(cuerpo);
      anuncio_ = TramaEstado(0, false);
      return QByteArray(1, ENQ);
    case Falla::Ocupada:
      anuncio_ = TramaEstado(0, true);
      return QByteArray(1, ENQ);
    case Falla::SinPapel:
      Ejecutar(cuerpo);
      anuncio_ = TramaEstado(0x01, false);
      return QByteArray(1, ENQ);
    case Falla::Rechazo:
      anuncio_ = TramaEstado(0x20, false);
      return QByteArray(1, ENQ);
  }
  return {};
}

// abierto_ is 0 with no document, 1 for an invoice and 2 for a credit note; each kind has its own
// counter.
void SimuladorBMC::Cerrar() {
  if (abierto_ == 2)
    ++numeroNC_;
  else
    ++numeroCF_;
  ++cerrados_;
  abierto_ = 0;
  subtotal_ = impuesto_ = pagado_ = 0;
}

QByteArray SimuladorBMC::Ejecutar(const QByteArray& c) {
  // Only commands that really run are listed, not those a fault kept out.
  ejecutados_ << c;
  const QByteArray ack(1, ACK);
  if (c == "S1") {
    QList<QByteArray> l{"S100",          "0000000000",  N(numeroCF_, 8), N(numeroCF_ % 1000, 8), "0", "0",
                        N(ultimoZ_, 4),  "0",           "0",             "Z1A1234567",          "153045",
                        "281226",        N(numeroNC_, 8), "00000000"};
    return Trama(l.join('\n'));
  }
  if (c == "S2") {
    const qint64 total = subtotal_ + impuesto_;
    QList<QByteArray> l{N(subtotal_, 12), N(impuesto_, 12), N(0, 12), N(total, 12), N(total, 12)};
    return Trama("S2" + l.join('\n'));
  }
  if (c == "S3") return Trama("S3" + tasas_.join(QLatin1Char('\n')).toLatin1());
  if (c == ":1" || c == ":0") {
    slip_ = c == ":1";
    if (!slip_) micrLeido_ = false;
    return ack;
  }
  if (c == "S6") {
    const bool papel = slip_ && papelSlip_.first();
    // A reading is used up even while the slip is off, though the answer is then no paper.
    if (papelSlip_.size() > 1) papelSlip_.removeFirst();
    return Trama(QByteArray("S60") + (papel ? '1' : '0') + "00");
  }
  if (c == "?") {
    // Without an active slip nothing is read, and S7 then answers with no line.
    micrLeido_ = slip_;
    return ack;
  }
  if (c == "S7") return Trama("S7" + (micrLeido_ ? micr_ : QByteArray()));
  if (c.startsWith('<')) {
    if (slip_) ++estampados_;
    return ack;
  }
  // Unsigned, because the codes from 0xA0 up would compare as negative where char is signed.
  const auto b = static_cast<unsigned char>(c.isEmpty() ? 0 : c.at(0));
  if (c.startsWith('i') || c.startsWith('j')) {
    if (!abierto_) abierto_ = 1;
    return ack;
  }
  const bool lineaFactura = (b >= 0x20 && b <= 0x23) || (b >= 0xA0 && b <= 0xA3);
  // A 'd' line needs 20 bytes: 2 of type, 10 of price and 8 of quantity. Shorter 'd' commands are
  // just acknowledged.
  const bool lineaNota = b == 0xE4 || (b == 'd' && c.size() > 19);
  if (lineaFactura || lineaNota) {
    const int tipo = lineaFactura ? 1 : 2;
    const int largoTipo = lineaFactura ? 1 : 2;
    // The rate number: 0x21 and 0xA1 both give 1, and in a note it is the digit after the code. 0
    // means no tax.
    const int n = lineaFactura ? (b & 0x7F) - 0x20 : c.at(1) - '0';
    if (!abierto_ || abierto_ != tipo) abierto_ = tipo;
    const qint64 precio = c.mid(largoTipo, 10).toLongLong();
    const qint64 cant = c.mid(largoTipo + 10, 8).toLongLong();
    const int signo = (b >= 0xA0 && b <= 0xA3) || b == 'd' ? -1 : 1;
    // Quantities are in thousandths and halves round up: 1055 * 1500 is 1582.5 units, stored as
    // 1583. The sign goes on after rounding, so a reversed line takes back the same base.
    const qint64 base = signo * ((precio * cant + 500) / 1000);
    qint64 tasa = 0;
    // The first character of a rate line is skipped and the rest is hundredths of a percent:
    // "11600" is 16.00 %. A rate that is not in the list counts as 0.
    if (n >= 1 && n <= 3) tasa = tasas_.value(n - 1).mid(1).toLongLong();
    ultimaBase_ = base;
    ultimaTasa_ = tasa;
    subtotal_ += base;
    // At 1600 a base of 1583 adds 253 of tax (253.28 rounded).
    impuesto_ += (base * tasa + 5000) / 10000;
    return ack;
  }
  if (c.startsWith("p-")) {
    const qint64 pct = c.mid(2).toLongLong();  // hundredths of a percent
    // The discount applies to the last line alone, at that line's rate: "p-1000" on a base of 1583
    // takes off 158, and 25 of tax at 1600. From 100 % up it takes the whole base.
    const qint64 menos = pct >= 10000 ? ultimaBase_ : (ultimaBase_ * pct + 5000) / 10000;
    subtotal_ -= menos;
    impuesto_ -= (menos * ultimaTasa_ + 5000) / 10000;
    return ack;
  }
  if (c == "7") {
    // A cancelled document does not advance the invoice or note number.
    if (abierto_) ++cancelados_;
    abierto_ = 0;
    subtotal_ = impuesto_ = pagado_ = 0;
    return ack;
  }
  // Two characters follow the '2', then 12 digits of amount. Partial payments add up, and the one
  // that reaches the total closes the document: 600 and 400 close a total of 1000.
  if (c.startsWith('2') && c.size() == 15 && abierto_) {
    pagado_ += c.mid(3).toLongLong();
    if (pagado_ >= subtotal_ + impuesto_) Cerrar();
    return ack;
  }
  if ((c.startsWith('1') && c.size() == 3) || c.startsWith('f')) {
    // Closes whatever has been paid so far.
    if (abierto_) Cerrar();
    return ack;
  }
  if (c == "I0Z" || c == "I1Z") ++ultimoZ_;
  // A command not known above is acknowledged and changes no totals.
  return ack;
}
