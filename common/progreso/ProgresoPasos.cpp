#include "progreso/ProgresoPasos.h"

#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"

#include <cstdint>
#include <limits>

namespace {
constexpr int kDesbordamiento = 6;

[[noreturn]] void desbordamiento() {
  throw ErrorVB(kDesbordamiento, QStringLiteral("Zel_Vuzazir"), CatalogoErroresVB::descripcion(kDesbordamiento));
}

bool cabeEn32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

ProgresoPasos::ProgresoPasos() : descripciones_{QString()} {}

void ProgresoPasos::establecerLS(int LS) {
  ls_ = LS;
  paso_ = 0;
}

int ProgresoPasos::porcentajeDe(int paso, int LS) {
  const std::int64_t n = std::int64_t{paso} * 100;
  if (!cabeEn32(n)) desbordamiento();
  // Whole-number arithmetic: a double can put a value just beside a half on
  // the half itself for large counts.
  const std::int64_t d = LS;
  std::int64_t q = n / d;
  const std::int64_t resto = n % d;
  const std::int64_t dobleResto = 2 * (resto < 0 ? -resto : resto);
  const std::int64_t absD = d < 0 ? -d : d;
  const std::int64_t haciaFuera = ((n < 0) != (d < 0)) ? -1 : 1;
  if (dobleResto > absD || (dobleResto == absD && q % 2 != 0)) q += haciaFuera;
  return static_cast<int>(q);
}

void ProgresoPasos::incrementar(int incremento) {
  const std::int64_t nuevo = std::int64_t{paso_} + incremento;
  if (!cabeEn32(nuevo)) desbordamiento();
  paso_ = static_cast<int>(nuevo);
  if (paso_ > ls_) paso_ = ls_;

  if (ls_ == 0) {
    textoProgreso_ = QStringLiteral(" ...");
    return;
  }
  porcentaje_ = porcentajeDe(paso_, ls_);
  textoProgreso_ = QStringLiteral(" (") + QString::number(porcentaje_) + QStringLiteral("%)");
}

void ProgresoPasos::establecerDescripcion(const QString& descripcion) { descripciones_ = QStringList{descripcion}; }

void ProgresoPasos::montar(const QString& valor) { descripciones_.append(valor); }

void ProgresoPasos::desmontar() {
  if (descripciones_.size() > 1) descripciones_.removeLast();
}

void ProgresoPasos::reiniciarDescripciones() { descripciones_ = QStringList{QString()}; }

QString ProgresoPasos::sufijo() const { return QStringLiteral(" - ") + descripcion() + textoProgreso_; }
