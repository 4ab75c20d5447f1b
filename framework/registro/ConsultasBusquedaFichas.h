#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ServiciosRegistroFichas.h"

class clsFTS;
class clsSQLSyntaxEngine;

// The standard look-up query of each card that has one: the record key
// first (the chosen key), the key again captioned, the display columns
// captioned from the string table, the card's own conditions and, when
// something was typed, the search condition. Everything the caller or the
// user gives reaches the text only as a literal of the dialect.
class ConsultasBusquedaFichas {
 public:
  // What the queries read of the session.
  struct Entorno {
    QString compania, sede, inventario;
    // The workstation captures a second item description.
    bool capItems2Descripciones = false;
    // The acronym of the default tax of class 0; nullopt when there is none.
    std::function<std::optional<QString>()> siglasImpuestoPredeterminado;
    // The full-text service of the connection; nullptr: never full text.
    clsFTS* fts = nullptr;
  };

  // The column format texts the search window receives.
  static constexpr const char* kFormatoUno = "_l";
  static constexpr const char* kFormatoDos = "_l_";
  static constexpr const char* kFormatoItems = "_l__";
  static constexpr const char* kFormatoMonedas = "___";
  static constexpr const char* kModoDirecto = "directo";

  ConsultasBusquedaFichas(const clsSQLSyntaxEngine& sintaxis, Entorno entorno);

  // Fichas.CadenaBusquedaFicha: the query, empty for a card without one;
  // b.patronColumnas receives the card's column format (cards 35, 43 and 50
  // leave it as it came).
  QString CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b) const;

 private:
  struct Busqueda;
  QString clientes(const Busqueda& q) const;
  QString proveedores(const Busqueda& q) const;
  QString items(const Busqueda& q) const;
  QString precios(const Busqueda& q) const;
  QString porNumero(const Busqueda& q, const QString& columnas, const QString& fuente, const QString& fijas,
                    const QString& columnaNumero) const;
  QString simple(const Busqueda& q, const QString& tabla, const QStringList& columnas, const QStringList& buscadas,
                 bool exactaEstrecha, const QString& fijas = {}) const;

  QString caption(int id) const;
  QString alias(const QString& texto) const;
  QString condicionBusqueda(const Busqueda& q, const QStringList& columnas, bool exactaEstrecha) const;

  const clsSQLSyntaxEngine& s_;
  Entorno e_;
};
