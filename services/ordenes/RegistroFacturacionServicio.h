#pragma once

// What the service orders offer the sale that invoices them, installed once
// at start-up: the order's lines for the sale (IOrdenesServicio) and the
// exit of its consumed supplies with the sale (ISalidaInsumosOrdenVenta).
class RegistroFacturacionServicio {
 public:
  static void Instalar();
  static void Retirar();
};
