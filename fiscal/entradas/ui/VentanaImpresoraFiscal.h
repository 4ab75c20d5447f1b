#pragma once

class QWidget;

// Opens the fiscal printer window for reports and maintenance, modally
// over `propietario`, and releases it when it closes.
class VentanaImpresoraFiscal {
 public:
  static void MostrarVentanaImpresoraFiscal(QWidget* propietario);
};
