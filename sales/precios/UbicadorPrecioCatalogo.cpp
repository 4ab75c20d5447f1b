/*
 * Forwards each price look-up to UbicacionPrecio unchanged and keeps no state.
 */
#include "precios/UbicadorPrecioCatalogo.h"

#include "precios/UbicacionPrecio.h"

bool UbicadorPrecioCatalogo::UbicarPrecio(PriceQuery& q, clsDB& db) { return UbicacionPrecio::UbicarPrecio(q, db); }
