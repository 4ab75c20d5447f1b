/*
 * Registers the function that builds the look-up over TablaComisiones; Registrar has to run before
 * number 38 is asked for.
 */
#include "personal/ConsultasBusquedaTablasComisiones.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString tablas(const C& c) {
  c.formato(C::kFormatoUno);
  // idTablaComision is selected twice, under its own name and under the code caption.
  return c.simple(QStringLiteral("TablaComisiones"),
                  {QStringLiteral("idTablaComision"), QStringLiteral("idTablaComision AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idTablaComision"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

void ConsultasBusquedaTablasComisiones::Registrar() { RegistroConsultasBusqueda::Registrar(38, tablas); }
