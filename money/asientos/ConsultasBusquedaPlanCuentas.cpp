/*
 * Registers a look-up under number 65 as a function, so its query over the plans is built only
 * when that function is called, with the format and captions taken from the context it receives.
 */
#include "asientos/ConsultasBusquedaPlanCuentas.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString planesDeCuenta(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("PlanesDeCuenta"),
                  {QStringLiteral("idPlan"), QStringLiteral("idPlan AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idPlan"), QStringLiteral("Descripcion")}, true);
}
}  // namespace

void ConsultasBusquedaPlanCuentas::Registrar() { RegistroConsultasBusqueda::Registrar(65, planesDeCuenta); }
