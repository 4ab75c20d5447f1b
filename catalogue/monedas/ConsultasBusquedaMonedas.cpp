#include "monedas/ConsultasBusquedaMonedas.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

// The currencies the card edits: the local one never shows there, so the
// search does not offer it either.
QString monedas(const C& c) {
  c.formato(C::kFormatoMonedas);
  return c.simple(QStringLiteral("Monedas"),
                  {QStringLiteral("idMoneda"), QStringLiteral("idMoneda AS ") + c.caption(C::kMoneda),
                   QStringLiteral("FactorConversion AS ") + c.caption(C::kFactorCambio),
                   QStringLiteral("Simbolo AS ") + c.caption(C::kSimbolo)},
                  {QStringLiteral("idMoneda"), QStringLiteral("Simbolo")}, false,
                  QStringLiteral("MonedaLocal <> ") + c.s().sTrue());
}
}  // namespace

void ConsultasBusquedaMonedas::Registrar() { RegistroConsultasBusqueda::Registrar(11, monedas); }
