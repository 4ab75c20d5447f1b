#pragma once
#include <QtGlobal>

// A clock that never goes back and never wraps, for the deadlines of a
// printer exchange. The link only asks for the time; tests hand in their own
// clock so a printer that keeps silent times out without a real wait.
class IRelojMonotono {
 public:
  virtual ~IRelojMonotono() = default;
  // Milliseconds from an arbitrary origin.
  virtual qint64 AhoraMs() = 0;
};
