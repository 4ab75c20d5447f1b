/*
 * Carries out each frame by its first character, moving the open document, the counters and the Z
 * number, and answers with optional text and a closing ACK. A scripted fault is taken from the
 * queue before anything else and either stops the command or only spoils its answer. Nothing
 * recognises a repeated frame, so a resend is carried out again. The public methods lock m_ around
 * the shared state, while Atender itself takes no lock.
 */
#include "SimuladorNPF542.h"

#include <cstdio>

namespace {
constexpr char ACK = 0x06, NAK = 0x15;

bool EsLectura(char c) { return c == 'c' || c == '^'; }
}  // namespace

// Nothing follows the ETX.
SimuladorNPF542::SimuladorNPF542() : ImpresoraSimulada(0) {}

SimuladorNPF542::~SimuladorNPF542() { Detener(); }

void SimuladorNPF542::Guionar(Falla f) {
  std::lock_guard<std::mutex> l(m_);
  fallas_.push_back(f);
}

void SimuladorNPF542::Liberar() {
  QByteArray r;
  {
    std::lock_guard<std::mutex> l(m_);
    // The swap leaves retenida_ empty, so an answer is released once. Several held answers go out
    // together, in order.
    r.swap(retenida_);
  }
  Enviar(r);
}

void SimuladorNPF542::EstablecerPapel(bool hay) {
  std::lock_guard<std::mutex> l(m_);
  papel_ = hay;
}

void SimuladorNPF542::EstablecerContadores(qint32 ultimoDocumento, qint32 documentosDia, qint32 ultimoZ) {
  std::lock_guard<std::mutex> l(m_);
  ultimoDocumento_ = ultimoDocumento;
  documentosDia_ = documentosDia;
  ultimoZ_ = ultimoZ;
}

void SimuladorNPF542::EstablecerSerial(const QByteArray& serial) {
  std::lock_guard<std::mutex> l(m_);
  serial_ = serial;
}

void SimuladorNPF542::EstablecerLineasInformacion(int lineas) {
  std::lock_guard<std::mutex> l(m_);
  lineasInformacion_ = lineas;
}

QList<QByteArray> SimuladorNPF542::Ejecutados() const {
  std::lock_guard<std::mutex> l(m_);
  return ejecutados_;
}

int SimuladorNPF542::DocumentosEmitidos() const {
  std::lock_guard<std::mutex> l(m_);
  return emitidos_;
}

int SimuladorNPF542::DocumentosAnulados() const {
  std::lock_guard<std::mutex> l(m_);
  return anulados_;
}

bool SimuladorNPF542::DocumentoAbierto() const {
  std::lock_guard<std::mutex> l(m_);
  return abierto_;
}

qint32 SimuladorNPF542::UltimoZ() const {
  std::lock_guard<std::mutex> l(m_);
  return ultimoZ_;
}

void SimuladorNPF542::OlvidarHechos() { ejecutados_.clear(); }

QByteArray SimuladorNPF542::Informacion(qint32 ultimoDocumento, qint32 documentosDia, const QByteArray& serial) {
  // Lines 20, 21 and 27 are the ones a driver reads; the rest is filler of
  // the same shape.
  QList<QByteArray> lineas;
  for (int i = 0; i < 29; ++i) lineas << QByteArray("Linea ") + QByteArray::number(i) + ": 0";
  char t[64];
  std::snprintf(t, sizeof t, "Documentos del dia: %04d", documentosDia);
  lineas[20] = t;
  std::snprintf(t, sizeof t, "Ultimo documento: %08d", ultimoDocumento);
  lineas[21] = t;
  // The serial is padded with blanks on both sides, so a reader has to trim it.
  lineas[27] = "  " + serial + "  ";
  return lineas.join('\n');
}

QByteArray SimuladorNPF542::Atender(const QByteArray& trama) {
  const Falla falla = fallas_.empty() ? Falla::Ninguna : fallas_.front();
  if (!fallas_.empty()) fallas_.pop_front();

  const QByteArray cuerpo = trama.mid(1, trama.size() - 2);
  if (falla == Falla::NAK || cuerpo.isEmpty()) return QByteArray(1, NAK);
  if (falla == Falla::Silencio) return QByteArray();
  const char c = cuerpo.at(0);
  // The fault is already used up here, even when the lack of paper refuses the frame.
  if (!papel_ && !EsLectura(c)) return QByteArray(1, NAK);

  QByteArray texto;
  switch (c) {
    case 'K': abierto_ = true; break;
    case 'Q':
    case 'S':
      // Only an open document counts. From the defaults, K then Q moves the last document from
      // 1200 to 1201 and the day's count from 7 to 8; a second Q is still acknowledged but changes
      // neither.
      if (abierto_) {
        ++emitidos_;
        ++ultimoDocumento_;
        ++documentosDia_;
      }
      abierto_ = false;
      break;
    case 'O':
      // Cancelling leaves the last document number and the day's count as they were.
      if (abierto_) ++anulados_;
      abierto_ = false;
      break;
    case 'Z':
      ++ultimoZ_;
      documentosDia_ = 0;
      break;
    case 'c': {
      QList<QByteArray> lineas = Informacion(ultimoDocumento_, documentosDia_, serial_).split('\n');
      while (lineas.size() > lineasInformacion_) lineas.removeLast();
      while (lineas.size() < lineasInformacion_) lineas << "Linea extra: 0";
      texto = lineas.join('\n');
      break;
    }
    case '^': {
      char z[16];
      std::snprintf(z, sizeof z, "Z:%04d", ultimoZ_);
      texto = z;
      break;
    }
    default: break;
  }
  ejecutados_ << cuerpo;
  const QByteArray respuesta = texto + ACK;

  switch (falla) {
    case Falla::PerderRespuesta: return QByteArray();
    // "Z:0041" is cut to "Z:0". A command without text sends nothing at all, just like a lost
    // answer.
    case Falla::CortarRespuesta: return texto.left(texto.size() / 2);
    case Falla::Ocupada: retenida_ += respuesta; return QByteArray();
    default: return respuesta;
  }
}
