#pragma once

// Installs the external databases card (card 50) and the database helpers'
// services: the cloud edition's answer.
class VentanasDBExterna {
 public:
  static void Instalar();
};
