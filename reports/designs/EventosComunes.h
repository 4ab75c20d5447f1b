#pragma once

// The code of the built-in designs of every design: page texts, the company logo and per-design field adjustments: hooks added by design
// name at start-up.
class EventosComunes {
 public:
  static void Registrar();
};
