#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;

// One stored price of an item as the item prices card lists it: its key
// (inventory, list, unit and lot), the unit's current cost in that
// inventory, the price, and what the price-with-tax column needs.
struct FilaPrecioItem {
  QString Inv, idLista, idUnidad, ItemCapaCodigo;
  std::optional<Monto> Costo;
  Monto Precio;
  bool Exento = false;
  std::optional<Monto> Alicuota;  // no active rate for the item's class
  qint32 TipoFinanciamiento = 0;
};

// The key of one stored price; an empty lot is the item without lots.
struct ClavePrecioItem {
  QString Inv, idLista, idItem, idUnidad, ItemCapaCodigo;
};

struct ResultadoPreciosItem {
  enum class Estado {
    Hecho,
    SinPermiso,      // the operation's right is missing
    NoEncontrado,    // the price is no longer there (another station)
    SinListaBase,    // no list is the web service's base list
    SinItem,         // the item or its principal unit is missing
    Error,           // a statement failed; detalle holds the database's text
  };
  Estado estado = Estado::Error;
  QString detalle;
  QString listaBase;
  qint32 eliminadas = 0;
};

// The item prices card's engine: the stored prices of one item, the list a
// new price goes to, the delete of one price and the minimum base price of
// the web service. Every change runs in one transaction with its "EPREC"
// events; nothing here shows a message, the card shows them once the
// transaction has ended.
class PreciosItem {
 public:
  static constexpr qint32 kPermiso = 20031;
  static constexpr qint32 kPermisoEditar = 20032;
  static constexpr qint32 kPermisoReducir = 550;
  static constexpr qint32 kPermisoNuevo = 555;
  static constexpr qint32 kTipoEvento = 10;

  explicit PreciosItem(clsDB& db) : db_(db) {}

  // The event's text of a deleted price.
  static QString DescripcionEliminacion(const QString& idItem);

  // The prices of the item whose unit has a cost row in its inventory; of
  // one inventory unless it is empty (every inventory). False when the query
  // failed.
  bool Listar(const QString& idItem, const QString& inventario, std::vector<FilaPrecioItem>& filas);

  // The margin over the cost in percent; nothing for a cost of 0 or less.
  static std::optional<Monto> PorcentajeMargen(const Monto& costo, const Monto& precio);
  // The price with tax: nothing when the item's class has no active rate.
  // An exempt price is its own.
  static std::optional<Monto> PrecioConImpuesto(const FilaPrecioItem& f);

  // The first non-virtual list (the primary list first) with a unit of the
  // item (the principal unit first) that no listed price has; empty when
  // there is none.
  QString ListaSinPrecio(const QString& idItem, const std::vector<FilaPrecioItem>& filas);

  // The principal unit of the item; empty when it has none.
  QString UnidadPrincipal(const QString& idItem);

  // Deletes one price and writes its event, in one transaction. A price
  // that is no longer there is a failure.
  ResultadoPreciosItem Eliminar(const ClavePrecioItem& clave);

  // The web service's base list and its commercial level; false when the
  // query failed, an empty list when no list is marked.
  bool ListaBase(QString& lista, qint32& nivel);

  // Sets the price (amount with tax) of the principal unit in the base list
  // of the inventory and deletes the prices not above it of the other lists
  // of the base list's commercial level, one event per price deleted; all
  // in one transaction. Needs the edit right and the delete right.
  ResultadoPreciosItem FijarPrecioMinimoBase(const QString& idItem, const QString& inventario,
                                             const Monto& montoConImpuesto, bool permitirEdicion,
                                             bool permitirEliminar);

  // Some web point belongs to a company and its branch.
  bool HayPuntosConSede();

 private:
  clsDB& db_;
};
