#pragma once
#include <QString>

// One warehouse a user is bound to in an inventory, as the rights card
// lists it: the description is empty when the warehouse no longer exists.
struct DerechoDeposito {
  QString idDeposito;
  QString Descripcion;
  bool DisponibleVentasPorOficina = true;
  bool DisponiblePuntoDeVenta = true;
};
