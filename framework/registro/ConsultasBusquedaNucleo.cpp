#include "registro/ConsultasBusquedaNucleo.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// The numbering of the session's company and branch, by document number;
// the column format stays the caller's. Its two keys (the kind and the
// series) lead the columns, so that the row chosen names its series.
QString correlativos(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  return c.porNumero(C::unir({QStringLiteral("Correlativo.idDocumento"), QStringLiteral("Correlativo.Serie"),
                              QStringLiteral("Correlativo.idDocumento AS ") + c.caption(C::kCodigo),
                              QStringLiteral("Correlativo.Serie"),
                              QStringLiteral("Correlativo.DescripcionDocumento AS ") + c.caption(C::kDescripcion),
                              QStringLiteral("Correlativo.Prefijo"), QStringLiteral("Correlativo.Correlativo")}),
                     QStringLiteral("Correlativo"),
                     QStringLiteral("Correlativo.idCompania = ") + s.Strg(c.entorno().compania) +
                         QStringLiteral(" AND Correlativo.idSedeCompania = ") + s.Strg(c.entorno().sede),
                     QStringLiteral("Correlativo.idDocumento"));
}

// The column format stays the caller's.
QString basesExternas(const C& c) {
  return c.simple(QStringLiteral("DBExterna"),
                  {QStringLiteral("idDBExterna"), QStringLiteral("idDBExterna AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idDBExterna"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

void ConsultasBusquedaNucleo::Registrar() {
  RegistroConsultasBusqueda::Registrar(43, correlativos);
  RegistroConsultasBusqueda::Registrar(50, basesExternas);
}
