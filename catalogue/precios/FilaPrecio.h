#pragma once
#include <QDate>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// One stored price as a writer sets it: its key, the new net price and
// what the writer stamps on the row.
struct FilaPrecio {
  QString Inv;
  QString idLista;
  QString idItem;
  QString idUnidad;
  QString ItemCapaCodigo;          // empty: "DEF", the item without lots
  Monto Precio;                    // without tax
  Monto PrecioExt;                 // the same price in the item's foreign currency
  bool Exento = false;
  bool Fijo = true;                // set by a user or an import
  QDate FechaAjuste;               // the server's date; no time of day
  QString idUsuario;
  // The margin in force when the price was set, only when the writer keeps
  // one (no value: Null, set without a margin).
  bool escribirMargen = false;
  std::optional<Monto> MargenFijado;
  // A price saved by hand drops its financing template.
  bool quitarFinanciamiento = false;
};
