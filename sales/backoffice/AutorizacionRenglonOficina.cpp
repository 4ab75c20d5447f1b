/*
 * Stops at the first missing right that is not granted; when no verifier is set, a right that has
 * to be asked counts as refused.
 */
#include "backoffice/AutorizacionRenglonOficina.h"

bool AutorizacionRenglonOficina::Autorizar(const Linea& l, const Derechos& d, const Verificar& verificar) {
  const bool precio = l.precioEditado && !d.cambiarPrecio;
  const bool descuento = l.descuentoEditado && !d.descuentoGlobal;
  if (!precio && !descuento) return true;
  if (!verificar) return false;
  if (precio && !verificar(kPermisoPrecio)) return false;
  if (descuento && !verificar(kPermisoDescuento)) return false;
  return true;
}
