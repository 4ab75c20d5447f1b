#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One installation line: the item chosen for a category of the item's
// installation template, its quantity from the dimensions, its price and
// the cut values once recorded.
struct typeLineaInstalacion {
  // The category's quantity mode that works from an area.
  static constexpr qint32 kModalidadArea = 1;

  QString idItem;
  QString idUnidad;
  // Price list the price came from; not stored.
  QString idLista;
  // The item's description, read from the item; not stored.
  QString Descripcion;
  QString Etiqueta;
  qint32 ModalidadCantidad = 0;
  qint32 DimensionXTeorica = 0;
  qint32 DimensionYTeorica = 0;
  Monto CantidadTeorica;
  bool DespieceRealizado = false;
  QString DespieceRealizadoPor;
  QString DespieceRealizadoFecha;
  qint32 DimensionXDespiece = 0;
  qint32 DimensionYDespiece = 0;
  Monto CantidadDespiece;
  Monto PrecioUnitario;
  // From the price look-up; not stored.
  qint32 ClaseI = 0;
  bool Exento = false;
  bool PrecioEstablecidoManual = false;
  // Shown on the quote; the names of these lines make the pieces' text.
  bool MostrarEnPresupuesto = false;

  bool operator==(const typeLineaInstalacion&) const = default;
};
