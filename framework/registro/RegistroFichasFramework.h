#pragma once
#include "ServiciosRegistroFichas.h"

// The card registry for the rest of the program: titles, look-up queries,
// the existence query of a typed code and the table behind a card, all from
// Fichas. The start-up installs it once, before any window opens a card and
// before the parts of the program register their cards; installing it
// registers the look-up queries the framework holds for the core and for
// the parts still to come.
class RegistroFichasFramework : public ServiciosRegistroFichas {
 public:
  QString TituloFicha(qint32 ficha) override;
  QString CadenaBusquedaFicha(BusquedaFicha& busqueda) override;
  QString CadenaExisteRegistro(qint32 ficha, const QString& codigo) override;
  bool TablaClaveFicha(qint32 ficha, QString& tabla, QString& campoClave) override;

  static void Instalar();
  static void Desinstalar();
};
