/*
 * Chooses the customer card window from the opening mode and, for mode 2 only, the country.
 */
#include "VarianteFichaClientes.h"

VarianteFichaClientes::Variante VarianteFichaClientes::Elegir(qint32 ModoLite, const QString& paisCompania) {
  switch (ModoLite) {
    case 1:
      return Variante::Corta;
    case 2:
      return EsVenezuela(paisCompania) ? Variante::CapturaRIF : Variante::Corta;
    default:
      return Variante::Completa;
  }
}
