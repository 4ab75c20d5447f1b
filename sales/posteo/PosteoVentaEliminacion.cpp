#include "borrado/EliminacionVenta.h"
#include "posteo/AnulacionMovimientosVenta.h"
#include "posteo/PosteoVenta.h"

// A draft sale goes whole, on the connection the sales are posted on.
ResultadoPasoVenta PosteoVenta::EliminarVenta(qint32 idVenta) {
  EliminacionVenta e(db());
  return e.EliminarVenta(idVenta);
}

ResultadoPasoVenta PosteoVenta::AnularMovimientosCaja(clsDB& db, qint32 idVenta) {
  return AnulacionMovimientosVenta(db).AnularMovimientosCaja(idVenta);
}

ResultadoPasoVenta PosteoVenta::EliminarCuentaPorCobrar(clsDB& db, qint32 idVenta) {
  return AnulacionMovimientosVenta(db).EliminarCuentaPorCobrar(idVenta);
}
