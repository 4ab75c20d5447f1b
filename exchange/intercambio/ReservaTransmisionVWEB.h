#pragma once
#include <QString>

// The mark of the one transmission this computer runs at a time.
class ReservaTransmisionVWEB {
 public:
  ReservaTransmisionVWEB();
  ~ReservaTransmisionVWEB();
  bool Obtenida() const { return obtenida_; }

 private:
  bool obtenida_ = false;
};
