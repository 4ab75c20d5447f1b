#pragma once
#include <QString>

// The few warnings and questions of the stock look-ups that the windows show
// as they are, through the program's message service.
class AvisosInventario {
 public:
  // The caller passes the unit the presentation choice gave: an empty one
  // means the item has no unit for this kind of transaction, which is said;
  // the caller then abandons the line. True when there is a unit.
  static bool AvisarSinPresentaciones(const QString& idUnidad);
  // Yes to the full serial check, which is best run outside working hours
  // (No is the default answer).
  static bool ConfirmarChequeoSeriales();
  // No warehouse was chosen to receive a web order: where to enable one.
  static void AvisarSinDepositoRecepcionWeb();
};
