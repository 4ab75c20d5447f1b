/*
 * Supplies browse list 43 with a query over table Correlativo, narrowed to the company and branch
 * of the context it is handed.
 */
#include "numeracion/ConsultasBusquedaCorrelativo.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString correlativos(const C& c) {
  c.formato(C::kFormatoUno);
  // Read each time the query is built, not when it is registered, so a list registered at start-up
  // follows the company and branch of its context.
  const QString fijas = QStringLiteral("idCompania = ") + c.s().Strg(c.entorno().compania, false) +
                        QStringLiteral(" AND idSedeCompania = ") + c.s().Strg(c.entorno().sede, false);
  return c.simple(QStringLiteral("Correlativo"),
                  {QStringLiteral("idDocumento"), QStringLiteral("idDocumento AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Serie"), QStringLiteral("DescripcionDocumento AS ") + c.caption(C::kDescripcion),
                   QStringLiteral("Prefijo"), QStringLiteral("Correlativo")},
                  {QStringLiteral("DescripcionDocumento"), QStringLiteral("Serie")}, false, fijas);
}
}  // namespace

void ConsultasBusquedaCorrelativo::Registrar() { RegistroConsultasBusqueda::Registrar(43, correlativos); }
