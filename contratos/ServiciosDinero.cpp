/*
 * Finds no exchange factor and no price, and returns a default import-cost record whatever the
 * currency, noting each call with ObservadorRespaldos.
 */
#include "ServiciosDinero.h"

#include "ObservadorRespaldos.h"

bool ServiciosDinero::ObtenerFactorCambio(QString&, Monto&, bool, QString&, bool&, bool, bool&) {
  // No output is written on this path, so a caller must test the result before using the factor or
  // the flags.
  ObservadorRespaldos::anotar("ServiciosDinero::ObtenerFactorCambio");
  return false;
}

bool ServiciosDinero::UbicarPrecio(PeticionPrecio&, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosDinero::UbicarPrecio");
  return false;
}

typeCostoImportacion ServiciosDinero::CostoImportacionVacio(const QString&) {
  ObservadorRespaldos::anotar("ServiciosDinero::CostoImportacionVacio");
  return {};
}
