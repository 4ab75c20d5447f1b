#pragma once
#include "precios/IUbicadorPrecio.h"

// The catalogue's price engine, lists read on each look-up unless the
// query carries the caller's.
class UbicadorPrecioCatalogo : public IUbicadorPrecio {
 public:
  bool UbicarPrecio(PriceQuery& q, clsDB& db) override;
};
