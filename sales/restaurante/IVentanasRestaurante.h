#pragma once
#include <QtGlobal>

#include <vector>

#include <QString>
#include <QStringList>

#include "restaurante/CuentaTouchRestaurant.h"
#include "restaurante/MesaLibre.h"

// The table-choice window of the restaurant and the touch point of sale
// an account is edited in. Until the restaurant module
// installs its own, no table can be chosen (the choice reads as cancelled),
// so nothing waits for a window nobody can answer.
class IVentanasRestaurante {
 public:
  virtual ~IVentanasRestaurante() = default;

  // One of `mesas` (never empty); true with its index in `elegida`.
  virtual bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida);
  // Shows the touch point of sale over the whole application for one
  // account and returns once it was closed; false (with the reason) when it
  // could not be shown. Until the touch point of sale is installed it says
  // so.
  virtual bool MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant& cuenta, QString& razon);
  // A slip of the account (pro-forma, annulment) on screen, as the fixed-width
  // text it is, when the station has no queue to print it on; true once it
  // was shown. Until the restaurant module installs its own, nothing is
  // shown and the reason says so.
  virtual bool MostrarComprobante(const QString& titulo, const QStringList& lineas, QString& razon);
};
