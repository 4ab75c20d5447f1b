#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonFactura;

// The tip (service charge) line of a restaurant account: a line the program
// adds itself, read-only and protected, worth a share of the other lines.
// A sale holds at most one: the old one goes before the new amount is
// taken, so the tip never counts itself.
class TipVenta {
 public:
  // Database variable holding the tip item's code.
  static const QString kVariableCodigo;  // "CODTIP"

  // The tip item is made for the inventory given (empty: the branch's).
  TipVenta(clsRenglonFactura& lineas, clsDB& db, const QString& inventario = {});

  // Deletes every tip line outright (no authorisation, no removal log): an
  // account stored with two (combined, or a line moved in) keeps none.
  void EliminarTip();

  // Replaces the tip lines by one worth `porcentaje` (a fraction, 0.10) of
  // the other lines' local amount before their discounts, as a money
  // product (four decimals); the tip line itself takes no discount. A share not positive, or a sale without other
  // lines, leaves no tip line. False only when a tip was due and could not
  // be added (no tip item, a database failure); the old one is gone then.
  bool RefrescarTipOK(const Monto& porcentaje);

  // The lines already carry the tip line RefrescarTipOK would leave for
  // `porcentaje`: one live tip line of that share, worth that share of the
  // other lines, with no discount of its own (none when no tip is due).
  static bool AlDia(const clsRenglonFactura& lineas, const Monto& porcentaje);

  // The tip on `base` (the lines without any tip line): base x share, as a
  // money product (four decimals; 40.45 at 10 % is 4.045).
  static Monto MontoTip(const Monto& base, const Monto& porcentaje);

  // The tip item's code; the item is created the first time (the first free
  // code among TIP, TIP001 ... TIP999) and its code stored. False when no
  // item could be had.
  bool ObtenerCodigoTipOK(QString& codigo);

 private:
  clsRenglonFactura& lineas_;
  clsDB& db_;
  QString inventario_;
};
