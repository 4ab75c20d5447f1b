#include "unidades/ConsultasBusquedaUnidades.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString unidades(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("Unidades"),
                  {QStringLiteral("idUnidad"), QStringLiteral("idUnidad AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idUnidad"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

void ConsultasBusquedaUnidades::Registrar() { RegistroConsultasBusqueda::Registrar(57, unidades); }
