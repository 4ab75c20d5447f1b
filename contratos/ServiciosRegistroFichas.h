#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QtGlobal>

#include "FiltroBusqueda.h"

// What the record-card registry tells about a card number: its title, its
// standard look-up query for the search window, the query that checks that a
// code exists and the table and key column behind it. Until the registry
// installs its own, no card is known: every title and query is empty and no
// card has a table, so nothing is looked up by mistake.
class ServiciosRegistroFichas {
 public:
  // The arguments of Fichas.CadenaBusquedaFicha.
  struct BusquedaFicha {
    qint32 ficha = -1;
    QString texto;                  // what the user typed
    bool soloActivo = false;
    QString patronColumnas;         // in: the caller's; out: the one the search window uses
    QString infoAdic01, infoAdic02, infoAdic03;
    // Items and suppliers: the caller's own conditions, typed so that they
    // reach the query only as literals.
    FiltrosBusqueda filtros;
    bool coincidenciaExacta = false;
    QString modoBusqueda;           // customers: "directo" asks for a direct key match
    bool textoCompleto = false;
  };

  virtual ~ServiciosRegistroFichas() = default;

  // Fichas.TituloFicha: the card's title from the string table.
  virtual QString TituloFicha(qint32 ficha);
  // Fichas.CadenaBusquedaFicha: the look-up query of the card for the typed
  // text; empty when the card has none.
  virtual QString CadenaBusquedaFicha(BusquedaFicha& busqueda);
  // Fichas.CadenaExisteRegistro: a query that finds the code in the card's
  // table; empty for cards that have none.
  virtual QString CadenaExisteRegistro(qint32 ficha, const QString& codigo);
  // Fichas.TablaClaveFicha: the table and key column of the card; false for
  // cards without one.
  virtual bool TablaClaveFicha(qint32 ficha, QString& tabla, QString& campoClave);
};
