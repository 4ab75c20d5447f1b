#include "TrazoPieza.h"

#include <cmath>

namespace {

class Lector {
 public:
  explicit Lector(const QString& t) : t_(t) {}

  void saltarSeparadores() {
    while (i_ < t_.size() && (t_[i_].isSpace() || t_[i_] == u',')) ++i_;
  }
  bool fin() {
    saltarSeparadores();
    return i_ >= t_.size();
  }
  QChar actual() const { return t_[i_]; }
  void avanzar() { ++i_; }
  qsizetype posicion() const { return i_; }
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
    bool digitos = false;
    while (i_ < t_.size() && t_[i_].isDigit() && t_[i_].unicode() < 128) ++i_, digitos = true;
    if (i_ < t_.size() && t_[i_] == u'.') {
      ++i_;
      while (i_ < t_.size() && t_[i_].isDigit() && t_[i_].unicode() < 128) ++i_, digitos = true;
    }
    if (!digitos) return false;
    if (i_ < t_.size() && (t_[i_] == u'e' || t_[i_] == u'E')) {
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

bool fallar(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

bool TrazoPieza::Interpretar(const QString& texto, QPainterPath& camino, QString* error, int* abiertas) {
  if (texto.size() > kLargoMaximo) return fallar(error, QStringLiteral("el trazo es demasiado largo"));
  Lector l(texto);
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  if (!l.fin() && (l.actual() == u'F' || l.actual() == u'f')) {
    l.avanzar();
    if (l.fin()) return fallar(error, QStringLiteral("falta la regla de relleno"));
    if (l.actual() == u'0')
      p.setFillRule(Qt::OddEvenFill);
    else if (l.actual() != u'1')
      return fallar(error, QStringLiteral("regla de relleno desconocida"));
    l.avanzar();
  }
  if (l.fin()) return fallar(error, QStringLiteral("el trazo está vacío"));
  int puntos = 0;
  QPointF actual, inicioFigura;
  bool hayFigura = false, figuraAbierta = false;
  int sinCerrar = 0;
  QChar orden;
  const auto coordenada = [&](double& v) {
    if (!l.numero(v)) return false;
    return std::fabs(v) <= kCoordenadaMaxima;
  };
  while (!l.fin()) {
    if (l.actual().isLetter()) {
      orden = l.actual();
      l.avanzar();
    } else if (orden.isNull() || orden == u'Z' || orden == u'z') {
      return fallar(error, QStringLiteral("se esperaba una orden en la posición %1").arg(l.posicion() + 1));
    }
    const bool relativa = orden.isLower();
    const QChar o = orden.toUpper();
    if (o == u'Z') {
      if (!hayFigura) return fallar(error, QStringLiteral("cierre sin figura"));
      p.closeSubpath();
      figuraAbierta = false;
      actual = inicioFigura;
      continue;
    }
    if (o != u'M' && o != u'L' && o != u'H' && o != u'V')
      return fallar(error, QStringLiteral("orden desconocida \"%1\"").arg(orden));
    if (o != u'M' && !hayFigura) return fallar(error, QStringLiteral("el trazo no empieza con M"));
    // One set of coordinates at least, then as many as follow.
    bool primera = true;
    do {
      if (++puntos > kPuntosMaximos) return fallar(error, QStringLiteral("el trazo tiene demasiados puntos"));
      QPointF q = actual;
      if (o == u'H' || o == u'V') {
        double v = 0;
        if (!coordenada(v)) return fallar(error, QStringLiteral("número inválido en la posición %1").arg(l.posicion() + 1));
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
      if (o == u'M' && primera) {
        if (figuraAbierta) ++sinCerrar;
        figuraAbierta = true;
        p.moveTo(q);
        inicioFigura = q;
        hayFigura = true;
      } else {
        p.lineTo(q);
      }
      actual = q;
      primera = false;
    } while (l.empiezaNumero());
  }
  if (!hayFigura) return fallar(error, QStringLiteral("el trazo no tiene figuras"));
  if (figuraAbierta) ++sinCerrar;
  camino = p;
  if (abiertas) *abiertas = sinCerrar;
  if (error) error->clear();
  return true;
}
