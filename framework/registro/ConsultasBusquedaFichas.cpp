#include "registro/ConsultasBusquedaFichas.h"

#include "registro/RegistroConsultasBusqueda.h"

ConsultasBusquedaFichas::ConsultasBusquedaFichas(const clsSQLSyntaxEngine& sintaxis, Entorno entorno)
    : s_(sintaxis), e_(std::move(entorno)) {}

QString ConsultasBusquedaFichas::CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b) const {
  return RegistroConsultasBusqueda::Construir(ContextoConsultaBusqueda(s_, e_, b));
}
