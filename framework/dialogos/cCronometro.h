#pragma once
#include <QtGlobal>

#include <functional>

// Elapsed time in milliseconds from the machine's monotonic clock, as the
// database object times each query and command. It runs from its creation
// and starts again on Reset.
class cCronometro {
 public:
  // Milliseconds of a clock that only moves forward.
  using Reloj = std::function<qint64()>;

  cCronometro();
  explicit cCronometro(Reloj reloj);

  // Milliseconds since creation or the last Reset; a time too long for 32
  // bits reads as the largest 32-bit number, never as a negative one.
  qint32 Elapsed() const;
  // The clock's smallest step, in whole milliseconds (at least 1).
  qint32 MinimumResolution() const { return minima_; }
  // The longest time a reading can tell.
  qint32 MaximumResolution() const { return maxima_; }
  void Reset();

 private:
  Reloj reloj_;
  qint64 inicio_ = 0;
  qint32 minima_ = 1;
  qint32 maxima_ = 0;
};
