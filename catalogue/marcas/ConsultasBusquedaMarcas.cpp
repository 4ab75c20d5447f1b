/*
 * Builds the brand search query from the context it is given and registers that builder under
 * number 8.
 */
#include "marcas/ConsultasBusquedaMarcas.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString marcas(const C& c) {
  c.formato(C::kFormatoUno);
  // idMarca is selected twice: plain under its column name, then under the caption for display.
  return c.simple(QStringLiteral("Marcas"),
                  {QStringLiteral("idMarca"), QStringLiteral("idMarca AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idMarca"), QStringLiteral("Descripcion")}, true);
}
}  // namespace

void ConsultasBusquedaMarcas::Registrar() { RegistroConsultasBusqueda::Registrar(8, marcas); }
