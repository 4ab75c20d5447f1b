#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The guard on a change of a price or a cost: a rise needs one right, a
// reduction another, and a supervisor may authorise either with their own
// credentials. A granted change is written to the event log ("MRED");
// amounts equal within the currency's minimum amount pass without asking.
// Asked before the caller begins its transaction: the right's prompt must
// never wait while rows are locked. The event goes through db (the main
// database object when null), so it commits or rolls back with the caller.
class PermisoCambioMonto {
 public:
  // The sale price on the item price card.
  static constexpr qint32 kPermisoAumentarPrecio = 20032;
  static constexpr qint32 kPermisoReducirPrecio = 550;
  // The unit cost on the item card.
  static constexpr qint32 kPermisoAumentarCosto = 551;
  static constexpr qint32 kPermisoReducirCosto = 552;
  static constexpr qint32 kEventoReduccion = 48;
  static constexpr qint32 kEventoAumento = 47;
  // The currency's minimum amount while the currency object does not hand
  // its own (Monedas.Minimo defaults to it).
  static constexpr Monto kMinimoPredeterminado = Monto::desdeDiezmilesimas(100);

  // True when the change may be made. A refusal with avisarError says so.
  static bool PermisoCambioMontoOK(const QString& idItem, const Monto& anterior, const Monto& nuevo,
                                   qint32 permisoAumentar, qint32 permisoReducir, const QString& concepto,
                                   bool avisarError, clsDB* db = nullptr,
                                   const Monto& minimo = kMinimoPredeterminado);

  // The amounts differ by less than the minimum.
  static bool IgualMonto(const Monto& a, const Monto& b, const Monto& minimo);
};
