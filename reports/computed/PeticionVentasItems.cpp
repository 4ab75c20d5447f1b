/*
 * Turns a report number into the preset switches of its listing. Numbers outside the four handled
 * cases give nullopt, so the result must be tested before the scope and the user are set on it.
 */
#include "PeticionVentasItems.h"

std::optional<PeticionVentasItems> PeticionVentasItems::ParaReporte(int numero, const QDate& desde, const QDate& hasta,
                                                                    const QString& vendedorAsignado,
                                                                    const QString& cliente, bool expreso) {
  PeticionVentasItems p;
  p.Desde = desde;
  p.Hasta = hasta;
  p.PreguntarOpciones = true;
  p.Vendedor = vendedorAsignado;
  p.VendedorAsignado = vendedorAsignado;
  switch (numero) {
    case 9:
    case 86:
      // The seller listings: grouped by seller, summary and category fixed.
      p.Agrupado = true;
      p.ForzarVendedor = p.BloquearResumen = p.BloquearCategoria = true;
      break;
    // The seller filter set above still applies here, while grouping and both locks keep their
    // false defaults.
    case 44:
    case 47:
      p.Cliente = cliente;
      p.Expreso = expreso;
      break;
    default:
      return std::nullopt;
  }
  return p;
}
