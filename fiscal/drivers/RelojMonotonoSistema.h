#pragma once
#include "drivers/IRelojMonotono.h"

// The machine's steady clock.
class RelojMonotonoSistema : public IRelojMonotono {
 public:
  qint64 AhoraMs() override;
};
