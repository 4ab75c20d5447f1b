#include "restaurante/IVentanasRestaurante.h"

bool IVentanasRestaurante::SeleccionarMesa(const std::vector<MesaLibre>&, qint32& elegida) {
  elegida = -1;
  return false;
}

bool IVentanasRestaurante::MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant&, QString& razon) {
  razon = QStringLiteral("El punto de venta táctil no está disponible en esta instalación.");
  return false;
}
