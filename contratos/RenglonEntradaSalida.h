#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One line of a goods entry or exit document on its way to the posting
// engine.
struct RenglonEntradaSalida {
  QString idItem;
  QString Descripcion;
  QString idLista;
  Monto Cantidad;
  QString idDeposito;
  Monto AlicuotaImpuesto;
  Monto PrecioUnitario;
  Monto Total;
  Monto Impuesto;
  Monto Descuento;
  Monto DescuentoTotal;
  bool PrecioModificadoManual = false;
  bool EsEntrada = true;
  bool Exento = false;
  bool EsImportado = false;
  TasaImpuesto FactorCambio;
  TasaImpuesto FactorCambioDEF;
  QString Moneda;
  QString idUnidad;
  QString ItemCapaCodigo;
  qint32 ClaseI = 0;
  bool RequiereSeriales = false;
  // The ledger row the line comes from: the posting engine carries its
  // serials over to the new line.
  qint32 idMovimientoOrigen = 0;
  // The size-pattern cells the line moves (cell 1 first), with the pattern
  // and the text the source line kept; an empty pattern and every cell at
  // 0 for an item without sizes.
  QString idPatron;
  std::array<qint32, 36> Celdas{};
  QString DescripcionPatron;
  // The stock the line's row held when the line was made from it: when
  // set, the posting moves the row only while it still holds exactly that.
  std::optional<Monto> ExistenciaLeida;
};
