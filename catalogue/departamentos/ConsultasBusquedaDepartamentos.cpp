/*
 * Builds the look-up queries for departments, their classes and two category tables, and enters
 * each in the register under its number. What is registered is a function, not finished SQL. When
 * called, it sets the format on the context it is given, then returns the query that the context
 * makes from a table name, the output columns and the code and description fields.
 */
#include "departamentos/ConsultasBusquedaDepartamentos.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString departamentos(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  c.formato(C::kFormatoUno);
  // The key is selected twice, first under its own column name and then under the caption shown
  // for the code. The tariff rate is kept as a fraction, so 0.15 is listed as 15.
  return c.simple(QStringLiteral("Departamentos"),
                  {QStringLiteral("idDepartamento"), QStringLiteral("idDepartamento AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion),
                   QStringLiteral("ClaseDepartamento AS Clase"),
                   s.CampoSiNo(QStringLiteral("EsServicio"), QStringLiteral("Servicio")),
                   s.CampoSiNo(QStringLiteral("UsoInterno"), QStringLiteral("Interno")),
                   s.CampoSiNo(QStringLiteral("Bloqueado"), QStringLiteral("Protegido")),
                   QStringLiteral("TasaArancelActual * 100 AS Arancel")},
                  {QStringLiteral("idDepartamento"), QStringLiteral("Descripcion")}, true);
}

// Serves both category look-ups, so a table passed here must have the columns idCategoria and
// Descripcion.
QString categorias(const C& c, const QString& tabla) {
  c.formato(C::kFormatoUno);
  return c.simple(tabla,
                  {QStringLiteral("idCategoria"), QStringLiteral("idCategoria AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idCategoria"), QStringLiteral("Descripcion")}, false);
}

QString clasesDepartamentos(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("ClasesDepartamentos"),
                  {QStringLiteral("idClaseDepartamento"),
                   QStringLiteral("idClaseDepartamento AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idClaseDepartamento"), QStringLiteral("Descripcion")}, true);
}
}  // namespace

void ConsultasBusquedaDepartamentos::Registrar() {
  RegistroConsultasBusqueda::Registrar(7, departamentos);
  // A registered function receives just the context, so a lambda supplies the table name that
  // categorias also needs.
  RegistroConsultasBusqueda::Registrar(
      45, [](const C& c) { return categorias(c, QStringLiteral("CategoriasTransacciones")); });
  RegistroConsultasBusqueda::Registrar(51, [](const C& c) { return categorias(c, QStringLiteral("CategoriasRenglones")); });
  RegistroConsultasBusqueda::Registrar(66, clasesDepartamentos);
}
