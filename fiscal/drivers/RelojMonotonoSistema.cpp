/*
 * Counts whole milliseconds on the steady clock, which wall-clock changes do not move.
 */
#include "drivers/RelojMonotonoSistema.h"

#include <chrono>

qint64 RelojMonotonoSistema::AhoraMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
