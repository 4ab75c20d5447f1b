/*
 * Puts the function that builds the banks look-up query under number 20 in the look-up registry;
 * the captions come from the context at each call, not at registration.
 */
#include "bancos/ConsultasBusquedaBancos.h"

#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString bancos(const C& c) {
  c.formato(C::kFormatoDos);
  return c.simple(QStringLiteral("Bancos"),
                  {QStringLiteral("idBanco"), QStringLiteral("idBanco AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion),
                   QStringLiteral("Telefonos AS ") + c.caption(C::kTelefonos)},
                  {QStringLiteral("idBanco"), QStringLiteral("Descripcion")}, true);
}
}  // namespace

void ConsultasBusquedaBancos::Registrar() { RegistroConsultasBusqueda::Registrar(20, bancos); }
