/*
 * Plays the printer's side of the exchange: each frame uses up one scripted fault, has its check
 * digits and sequence byte tested, and is then carried out, rejected or answered from memory. The
 * reply is stored before a fault cuts, spoils or withholds it, so a resend can get it whole. Tests
 * script and inspect the printer through methods that lock m_; Atender works on the same members
 * and takes no lock itself.
 */
#include "SimuladorEpson.h"

#include <cstdio>

namespace {
constexpr char STX = 0x02, ETX = 0x03, FS = 0x1C, DEL = 0x7F, NAK = 0x15;

// Worked out here on its own, not with the code under test.
QByteArray Digitos(const QByteArray& t) {
  unsigned s = 0;
  for (char c : t) s += static_cast<unsigned char>(c);
  char d[8];
  std::snprintf(d, sizeof d, "%04X", s & 0xFFFFu);
  return QByteArray(d, 4);
}
}  // namespace

// Four check digits follow the ETX.
SimuladorEpson::SimuladorEpson() : ImpresoraSimulada(4) {}

// Detener has to run here: once the base destructor starts, these members are gone and Atender no
// longer dispatches to this class.
SimuladorEpson::~SimuladorEpson() { Detener(); }

void SimuladorEpson::Guionar(Falla f) {
  std::lock_guard<std::mutex> l(m_);
  fallas_.push_back(f);
}

void SimuladorEpson::Contestar(quint8 comando, const QList<QByteArray>& campos) {
  std::lock_guard<std::mutex> l(m_);
  contestaciones_[comando] = campos;
}

void SimuladorEpson::ContestarSegun(quint8 comando, const QByteArray& primerCampo, const QList<QByteArray>& campos) {
  std::lock_guard<std::mutex> l(m_);
  contestacionesSegun_[qMakePair(comando, primerCampo)] = campos;
}

void SimuladorEpson::EstablecerEstados(quint16 impresora, quint16 fiscal) {
  std::lock_guard<std::mutex> l(m_);
  estadoImpresora_ = impresora;
  estadoFiscal_ = fiscal;
}

QList<SimuladorEpson::Comando> SimuladorEpson::Ejecutados() const {
  std::lock_guard<std::mutex> l(m_);
  return ejecutados_;
}

void SimuladorEpson::OlvidarHechos() { ejecutados_.clear(); }

QByteArray SimuladorEpson::Respuesta(quint8 secuencia, quint8 comando, quint16 impresora, quint16 fiscal,
                                     const QList<QByteArray>& campos) {
  char e[16];
  QByteArray t;
  t += STX;
  t += static_cast<char>(secuencia);
  t += static_cast<char>(comando);
  std::snprintf(e, sizeof e, "%04X", impresora);
  t += FS;
  t += e;
  std::snprintf(e, sizeof e, "%04X", fiscal);
  t += FS;
  t += e;
  for (const QByteArray& c : campos) {
    t += FS;
    t += c;
  }
  t += ETX;
  // The sum covers STX through ETX. Sequence 0x20, command 0x38, states 0080 and 0600 and no
  // fields add up to 547, sent as "0223".
  return t + Digitos(t);
}

QByteArray SimuladorEpson::Atender(const QByteArray& trama) {
  const Falla falla = fallas_.empty() ? Falla::Ninguna : fallas_.front();
  if (!fallas_.empty()) fallas_.pop_front();

  // The ETX sits before four digits. The shortest valid frame has 8 bytes, which puts it at index
  // 3, after STX, sequence and command.
  const qsizetype etx = trama.size() - 5;
  // A NAK leaves the stored sequence alone, so the same frame sent again counts as new.
  if (falla == Falla::NAK || trama.mid(etx + 1, 4) != Digitos(trama.left(etx + 1)) || etx < 3)
    return QByteArray(1, NAK);
  if (falla == Falla::Silencio) return QByteArray();

  const auto secuencia = static_cast<quint8>(trama.at(1));
  const auto comando = static_cast<quint8>(trama.at(2));
  QByteArray respuesta;
  if (haySecuencia_ && secuencia == ultimaSecuencia_) {
    // A repeat: the last reply again, nothing done.
    respuesta = ultimaRespuesta_;
  } else if (falla == Falla::Rechazo) {
    // With the default states this gives 8080 and 8610. The rejection is stored too, so repeating
    // its sequence byte brings it back.
    respuesta = Respuesta(secuencia, comando, estadoImpresora_ | 0x8000, estadoFiscal_ | 0x8010, {"ERROR 79"});
  } else {
    Comando c;
    c.secuencia = secuencia;
    c.comando = comando;
    const QByteArray cuerpo = trama.mid(3, etx - 3);
    if (!cuerpo.isEmpty()) {
      // The body starts with FS; dropping it keeps split from yielding an empty first field. A
      // lone DEL stands for an empty field.
      for (QByteArray campo : cuerpo.mid(1).split(FS)) {
        if (campo == QByteArray(1, DEL)) campo.clear();
        c.campos << campo;
      }
    }
    ejecutados_ << c;
    const auto segun = contestacionesSegun_.find(qMakePair(comando, c.campos.value(0)));
    const QList<QByteArray> datos =
        segun != contestacionesSegun_.end() ? segun.value() : contestaciones_.value(comando);
    respuesta = Respuesta(secuencia, comando, estadoImpresora_, estadoFiscal_, datos);
  }
  haySecuencia_ = true;
  ultimaSecuencia_ = secuencia;
  ultimaRespuesta_ = respuesta;

  switch (falla) {
    case Falla::PerderRespuesta: return QByteArray();
    case Falla::CortarRespuesta: return respuesta.chopped(1);
    case Falla::SumaErronea: {
      QByteArray r = respuesta;
      // The last digit always changes: "0223" becomes "0220", and a final 0 becomes 1.
      r[r.size() - 1] = r.at(r.size() - 1) == '0' ? '1' : '0';
      return r;
    }
    case Falla::Ocupada: return QByteArray("\x0C\x0C") + respuesta;
    case Falla::SinPapel: return QByteArray("\x0E\x0E") + respuesta;
    case Falla::Goteo: Gotear(respuesta); return QByteArray();
    default: return respuesta;
  }
}
