#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "precios/PrecioCapa.h"

// One price offered for the item, in the order the lists are tried. Its
// list is the one the price is offered under (the virtual list, not its
// base).
struct PrecioOfrecido {
  // Where the price comes from.
  static constexpr char16_t kFijo = u'F';       // stored for the list itself
  static constexpr char16_t kVirtual = u'V';    // derived from the base list's stored price
  static constexpr char16_t kAutomatico = u'A'; // from a cost layer, the list holding no price
  static constexpr char16_t kHuerfano = u'H';   // from a cost layer, only when no list offered any

  QString Descripcion;  // "[lot] " first when every lot is offered
  PrecioCapa Precio;
  Monto Descuento;      // an amount, or a fraction of the price with DescuentoPorcentual
  bool DescuentoPorcentual = false;
  bool RequiereAutorizacion = false;
  QString TipoRetornado;

  // The line a list of the offered prices shows: "[F] [L1] DETAL".
  QString Texto() const { return u'[' + TipoRetornado + QStringLiteral("] ") + Descripcion; }
};
