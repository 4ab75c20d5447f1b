#pragma once
#include <QString>
#include <QVariantList>

#include "compuestos/DatosCompuesto.h"
#include "compuestos/ListaCompuesto.h"
#include "compuestos/RechazoCompuesto.h"
#include "numeros/Monto.h"
#include "seguridad/LecturaFicha.h"

class clsDB;
class clsSQLSyntaxEngine;

// The components of composite items in one inventory: what the composite
// card shows and every change it makes. Each change is written at once and
// all or nothing; no message is shown here, so a refusal or a database
// error reaches the user only after the transaction has ended.
//
// Composites are one level deep: a composite is never a component, an item
// that is a component receives no components, and no composite contains
// itself, directly or through others (its cost is expanded through its
// components, which would then never finish). An item with rows here has
// TipoItem 1 and keeps no stock of its own (Inventariar false); an item
// left without rows is a plain, stocked article again.
class AlmacenCompuestos {
 public:
  static constexpr qint32 kTipoArticulo = 0;
  static constexpr qint32 kTipoCompuesto = 1;
  static constexpr qint32 kTipoServicio = 2;

  AlmacenCompuestos(clsDB& db, const QString& inventario) : db_(db), inv_(inventario) {}

  // The visible composites, for the card's code list.
  static QString SQLCodigos(const clsSQLSyntaxEngine& s);
  // The articles that may still become components of the composite: not
  // itself, not on its list yet; with its columns key, "Codigo",
  // Descripcion, "Marca".
  QString SQLCandidatos(const QString& idItem) const;
  // The same, narrowed to the code or description holding the user's text
  // literally (wildcards in the text are plain characters).
  QString SQLBusquedaCandidatos(const QString& idItem, const QString& texto) const;

  // The item's principal unit: the stock services' answer, else its row
  // marked principal, else "DEF".
  QString UnidadPrincipal(const QString& idItem);

  // Reads the item that the card is to show, after giving its units their
  // rows of the inventory. Leido with rechazo Ninguno: it may be shown. A
  // serial, service or multi-unit item is read but refused (rechazo).
  LecturaFicha Leer(const QString& idItem, DatosCompuesto& d, RechazoCompuesto& rechazo);

  // The components with their costs in the inventory, in one query; a
  // component without cost counts 0. False when the query failed (the list
  // is then empty).
  bool CargarRenglones(const QString& idItem, ListaCompuesto& lista);

  // What the card shows on opening: Leer and CargarRenglones together, on
  // a server in one statement (one round trip). The list is filled only
  // when the item is read (Leido), refused or not.
  LecturaFicha LeerConRenglones(const QString& idItem, DatosCompuesto& d, RechazoCompuesto& rechazo,
                                ListaCompuesto& lista);

  // Adds the component, or replaces its quantity, label and type (its option
  // group goes back to none); the composite becomes one and its serial flag
  // follows its components.
  RechazoCompuesto AgregarComponente(const QString& idItem, const QString& idRenglon, const Monto& cantidad,
                                     const QString& descripcionMedida, qint32 tipoRenglon);
  // Removes the component; the last one makes the item a plain article
  // again. The serial flag follows the components that remain.
  RechazoCompuesto QuitarComponente(const QString& idItem, const QString& idRenglon);

  // Writes the sum of the component costs as the composite's current cost
  // (its principal unit and that unit's "DEF" layer in the inventory), both
  // or neither.
  bool SincronizarCosto(const QString& idItem, const Monto& costo);

  // The line's quantity is exactly 1 (its option group then allows one
  // choice only).
  bool CantidadEsUno(const QString& idItem, const QString& idRenglon);
  // Attaches the option group (its name proper-cased; empty detaches) to
  // the line. A line of quantity 1 is always stored as single choice.
  bool EstablecerOpcion(const QString& idItem, const QString& idRenglon, const QString& grupo, bool multiple);

  // The item exists (any type).
  bool ExisteItem(const QString& idItem);
  // The component contains the composite, itself or through the components
  // of its components.
  bool ContieneA(const QString& componente, const QString& idItem, bool* exito = nullptr);

 private:
  bool completarUnidadesInv(const QString& idItem);
  // The item's query: its columns (10) with `extra` after them, the values
  // to bind (the unit the stock services name, when they do, in `servicio`).
  QString sqlItem(const QString& idItem, const QString& servicio, const QString& extra, QVariantList& valores) const;
  // The list's query: its columns (8) with `antes` before them.
  QString sqlRenglones(const QString& antes, QVariantList& valores, const QString& idItem) const;
  LecturaFicha leer(const QString& idItem, DatosCompuesto& d, RechazoCompuesto& rechazo, ListaCompuesto* lista);
  bool actualizarSerialCompuesto(const QString& idItem);
  bool hay(const QString& sql);

  clsDB& db_;
  QString inv_;
};
