#pragma once
#include <QtGlobal>

// The count behind the progress bar of a progress window: the range a task
// turns on, and the progress value it sets or advances, kept as given while
// the bar shows it within its range. A step past the largest 32-bit number
// raises ErrorVB 6 (overflow) and changes nothing.
class RangoProgreso {
 public:
  // Turns the bar on over Inicio to A, or off (APagar). A comes back as the
  // range's real end: never equal to Inicio, never below it, never 0.
  void Prender(qint32 Inicio, qint32& A, bool APagar);
  // Sets the progress value, or advances it by valor (Incrementar).
  void Estado(qint32 valor, bool Incrementar);

  bool Visible() const { return visible_; }
  qint32 Minimo() const { return minimo_; }
  qint32 Maximo() const { return maximo_; }
  // The value as kept, beyond the range too.
  qint32 Valor() const { return valor_; }
  // The value as the bar shows it: within the range.
  qint32 ValorMostrado() const;

 private:
  bool visible_ = false;
  qint32 minimo_ = 0;
  qint32 maximo_ = 100;
  qint32 valor_ = 0;
};
