/*
 * Fallback for the exchange of goods: posts nothing and shows nothing itself, leaving the reason
 * in error for the caller.
 */
#include "ServiciosCambioMercancia.h"

#include "ServicioVecino.h"

bool ServiciosCambioMercancia::CambiarMercanciaMismoPrecio(const Lado&, const Lado&, const Monto&, QWidget*, clsDB&,
                                                           QString& error) {
  error = ServicioVecino::textoNoDisponible(QStringLiteral("El cambio de mercancía"));
  return false;
}
