/*
 * Builds and registers the zones look-up query. The 37 must stay equal to frmZonas::kFicha, the
 * number of the card it serves.
 */
#include "zonas/ConsultasBusquedaZonas.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString zonas(const C& c) {
  c.formato(C::kFormatoUno);
  // idZona is selected twice, once under its own name and once under the caption.
  return c.simple(QStringLiteral("Zonas"),
                  {QStringLiteral("idZona"), QStringLiteral("idZona AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idZona"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

void ConsultasBusquedaZonas::Registrar() { RegistroConsultasBusqueda::Registrar(37, zonas); }
