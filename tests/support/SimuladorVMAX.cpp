/*
 * Follows a document through its commands: opening clears the amounts, items and discounts change
 * them by tax slot, the total applies the configured rates, and closing moves the counters.
 * Atender first looks for a matching scripted fault, then checks for paper, and only then records
 * and carries out the command. Status, configuration and total are built from the same members the
 * commands and setters change. The public methods lock m_ or go through one that does; Atender
 * takes no lock itself.
 */
#include "SimuladorVMAX.h"

namespace {
constexpr char STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15;

QByteArray ConDatos(const QByteArray& d) { return QByteArray(1, STX) + d + QByteArray(1, ETX) + QByteArray(1, ACK); }

// These reads still work without paper. "O1" returns data too but is not among them, so it is
// refused then and shows up in Impresos.
bool EsLectura(const QByteArray& c) { return c == "_" || c == "Y0" || c == "Y1" || c == "Y3"; }
}  // namespace

// Nothing follows the ETX.
SimuladorVMAX::SimuladorVMAX()
    : ImpresoraSimulada(0), configuracion_(Configuracion("1600*800*2200", '2', '0', "VMX0012345")) {}

SimuladorVMAX::~SimuladorVMAX() { Detener(); }

QByteArray SimuladorVMAX::Configuracion(const QByteArray& tasas, char decimales, char incluido,
                                        const QByteArray& serial) {
  // Field 1 carries 25 characters before the first rate; field 4 the
  // decimals, 13 characters, the tax-included mark, the serial, the date
  // and the time.
  return QByteArray(25, 'X') + tasas + '*' + decimales + QByteArray(13, '0') + incluido +
         serial.leftJustified(10, ' ') + "28122026" + "1030";
}

void SimuladorVMAX::Guionar(Falla f, const QByteArray& prefijo) {
  std::lock_guard<std::mutex> l(m_);
  fallas_.emplace_back(prefijo, f);
}
void SimuladorVMAX::EstablecerEstado(int e) {
  std::lock_guard<std::mutex> l(m_);
  estado_ = e;
}
int SimuladorVMAX::Estado() const {
  std::lock_guard<std::mutex> l(m_);
  return estado_;
}
void SimuladorVMAX::EstablecerGrupo(Grupo g, quint8 v) {
  std::lock_guard<std::mutex> l(m_);
  grupos_[g] = v;
}
void SimuladorVMAX::ReponerPapel() {
  std::lock_guard<std::mutex> l(m_);
  // Clears only the paper-out bit; the other bits of the group keep their values.
  grupos_[PRT] &= static_cast<quint8>(~0x10);
}
void SimuladorVMAX::EstablecerConfiguracion(const QByteArray& y0) {
  std::lock_guard<std::mutex> l(m_);
  configuracion_ = y0;
}
void SimuladorVMAX::EstablecerUltimoZ(int z) {
  std::lock_guard<std::mutex> l(m_);
  ultimoZ_ = z;
}
void SimuladorVMAX::EstablecerContadores(int cf, int nc) {
  std::lock_guard<std::mutex> l(m_);
  cf_ = cf;
  nc_ = nc;
}
void SimuladorVMAX::CortarEstado(int bytes) {
  std::lock_guard<std::mutex> l(m_);
  corteEstado_ = bytes;
}
QList<QByteArray> SimuladorVMAX::Tramas() const {
  QList<QByteArray> comandos;
  for (const QByteArray& t : ImpresoraSimulada::Tramas()) comandos << t.mid(1, t.size() - 2);
  return comandos;
}
QList<QByteArray> SimuladorVMAX::Ejecutados() const {
  std::lock_guard<std::mutex> l(m_);
  return ejecutados_;
}
QList<QByteArray> SimuladorVMAX::Impresos() const {
  QList<QByteArray> r;
  // Ejecutados locks m_ and returns a copy. Locking here as well would take a non-recursive mutex
  // twice.
  for (const QByteArray& c : Ejecutados())
    if (!EsLectura(c)) r << c;
  return r;
}
int SimuladorVMAX::Documentos() const {
  std::lock_guard<std::mutex> l(m_);
  return documentos_;
}
int SimuladorVMAX::UltimoZ() const {
  std::lock_guard<std::mutex> l(m_);
  return ultimoZ_;
}
void SimuladorVMAX::OlvidarHechos() { ejecutados_.clear(); }

QByteArray SimuladorVMAX::BloqueEstado() const {
  QByteArray b;
  for (quint8 g : grupos_) b += static_cast<char>(g);
  // Position 6 of grupos_ is always overwritten by the state: 9 gives '9', 10 gives 'A', and a
  // value outside 0 to 10 gives '8'.
  b[6] = "0123456789A"[estado_ >= 0 && estado_ <= 10 ? estado_ : 8];
  // The default of -1 leaves all eight bytes; 0 gives an empty status.
  if (corteEstado_ >= 0) b.truncate(corteEstado_);
  return b;
}

QByteArray SimuladorVMAX::Total() const {
  // The rates of the configuration answer, in hundredths of a percent.
  const QList<QByteArray> campos = configuracion_.split('*');
  qint64 tasas[4] = {0, 0, 0, 0};
  // Slot 0 keeps rate 0, so its amounts pass untaxed. The first rate follows 25 leading
  // characters; with fewer than three fields all rates stay 0.
  if (campos.size() >= 3) {
    tasas[1] = campos.at(0).mid(25).toLongLong();
    tasas[2] = campos.at(1).toLongLong();
    tasas[3] = campos.at(2).toLongLong();
  }
  // Field 4 holds the decimals at index 0 and 13 characters at 1 to 13, which puts the
  // tax-included mark at 14.
  const bool incluido = campos.size() >= 4 && campos.at(3).size() >= 15 && campos.at(3).at(14) != '0';
  qint64 total = 0;
  for (int i = 0; i < 4; ++i) {
    const qint64 u = unidades_[static_cast<size_t>(i)];
    // Half away from zero on the printer's last decimal.
    total += incluido ? u : u + (u * tasas[i] + 5000) / 10000;
  }
  // Tax is rounded once per slot, not per item: 35 units at 1600 give 61000 / 10000 = 6, so the
  // slot adds 41.
  return QByteArray::number(total);
}

QByteArray SimuladorVMAX::Atender(const QByteArray& trama) {
  const QByteArray c = trama.mid(1, trama.size() - 2);
  Falla falla = Falla::Ninguna;
  for (auto it = fallas_.begin(); it != fallas_.end(); ++it) {
    // The oldest entry that matches wins, not simply the front one. Entries for other prefixes
    // stay queued, and an empty prefix matches any frame.
    if (it->first.isEmpty() || c.startsWith(it->first)) {
      falla = it->second;
      fallas_.erase(it);
      break;
    }
  }
  switch (falla) {
    case Falla::NAK:
    case Falla::Rechazo: return QByteArray(1, NAK);
    case Falla::Ocupada: return QByteArray(1, ENQ);
    case Falla::Silencio: return {};
    case Falla::SinPapel: grupos_[PRT] |= 0x10; return QByteArray(1, NAK);
    default: break;
  }
  // The flag outlives the frame that set it, so later commands are refused until ReponerPapel,
  // while "_" can still report it.
  if ((grupos_[PRT] & 0x10) && !EsLectura(c)) return QByteArray(1, NAK);

  ejecutados_ << c;
  QByteArray r(1, ACK);
  auto slot = [&](qsizetype pos) {
    const int s = c.size() > pos ? c.at(pos) - '0' : 0;
    // A missing or out-of-range slot character falls back to slot 0, which keeps the index inside
    // unidades_.
    return s >= 0 && s <= 3 ? static_cast<size_t>(s) : 0;
  };
  if (c == "_") {
    r = ConDatos(BloqueEstado());
  } else if (c == "Y0") {
    r = ConDatos(configuracion_);
  } else if (c == "Y1") {
    r = ConDatos(QByteArray::number(ultimoZ_).rightJustified(4, '0') + "*0");
  } else if (c == "Y3") {
    r = ConDatos(QByteArray::number(cf_) + "*0*" + QByteArray::number(nc_));
  } else if (c == "L&0" || c == "L&2") {
    devolucion_ = c == "L&2";
    estado_ = devolucion_ ? 9 : 1;
    unidades_ = {};
  } else if (c.startsWith("N1") || c.startsWith("R1")) {
    // Description (20), amount (10), slot (1).
    unidades_[slot(32)] += c.mid(22, 10).toLongLong();
    // The item code takes 2 characters and the description 20, hence the amount at 22 and the slot
    // at 32.
    estado_ = c.startsWith("R1") ? 10 : 2;
  } else if (c.startsWith("[0")) {
    unidades_[slot(32)] -= c.mid(22, 10).toLongLong();
  } else if (c.startsWith("\\")) {
    // One amount per slot, at offsets 21, 33, 45 and 57. A short command leaves the missing ones
    // at 0.
    for (size_t i = 0; i < 4; ++i) unidades_[i] -= c.mid(21 + static_cast<qsizetype>(12 * i), 12).toLongLong();
  } else if (c == "O1") {
    r = ConDatos(Total());
    // A return goes straight to state 4, which a sale reaches only with "P1".
    estado_ = devolucion_ ? 4 : 3;
  } else if (c.startsWith("P1")) {
    estado_ = 4;
  } else if (c == "M") {
    ++documentos_;
    if (devolucion_)
      ++nc_;
    else
      ++cf_;
    estado_ = 0;
    unidades_ = {};
    // This bit stays set until a "Z" clears it.
    grupos_[STV] |= 0x02;
  } else if (c == "Q" || c == "T" || c == "b") {
    estado_ = 0;
    unidades_ = {};
  } else if (c == "S") {
    estado_ = 6;
  } else if (c == "Z") {
    ++ultimoZ_;
    grupos_[STV] &= static_cast<quint8>(~0x02);
  }
  // Tested last, so the command has already taken effect; sending "M" again would count a second
  // document.
  if (falla == Falla::PerderRespuesta) return {};
  return r;
}
