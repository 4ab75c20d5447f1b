#pragma once
#include <QString>

#include <optional>

#include "importar/IClaseImportar.h"
#include "numeros/Monto.h"

// One row of the operator's price-list workbook, as read and as matched
// with the item master.
struct typeRenglonMovilnet {
  // The code the row creates its item under: derived when read, replaced
  // through the review.
  QString CodigoItem;
  QString Modelo;       // column A as read
  QString Descripcion;  // column A trimmed and upper-cased; the linked item's after matching
  QString CodigoMarca;  // brand code derived from column B
  QString Marca;        // column B as read
  QString Tecnologia;   // "CDMA", "GSM" or empty, from column C
  Monto PVP;            // column E: sale price, tax included
  Monto Costo;          // column G
  // The row's origin key (the MD5 of its brand and model), kept on the item
  // it is linked to.
  QString ClaveOrigen;
  QString ItemAsociado;  // the linked item, empty when none
  IClaseImportar::Estado Estado = IClaseImportar::Estado::Agregar;
  bool CodigoLibre = false;  // no item uses CodigoItem
  Monto DiferenciaPVP;       // PVP less the linked item's current price with its tax

  // What the last matching pass read of the linked item: its tax class
  // and exemption, its principal unit, and its current fixed price and
  // cost there (none when it has no row).
  qint32 ClaseImpuesto = 0;
  bool ItemExento = false;
  QString UnidadPrincipal;
  std::optional<Monto> PrecioActual;
  std::optional<Monto> CostoActual;
};
