/*
 * Base answers that open no window: each method returns false at once, the two display calls with
 * a reason in razon.
 */
#include "restaurante/IVentanasRestaurante.h"

#include "ServicioVecino.h"

bool IVentanasRestaurante::SeleccionarMesa(const std::vector<MesaLibre>&, qint32& elegida) {
  // -1 indexes no table, so an earlier choice left in elegida cannot be mistaken for this one.
  elegida = -1;
  return false;
}

bool IVentanasRestaurante::MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant&, QString& razon) {
  razon = ServicioVecino::textoNoDisponible(QStringLiteral("El punto de venta táctil"));
  return false;
}

bool IVentanasRestaurante::MostrarComprobante(const QString&, const QStringList&, QString& razon) {
  razon = ServicioVecino::textoNoDisponible(QStringLiteral("La vista de los comprobantes de la cuenta"));
  return false;
}
