#include "balanza/TramaBalanza.h"

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Half to even of n / d for d > 0.
qint64 dividirPar(qint64 n, qint64 d) {
  qint64 q = n / d;
  qint64 r = n % d;
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q % 2) != 0)) ++q;
  return q;
}

}  // namespace

void TramaBalanza::Reiniciar() {
  trama_.clear();
  enTrama_ = false;
}

TramaBalanza::Resultado TramaBalanza::Alimentar(const QByteArray& bytes) {
  Resultado r;
  for (char c : bytes) {
    if (c == 'S') {
      trama_.clear();
      enTrama_ = true;
    } else if (c == 'P') {
      // A close mark without its open mark (the reading began in the middle
      // of a frame) closes nothing.
      if (enTrama_) {
        r.tramasCerradas = true;
        if (const auto g = Interpretar(trama_)) r.gramos = g;
      }
      enTrama_ = false;
      trama_.clear();
    } else if (enTrama_) {
      if (trama_.size() >= kMaximo) {
        // Not a frame of this scale: drop it until the next "S".
        enTrama_ = false;
        trama_.clear();
      } else {
        trama_ += c;
      }
    }
  }
  return r;
}

std::optional<qint32> TramaBalanza::Interpretar(const QByteArray& texto) {
  if (texto.size() <= 2) return std::nullopt;
  if (!texto.endsWith("kg")) return std::nullopt;
  QByteArray n = texto.left(texto.size() - 2).trimmed();
  bool negativo = false;
  if (!n.isEmpty() && (n[0] == '-' || n[0] == '+')) {
    negativo = n[0] == '-';
    n = n.mid(1);
  }
  const qsizetype punto = n.indexOf('.');
  const QByteArray entera = punto < 0 ? n : n.left(punto);
  const QByteArray decimales = punto < 0 ? QByteArray() : n.mid(punto + 1);
  if (entera.isEmpty() && decimales.isEmpty()) return std::nullopt;
  if (entera.size() > 9) return std::nullopt;
  qint64 diezmilesimas = 0;
  for (char c : entera) {
    if (!esDigito(c)) return std::nullopt;
    diezmilesimas = diezmilesimas * 10 + (c - '0');
  }
  // Four decimals, the rest rounding half to even.
  qint64 fraccion = 0;
  qint64 escala = 1;
  if (decimales.size() > 12) return std::nullopt;
  for (char c : decimales) {
    if (!esDigito(c)) return std::nullopt;
    fraccion = fraccion * 10 + (c - '0');
    escala *= 10;
  }
  diezmilesimas = diezmilesimas * 10000;
  if (escala <= 10000) {
    diezmilesimas += fraccion * (10000 / escala);
  } else {
    diezmilesimas += dividirPar(fraccion, escala / 10000);
  }
  if (negativo) diezmilesimas = -diezmilesimas;
  // Grams are the kilograms times 1000: ten-thousandths over 10.
  const qint64 gramos = dividirPar(diezmilesimas, 10);
  if (gramos > INT32_MAX || gramos < INT32_MIN) return std::nullopt;
  return static_cast<qint32>(gramos);
}
