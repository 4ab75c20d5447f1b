#pragma once
#include "precios/PriceQuery.h"

class clsDB;

// The price look-up the sale lines are priced with. The catalogue's
// engine answers it in the program; a test hands its own prices.
class IUbicadorPrecio {
 public:
  virtual ~IUbicadorPrecio() = default;
  // True when a price was found, chosen or typed; q receives it.
  virtual bool UbicarPrecio(PriceQuery& q, clsDB& db) = 0;
};
