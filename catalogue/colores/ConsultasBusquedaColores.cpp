/*
 * Supplies the colour look-up, a query on the colour table that shows key and name, and registers
 * it under number 41.
 */
#include "colores/ConsultasBusquedaColores.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// The key is selected twice, first under its own name and then under the caption for the code
// column.
QString colores(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("Colores"),
                  {QStringLiteral("idColor"), QStringLiteral("idColor AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idColor"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

void ConsultasBusquedaColores::Registrar() { RegistroConsultasBusqueda::Registrar(41, colores); }
