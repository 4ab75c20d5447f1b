/*
 * Reads the text of a tooth's path, made of the orders M, L, H, V and Z with an optional fill rule
 * in front, and turns it into painter paths. Lector moves a cursor over the text, and Interpretar
 * first gathers the points into figures and then draws them twice, once for the filling and once
 * for the outline. The caller's paths and count are assigned only at the end, so a failed reading
 * leaves them untouched and sets just the error text.
 */
#include "TrazoPieza.h"

#include <cmath>
#include <vector>

namespace {

// A cursor over the text. It keeps a reference, so the text must outlive it, and actual() does not
// check the end: call it only after fin() has returned false.
class Lector {
 public:
  explicit Lector(const QString& t) : t_(t) {}

  void saltarSeparadores() {
    while (i_ < t_.size() && (t_[i_].isSpace() || t_[i_] == u',')) ++i_;
  }
  // Skips blanks and commas first, so after a false the cursor stands on a meaningful character.
  bool fin() {
    saltarSeparadores();
    return i_ >= t_.size();
  }
  QChar actual() const { return t_[i_]; }
  void avanzar() { ++i_; }
  qsizetype posicion() const { return i_; }
  // Looks only at the first character, to see whether another set of coordinates follows; a lone
  // "-" passes here and is refused by numero.
  bool empiezaNumero() {
    saltarSeparadores();
    if (i_ >= t_.size()) return false;
    const QChar c = t_[i_];
    return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
  }
  // A decimal number: sign, digits, point, digits, exponent.
  bool numero(double& v) {
    saltarSeparadores();
    const qsizetype inicio = i_;
    if (i_ < t_.size() && (t_[i_] == u'-' || t_[i_] == u'+')) ++i_;
    // At least one digit is needed on either side of the point: "5." and ".5" are numbers, "." is
    // not. isDigit also accepts digits of other scripts, hence the limit to codes below 128.
    bool digitos = false;
    while (i_ < t_.size() && t_[i_].isDigit() && t_[i_].unicode() < 128) ++i_, digitos = true;
    if (i_ < t_.size() && t_[i_] == u'.') {
      ++i_;
      while (i_ < t_.size() && t_[i_].isDigit() && t_[i_].unicode() < 128) ++i_, digitos = true;
    }
    if (!digitos) return false;
    if (i_ < t_.size() && (t_[i_] == u'e' || t_[i_] == u'E')) {
      // The exponent is explored with a second index and taken only if it has a digit. In "2e" the
      // number is 2 and the "e" is left to be read as an order, which is then refused.
      qsizetype j = i_ + 1;
      if (j < t_.size() && (t_[j] == u'-' || t_[j] == u'+')) ++j;
      if (j < t_.size() && t_[j].isDigit() && t_[j].unicode() < 128) {
        while (j < t_.size() && t_[j].isDigit() && t_[j].unicode() < 128) ++j;
        i_ = j;
      }
    }
    bool ok = false;
    v = t_.mid(inicio, i_ - inicio).toDouble(&ok);
    return ok && std::isfinite(v);
  }

 private:
  const QString& t_;
  qsizetype i_ = 0;
};

// Returns false so that a caller can set the text and leave in one statement; `error` may be null.
bool fallar(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

bool TrazoPieza::Interpretar(const QString& texto, QPainterPath& camino, QString* error, int* abiertas,
                             QPainterPath* contorno) {
  if (texto.size() > kLargoMaximo) return fallar(error, QStringLiteral("el trazo es demasiado largo"));
  Lector l(texto);
  // Without a prefix the winding rule applies, the same as with F1; F0 selects the odd-even rule.
  Qt::FillRule regla = Qt::WindingFill;
  if (!l.fin() && (l.actual() == u'F' || l.actual() == u'f')) {
    l.avanzar();
    if (l.fin()) return fallar(error, QStringLiteral("falta la regla de relleno"));
    if (l.actual() == u'0')
      regla = Qt::OddEvenFill;
    else if (l.actual() != u'1')
      return fallar(error, QStringLiteral("regla de relleno desconocida"));
    l.avanzar();
  }
  if (l.fin()) return fallar(error, QStringLiteral("el trazo está vacío"));
  struct Figura {
    std::vector<QPointF> puntos;
    bool cerrada = false;
  };
  std::vector<Figura> figuras;
  bool enFigura = false;  // a figure is open to further lines
  int puntos = 0;
  QPointF actual, inicioFigura;
  QChar orden;
  const auto coordenada = [&](double& v) {
    if (!l.numero(v)) return false;
    return std::fabs(v) <= kCoordenadaMaxima;
  };
  while (!l.fin()) {
    // The inner loop below takes every repeated set of coordinates, so a number can only arrive
    // here without its letter at the very start or after a Z, and both are errors.
    if (l.actual().isLetter()) {
      orden = l.actual();
      l.avanzar();
    } else if (orden.isNull() || orden == u'Z' || orden == u'z') {
      return fallar(error, QStringLiteral("se esperaba una orden en la posición %1").arg(l.posicion() + 1));
    }
    const bool relativa = orden.isLower();
    const QChar o = orden.toUpper();
    if (o == u'Z') {
      if (!enFigura) return fallar(error, QStringLiteral("cierre sin figura"));
      figuras.back().cerrada = true;
      enFigura = false;
      // The current point goes back to the figure's start, so a relative order after Z counts from
      // there.
      actual = inicioFigura;
      continue;
    }
    if (o != u'M' && o != u'L' && o != u'H' && o != u'V')
      return fallar(error, QStringLiteral("orden desconocida \"%1\"").arg(orden));
    if (o != u'M' && figuras.empty()) return fallar(error, QStringLiteral("el trazo no empieza con M"));
    // One set of coordinates at least, then as many as follow.
    bool primera = true;
    do {
      if (++puntos > kPuntosMaximos) return fallar(error, QStringLiteral("el trazo tiene demasiados puntos"));
      // Starting from the current point lets H and V keep the other coordinate: at (10, 20), "h 5"
      // gives (15, 20) and "V 5" gives (10, 5).
      QPointF q = actual;
      if (o == u'H' || o == u'V') {
        double v = 0;
        if (!coordenada(v))
          return fallar(error, QStringLiteral("número inválido en la posición %1").arg(l.posicion() + 1));
        if (o == u'H')
          q.setX(relativa ? actual.x() + v : v);
        else
          q.setY(relativa ? actual.y() + v : v);
      } else {
        double x = 0, y = 0;
        if (!coordenada(x) || !coordenada(y))
          return fallar(error, QStringLiteral("número inválido en la posición %1").arg(l.posicion() + 1));
        q = relativa ? actual + QPointF(x, y) : QPointF(x, y);
      }
      // Only the first pair after M moves; further pairs are lines, so "M 0,0 10,0 10,10" is one
      // figure of three points. An M while a figure is open leaves that figure unclosed.
      if (o == u'M' && primera) {
        figuras.push_back({{q}, false});
        inicioFigura = q;
        enFigura = true;
      } else {
        // A line after a close starts a new figure where the last one began.
        if (!enFigura) {
          figuras.push_back({{actual}, false});
          inicioFigura = actual;
          enFigura = true;
        }
        figuras.back().puntos.push_back(q);
      }
      // Updated after each set, so relative sets add up: "l 5,0 5,0" from (0, 0) ends at (10, 0).
      actual = q;
      primera = false;
    } while (l.empiezaNumero());
  }
  if (figuras.empty()) return fallar(error, QStringLiteral("el trazo no tiene figuras"));
  // p is the path for filling and c the outline; they differ only in open figures that return to
  // their start.
  QPainterPath p, c;
  p.setFillRule(regla);
  c.setFillRule(regla);
  int sinCerrar = 0;
  for (const Figura& f : figuras) {
    const std::vector<QPointF>& v = f.puntos;
    // Figures are created with their first point, so front() always exists.
    p.moveTo(v.front());
    c.moveTo(v.front());
    for (size_t i = 1; i < v.size(); ++i) p.lineTo(v[i]);
    if (f.cerrada) {
      p.closeSubpath();
      for (size_t i = 1; i < v.size(); ++i) c.lineTo(v[i]);
      c.closeSubpath();
      continue;
    }
    ++sinCerrar;
    // The painter joins a figure that ends where it began as if it were
    // closed: its last line is drawn in two halves so that it stays open.
    const size_t n = v.size();
    // With only two equal points there is no shape to keep open, so at least three are required.
    const bool vuelve = n > 2 && v.back() == v.front();
    for (size_t i = 1; i < (vuelve ? n - 1 : n); ++i) c.lineTo(v[i]);
    if (vuelve) {
      // If the last line goes from (10, 0) back to (0, 0), it is drawn to (5, 0), then a move to
      // that same point starts a new subpath that goes on to (0, 0). Neither part ends where it
      // began.
      const QPointF medio = (v[n - 2] + v[n - 1]) / 2.0;
      c.lineTo(medio);
      c.moveTo(medio);
      c.lineTo(v[n - 1]);
    }
  }
  camino = p;
  if (contorno) *contorno = c;
  if (abiertas) *abiertas = sinCerrar;
  if (error) error->clear();
  return true;
}
