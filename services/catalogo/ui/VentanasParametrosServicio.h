#pragma once

// The service catalogue's windows the lower floors ask for: the item card's
// service parameters and the descriptor form of service lines and orders.
class VentanasParametrosServicio {
 public:
  // Once, at start-up.
  static void Instalar();
};
