#pragma once
#include <QString>
#include <QStringList>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

class IListaSeleccion;
class clsDB;
class clsSQLSyntaxEngine;

// The lot rows (cost layers) of an item unit in an inventory, on one
// connection and inside the caller's transaction when one is open: making
// sure a unit's row of the inventory and its lot row exist, and storing a
// new last cost of a lot with its import figures. Nothing here shows a
// message: the database layer reports a failed statement.
class CapasInventario {
 public:
  static const QString kCapaPredeterminada;  // "DEF"

  explicit CapasInventario(clsDB& db) : db_(db) {}

  // An empty code, spaces only, or "DEF" in any case: the item's stock
  // without lots.
  static bool EsCapaPredeterminada(const QString& capa);

  // The lot row is there. leido is false when the query failed.
  bool ExisteCapa(const QString& item, const QString& unidad, const QString& inventario, const QString& capa,
                  bool& leido);

  // The item's units have their rows in the inventory and the lot its row
  // afterwards (made with the table's defaults only where missing); an
  // empty lot is "DEF", handed back, an empty unit the item's principal
  // one. The lot gets its barcode when it has none, if the row was just
  // made or forzarBarcode is set; a barcode once given is kept. False when
  // the item has no such unit or a statement failed.
  bool CompletarCapa(const QString& item, const QString& inventario, const QString& unidad, QString& capa,
                     bool forzarBarcode = true);

  // The item unit's lots in the inventory, newest first (undated lots
  // last), as the lot lists offer them. An item unit without lots there
  // gets the lot "DEF" (with its unit rows and barcode) and lists it. An
  // empty inventory is the current one, handed back. False when they
  // could not be read.
  bool LeerCapas(const QString& item, const QString& unidad, QString& inventario, QStringList& capas);

  // A window's lot list: cleared, then filled with those lots (see
  // LeerCapas), the first one selected when asked. False when they could
  // not be read; the list is left empty then.
  bool LlenarComboCapas(IListaSeleccion& lista, const QString& item, const QString& unidad, bool seleccionarPrimero,
                        QString& inventario);

  // The query the lot pick list fills from: the lots of the item unit in
  // the inventory.
  static QString SQLCapas(const clsSQLSyntaxEngine& s, const QString& item, const QString& unidad,
                          const QString& inventario);

  // The lot's last cost becomes costo (the one before it kept as previous),
  // with the import record's figures (its currency Null when it has none;
  // commissions are not the lot's and become 0), the unit takes the
  // record's import settings when it is an import's (a national one leaves
  // the unit's settings and weight as they are), and with actualizarUnidad the unit's row of
  // the inventory moves like the lot. Stops at the first update that fails
  // or finds no row (the lot row is never made here: CompletarCapa first);
  // what ran before stays for the caller's transaction to keep or undo.
  bool ActualizarCosto(const QString& item, const QString& unidad, const QString& inventario, const QString& capa,
                       const Monto& costo, const typeCostoImportacion& importacion, bool actualizarUnidad);

  // The unit takes an import record's settings and weight (nothing for a
  // national record). False when the statement failed or found no unit.
  bool GuardarAjustesImportacion(const QString& item, const QString& unidad, const typeCostoImportacion& importacion);

 private:
  bool existe(const QString& sql, const QVariantList& valores, bool& leido);

  clsDB& db_;
};
