#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "stock/PresentacionDisponible.h"

class clsDB;

// What the quick transfer window reads while its lines are typed: the item
// row of a code, the units an item may be transferred in and the
// warehouses a user may move stock from and to. Also the window's small
// rules for the quantity box and the two warehouses. Every query binds its
// values; none writes anything.
class FuenteTrasladoRapido {
 public:
  // The item row a line may take: visible, and not a composite whose
  // components need serials.
  struct Item {
    QString idItem;
    QString Descripcion;
    QString idPatron;  // empty: no size pattern
    bool RequiereSeriales = false;
  };
  enum class Lectura { Encontrado, NoEncontrado, Error };

  // The warehouse lists of the two combos and the code each selects first
  // ("DEF" when it is listed, else nothing).
  struct Depositos {
    QStringList desde, hasta;
    QString seleccionDesde, seleccionHasta;
  };

  FuenteTrasladoRapido(clsDB& db, QString inventario) : db_(db), inventario_(std::move(inventario)) {}

  Lectura LeerItem(const QString& idItem, Item& item) const;
  // The item's units allowed for transfers in the inventory, the principal
  // one first.
  QList<PresentacionDisponible> UnidadesTraslado(const QString& idItem) const;
  // Source: the user's warehouses of the inventory open as transfer
  // source; target: those open as transfer target. Both only of kind 0,
  // the warehouses of this database: a warehouse of an external database
  // would receive goods nobody here takes in. False when a list could not
  // be read.
  bool LeerDepositos(const QString& usuario, Depositos& d) const;

  // The quantity box's text as the line's quantity: a whole number of at
  // least 1 (a text with decimals rounds half to even, below 1 gives 1).
  // False for a text that is not a number; the quantity is then 1.
  static bool CantidadTecleada(const QString& texto, Monto& cantidad);
  // Warehouse codes compare as the database does, without regard to case.
  static bool MismoDeposito(const QString& a, const QString& b);

 private:
  clsDB& db_;
  QString inventario_;
};
