/*
 * Builds the look-up query for the warehouses and enters it in the registry under number 6.
 * Registrar hands over the function and not a finished text, so the inventory, the captions and
 * the SQL dialect come from the context of each call.
 */
#include "stock/ConsultasBusquedaDepositos.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// The warehouses of the inventory in use, without the system's own.
QString depositos(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  c.formato(C::kFormatoUno);
  // The code is selected twice, bare and under its caption, so a row can still be read by the
  // field name idDeposito whatever the caption says. The inventory is written into the text as a
  // quoted literal, and Sistema is compared with the engine's own false.
  return c.simple(QStringLiteral("Depositos"),
                  {QStringLiteral("idDeposito"), QStringLiteral("idDeposito AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion),
                   s.CampoSiNo(QStringLiteral("DisponibleVentasPorOficina"), QStringLiteral("VO")),
                   s.CampoSiNo(QStringLiteral("DisponiblePuntoDeVenta"), QStringLiteral("PV")),
                   s.CampoSiNo(QStringLiteral("DisponibleEntrada"), QStringLiteral("E")),
                   s.CampoSiNo(QStringLiteral("DisponibleSalida"), QStringLiteral("S")),
                   s.CampoSiNo(QStringLiteral("DisponibleAjuste"), QStringLiteral("A")),
                   s.CampoSiNo(QStringLiteral("DisponibleTrasladoDesde"), QStringLiteral("TD")),
                   s.CampoSiNo(QStringLiteral("DisponibleTrasladoHasta"), QStringLiteral("TH")),
                   s.CampoSiNo(QStringLiteral("ParaDevolucion"), QStringLiteral("Dev")),
                   QStringLiteral("idDBExterna AS ") + c.alias(QStringLiteral("DB Externa")),
                   QStringLiteral("DepositoExterno AS ") + c.alias(QStringLiteral("Dep. Externo"))},
                  {QStringLiteral("idDeposito"), QStringLiteral("Descripcion")}, false,
                  QStringLiteral("Inv = ") + s.Strg(c.entorno().inventario) + QStringLiteral(" AND Sistema = ") +
                      s.sFalse());
}
}  // namespace

void ConsultasBusquedaDepositos::Registrar() { RegistroConsultasBusqueda::Registrar(6, depositos); }
