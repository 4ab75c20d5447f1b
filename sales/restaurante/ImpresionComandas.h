#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Sends committed kitchen tickets to their kitchen areas. A ticket is taken
// for printing by one conditional update of its print count before it is
// printed, so two stations sending the same sale's tickets print each one
// once; a ticket no area could print is handed back, unprinted, for the
// next time. Never inside a transaction: a ticket is printed only once the
// save that made it has committed.
class ImpresionComandas {
 public:
  // Ventas.ImprimirComandasVenta: the sale's tickets never printed. False
  // with the reason of the first ticket that could not be printed (the
  // others are still tried).
  static bool ImprimirComandasVenta(clsDB& db, qint32 idVenta, QString& razon);
  // One ticket, when it was never printed (true, doing nothing, when it
  // already was).
  static bool ImprimirComanda(clsDB& db, qint32 idComanda, QString& razon);
};
