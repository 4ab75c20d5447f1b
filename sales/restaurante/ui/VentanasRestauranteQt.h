#pragma once
#include "restaurante/IVentanasRestaurante.h"

class frmPos03;

// The restaurant's windows shown modally over the application.
class VentanasRestauranteQt : public IVentanasRestaurante {
 public:
  // The touch point of sale's record card.
  static constexpr qint32 kFichaPosTouch = 80;

  bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) override;
  // The touch point of sale through the card registry, its layout key
  // prefixed "5_", the account's data set on it as copies (properties of
  // the window), shown over the whole application until it closes.
  bool MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant& cuenta, QString& razon) override;
  // The touch window on the account handed (ModoRestaurant), or, for a new
  // sale at a cash counter, selling in that ambient in its own mode.
  static void PonerCuenta(frmPos03& pos, const CuentaTouchRestaurant& cuenta);
  // The slip in a fixed-pitch font, as wide as its lines, with "Cerrar".
  bool MostrarComprobante(const QString& titulo, const QStringList& lineas, QString& razon) override;
};
