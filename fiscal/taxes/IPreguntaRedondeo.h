#pragma once

class RedondeoTasa;

// Asks the user for the corrected figures of a stored tax row (the
// rounding dialog): true when accepted, with the accepted figures in the
// object it was given; false when cancelled.
class IPreguntaRedondeo {
 public:
  virtual ~IPreguntaRedondeo() = default;
  virtual bool Preguntar(RedondeoTasa& redondeo) = 0;
};
