#pragma once
#include "drivers/IRelojMonotono.h"

// A clock that moves a second at each look: every wait of a printer link
// ends after a few dozen reads, never on the wall clock.
class RelojFuzz : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return ms_ += 1000; }

 private:
  qint64 ms_ = 0;
};
