#include "dialogos/cCronometro.h"

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {
qint64 relojMonotono() {
  QElapsedTimer t;
  t.start();
  return t.msecsSinceReference();
}

qint32 resolucionMinima() {
  timespec r{};
  if (clock_getres(CLOCK_MONOTONIC, &r) != 0) return 1;
  const qint64 ns = qint64{r.tv_sec} * 1000000000 + r.tv_nsec;
  return static_cast<qint32>(std::clamp<qint64>((ns + 999999) / 1000000, 1, std::numeric_limits<qint32>::max()));
}
}  // namespace

cCronometro::cCronometro() : cCronometro(Reloj(relojMonotono)) { minima_ = resolucionMinima(); }

cCronometro::cCronometro(Reloj reloj) : reloj_(std::move(reloj)), maxima_(std::numeric_limits<qint32>::max()) {
  if (!reloj_) reloj_ = relojMonotono;
  Reset();
}

qint32 cCronometro::Elapsed() const {
  const qint64 transcurrido = reloj_() - inicio_;
  return static_cast<qint32>(std::clamp<qint64>(transcurrido, 0, std::numeric_limits<qint32>::max()));
}

void cCronometro::Reset() { inicio_ = reloj_(); }
