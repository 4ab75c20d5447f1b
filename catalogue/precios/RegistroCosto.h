#pragma once
#include <QString>

#include "numeros/Monto.h"

// The cost record of an item in one inventory, unit and lot, as the cost
// reader answers it. The caller sets the item and what it knows of the
// rest; the reader fills the figures and hands back the unit, lot and
// inventory it used.
struct RegistroCosto {
  // In.
  QString idItem;
  bool AvisarError = false;    // say so when the costs cannot be read
  bool SolicitarCapa = false;  // with no lot given, let the user pick one

  // In and out: empty means the item's principal unit, no lot given, the
  // selected branch's inventory.
  QString Unidad;
  QString Capa;
  QString Inventario;

  // Out.
  Monto CostoActual;     // last cost, never negative
  Monto CostoPromedio;   // average cost, as stored
  bool Exento = false;
  bool Importado = false;
  Monto CostoCIF;        // landed foreign unit cost; 0 unless imported
  QString Moneda;        // currency of that cost; empty unless imported
  Monto TasaCambio{1};   // rate of that cost; 1 unless imported
  Monto PorcentajeCAP;   // of the item's department
};
