/*
 * Builds the SELECT texts for looking up users and groups and hands them to the look-up registry
 * under fixed numbers. Both builders set the display format on the context they receive and then
 * let that context compose the query from a table, its columns and a shorter list of plain column
 * names.
 */
#include "seguridad/ConsultasBusquedaSeguridad.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// The code appears twice among the columns: first bare, then under its caption. Flags go through
// CampoSiNo so that the SQL dialect decides how a yes/no column is written.
QString usuarios(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  c.formato(C::kFormatoDos);
  return c.simple(QStringLiteral("Usuarios"),
                  {QStringLiteral("idUsuario"), QStringLiteral("idUsuario AS ") + c.caption(C::kUsuario),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kNombre),
                   QStringLiteral("idGrupo AS ") + c.caption(C::kGrupo),
                   s.CampoSiNo(QStringLiteral("PermitirAcceso"), c.alias(QStringLiteral("Tiene Acceso"))),
                   QStringLiteral("AsignarVendedor AS ") + c.alias(QStringLiteral("Vendedor Asignado")),
                   s.CampoSiNo(QStringLiteral("UtilizaPIN"), QStringLiteral("PIN")), QStringLiteral("email"),
                   s.CampoSiNo(QStringLiteral("RecibeEmailGerencial"), QStringLiteral("EG")),
                   s.CampoSiNo(QStringLiteral("RecibeCopiaDeEmailEnviados"), QStringLiteral("CC"))},
                  {QStringLiteral("idUsuario"), QStringLiteral("Descripcion"), QStringLiteral("idGrupo")}, false);
}

QString grupos(const C& c) {
  c.formato(C::kFormatoDos);
  return c.simple(QStringLiteral("Grupos"),
                  {QStringLiteral("idGrupo"), QStringLiteral("idGrupo AS ") + c.caption(C::kUsuario),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kNombre)},
                  {QStringLiteral("idGrupo"), QStringLiteral("Descripcion")}, false);
}
}  // namespace

// Registers the functions without calling them; each query is built later, from the context passed
// at that moment.
void ConsultasBusquedaSeguridad::Registrar() {
  RegistroConsultasBusqueda::Registrar(13, usuarios);
  RegistroConsultasBusqueda::Registrar(52, usuarios);
  RegistroConsultasBusqueda::Registrar(14, grupos);
}
