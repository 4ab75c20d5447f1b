#include "restaurante/IVentanasRestaurante.h"

#include "ServicioVecino.h"

bool IVentanasRestaurante::SeleccionarMesa(const std::vector<MesaLibre>&, qint32& elegida) {
  elegida = -1;
  return false;
}

bool IVentanasRestaurante::MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant&, QString& razon) {
  razon = ServicioVecino::textoNoDisponible(QStringLiteral("El punto de venta táctil"));
  return false;
}
