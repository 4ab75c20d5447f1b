#pragma once

class Compania;
class QWidget;

// Gives the companies module its windows: the company selection and the
// first-company wizard, owned by the given window (may be null).
class VentanasCompania {
 public:
  static void Instalar(Compania& compania, QWidget* dueno = nullptr);
};
