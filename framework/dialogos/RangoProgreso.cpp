#include "dialogos/RangoProgreso.h"

#include <algorithm>
#include <limits>

#include "errores/ErrorVB.h"

namespace {
qint32 sumar(qint32 a, qint32 b) {
  const qint64 r = qint64{a} + b;
  if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
    throw ErrorVB(ErrorVB::kDesbordamiento, QStringLiteral("clsControlesFormProgreso"),
                  QStringLiteral("Desbordamiento"));
  return static_cast<qint32>(r);
}
}  // namespace

void RangoProgreso::Prender(qint32 Inicio, qint32& A, bool APagar) {
  qint32 fin = A;
  if (Inicio == fin) fin = sumar(fin, 1);
  if (APagar) {
    A = fin;
    visible_ = false;
    valor_ = 1;
    return;
  }
  if (fin < Inicio) fin = sumar(Inicio, 1);
  if (fin == Inicio || fin == 0) fin = sumar(fin, 1);
  A = fin;
  visible_ = true;
  minimo_ = Inicio;
  maximo_ = fin;
  valor_ = Inicio;
}

void RangoProgreso::Estado(qint32 valor, bool Incrementar) { valor_ = Incrementar ? sumar(valor_, valor) : valor; }

qint32 RangoProgreso::ValorMostrado() const { return std::clamp(valor_, minimo_, std::max(minimo_, maximo_)); }
