#pragma once
#include <functional>

class QWidget;

// Windows of the purchases floor that other parts of the floor install:
// each registers its opener at start-up, and the purchase window calls it
// when the user asks. Until then the user is told it is not available.
class VentanasCompras {
 public:
  using Abrir = std::function<void(QWidget* dueno)>;

  // The bulk conversion of goods receipts into purchases (F7 of card 35).
  static void RegistrarConversionEntradas(Abrir abrir);
  static const Abrir& ConversionEntradas();
};
