/*
 * Answers the money services by building a short-lived reader or calculator over the application's
 * database for each call and handing the arguments on. Without that database the yes-or-no calls
 * return false and leave their outputs as they were, while the empty import cost still returns a
 * usable record. The price look-up differs: it works on the connection its caller passes in.
 */
#include "monedas/ServiciosDineroMonedas.h"

#include "monedas/LectorMonedas.h"
#include "monedas/TasaDelDia.h"
#include "precios/CostosItem.h"
#include "precios/UbicacionPrecio.h"
#include "nucleo/Core.h"

bool ServiciosDineroMonedas::ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo,
                                                 bool& esLocal, bool buscarExtranjera, bool& esExtranjera) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  return LectorMonedas(*db).ObtenerFactorCambio(codigo, factor, buscarLocal, simbolo, esLocal, buscarExtranjera,
                                                esExtranjera);
}

typeCostoImportacion ServiciosDineroMonedas::CostoImportacionVacio(const QString& moneda) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    typeCostoImportacion c = LectorMonedas::CostoImportacionSinMoneda();
    // The requested code is kept although nothing could be read for it; its factor stays 1, the
    // same as an unknown currency gets.
    c.Ext_Moneda = moneda;
    return c;
  }
  return LectorMonedas(*db).CostoImportacionVacio(moneda);
}

bool ServiciosDineroMonedas::ObtenerTasaDeCambio(const QString& extranjera, Monto& factor, const QString& mercado) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  return TasaDelDia(*db, TasaDelDia::ContextoActual(*db)).ObtenerTasaDeCambio(extranjera, factor, mercado);
}

void ServiciosDineroMonedas::Instalar() {
  RegistroServicios::Instalar<ServiciosDinero>(std::make_shared<ServiciosDineroMonedas>());
}

bool ServiciosDineroMonedas::UbicarPrecio(PeticionPrecio& peticion, clsDB& db, const clsSQLSyntaxEngine&) {
  return UbicacionPrecio::UbicarPrecioAplicacion(peticion, db);
}

bool ServiciosDineroMonedas::ActualizarCostoCompuestos(const QString& item, const QString& inventario) {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && CostosItem(*db).ActualizarCostoCompuestos(item, inventario);
}
