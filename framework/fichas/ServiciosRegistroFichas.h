#pragma once
#include <QString>
#include <QtGlobal>

#include "fichas/PeticionCadenaBusqueda.h"

// What the card registry tells the framework about a card number: its title
// and its standard look-up query. Until the registry installs its own, a
// card has no title and no look-up query, and the search says so.
class ServiciosRegistroFichas {
 public:
  virtual ~ServiciosRegistroFichas() = default;

  // The card's title from the string table; empty when unknown.
  virtual QString TituloFicha(qint32 Ficha);
  // The look-up query for the search window; PatronColumnas receives the
  // column pattern the window is to use. Empty when the card has none.
  virtual QString CadenaBusquedaFicha(const PeticionCadenaBusqueda& peticion, QString& PatronColumnas);

  static ServiciosRegistroFichas& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosRegistroFichas* servicio);
};
