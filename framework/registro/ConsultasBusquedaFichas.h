#pragma once
#include <QString>

#include "registro/ContextoConsultaBusqueda.h"
#include "ServiciosRegistroFichas.h"

class clsSQLSyntaxEngine;

// The standard look-up query of each card that has one, as its owner
// registered it with RegistroConsultasBusqueda: the record key first (the
// chosen key), the key again captioned, the display columns captioned from
// the string table, the card's own conditions and, when something was
// typed, the search condition. A card with no registered query has none.
class ConsultasBusquedaFichas {
 public:
  // What the queries read of the session.
  using Entorno = ContextoConsultaBusqueda::Entorno;

  ConsultasBusquedaFichas(const clsSQLSyntaxEngine& sintaxis, Entorno entorno);

  // Fichas.CadenaBusquedaFicha: the query, empty for a card without one;
  // b.patronColumnas receives the card's column format, where the card's
  // query names one (the numbered look-ups leave it as it came).
  QString CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b) const;

 private:
  const clsSQLSyntaxEngine& s_;
  Entorno e_;
};
