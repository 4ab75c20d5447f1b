#pragma once

// The commission engine in the seams of the sale, the order save and the
// service lines, installed once at start-up.
class RegistroComisionesServicio {
 public:
  static void Instalar();
  static void Retirar();
};
