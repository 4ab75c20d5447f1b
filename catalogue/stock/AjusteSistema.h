#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

// One stock change the system makes by itself, as its ledger row records
// it. The caller fills the item, warehouse, resulting quantity and unit;
// the rest has its usual value and is completed when the row is written.
struct AjusteSistema {
  // Ledger kinds of the system's own moves.
  static constexpr qint32 kAjuste = 6;         // stock put back or corrected
  static constexpr qint32 kObtenidas = 8;      // units obtained by breaking
  static constexpr qint32 kDescompuestas = 9;  // larger units broken

  QString idItem;
  QString Deposito;
  Monto Cantidad;       // on hand after the change
  QString Presentacion;  // unit code
  QString Inventario;    // empty: the document's, handed back
  QString Capa;          // empty: "DEF"
  Monto Diferencia;      // quantity added or removed
  qint32 Motivo = -1;    // reason code; below 0 none is written
  Monto Costo{-1};       // below 0: the last cost of the lot, handed back
  qint32 Tipo = kAjuste;
  // On hand before the change, for a move the caller knows both sides of
  // (a transfer's source): recorded beside the quantity after it, and the
  // row is then costed by what it moved, as a user's adjustment is. None:
  // the row records no quantity before and is costed by what is left.
  std::optional<Monto> Anterior;
};
