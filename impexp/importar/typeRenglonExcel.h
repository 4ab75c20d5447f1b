#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// An amount read from one workbook cell: present when the cell held a
// number (or a text that reads as one).
struct typeMontoCelda {
  bool Presente = false;
  Monto Monto_;
};

// One data row of the price-list workbook with what the matching pass
// decided for it.
struct typeRenglonExcel {
  QString CodigoItem;           // column 1, cleaned to 14 characters
  QString Descripcion;          // column 2, cleaned to 125; the code when empty
  QString DescripcionAsociada;  // the linked item's description
  QString CodigoMarca;          // column 3, "DEF" when empty
  QString CodigoDepartamento;   // column 4, "DEF" when empty
  typeMontoCelda PVP;           // column 6: price of the principal unit, tax included
  typeMontoCelda Costo;         // column 5: cost of the principal unit
  QString UnidadAlterna;        // column 8
  qint32 Multiplicador = 0;     // column 9; 0 when not a number
  typeMontoCelda PVPUnidadAlterna;    // column 11, tax included
  typeMontoCelda CostoUnidadAlterna;  // column 10
  typeMontoCelda CantidadInicial;     // column 13, new items only

  // Matching. The tax class and exemption are the linked item's own (a new
  // item is class 0, exempt in a free zone); the principal unit is the one
  // the item really has in the inventory ("DEF" for a new item).
  qint32 ClaseImpuesto = 0;
  bool Exento = false;
  QString UnidadPrincipal = QStringLiteral("DEF");
  QString idItemAsociado;
  qint32 Estado = 0;  // 0 "No procesar", 1 "Actualizar", 2 "Agregar"
  bool CodigoLibre = false;
  Monto Dif;
  bool CambioPVP = false;
  bool CambioCosto = false;
  bool AplicaUnidadAlterna = false;
  bool ActualizarPVPAlterna = false;
  bool ActualizarCostoAlterna = false;
  // The item's current cost and sale price with tax, when it has them: the
  // direction of each change decides which right the posting asks for.
  bool TieneCostoActual = false;
  Monto CostoActual;
  bool TienePrecioActual = false;
  Monto PrecioActualConImpuesto;
};
