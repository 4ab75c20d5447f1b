#pragma once

// The code of the built-in designs of inventory, transfers, adjustments, serials, price lists, tags and bar codes: hooks added by design
// name at start-up.
class EventosInventario {
 public:
  static void Registrar();
};
