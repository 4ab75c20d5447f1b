#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "importar/EntornoPreciosExcel.h"
#include "importar/typeRenglonExcel.h"

class clsDB;
class clsSQLSyntaxEngine;

// The matching pass of the price-list import: every row against the item
// master of the current inventory. The codes are looked up a few hundred at
// a time (one join per batch: the item, its principal unit there and that
// unit's price of list "DEF"), so a long list costs about as much as one
// query over all its codes.
class AsociacionPreciosExcel {
 public:
  static constexpr int kCodigosPorConsulta = 400;

  // Sets each row's state, link and flags; asociados counts the rows left
  // to update, nuevos the rows no item (with a principal unit in the
  // inventory) was found for. False when a query failed: the database
  // object has told the user, and the rows are as the pass left them.
  static bool Asociar(clsDB& db, const EntornoPreciosExcel& entorno, QVector<typeRenglonExcel>& filas,
                      qint32& asociados, qint32& nuevos);

  // The one join of a batch: each code's item, its principal unit in the
  // inventory (null when it has none there), that unit's cost and its price
  // of list "DEF"; the item's first such row first. listaCodigos is a
  // literal list ("('A','B')").
  static QString SQLItems(const clsSQLSyntaxEngine& s, const QString& inventario, const QString& listaCodigos);

  // The alternate unit of a row may be applied: a unit other than "DEF",
  // empty or the item's principal one, with a multiplier above 1; for an
  // existing item also the item's first other unit (when it has one) is
  // that unit with that multiplier, and the item requires no serials.
  struct UnidadExistente {
    bool hay = false;
    QString idUnidad;
    qint32 multiplicador = 0;
  };
  static bool AplicaActualizacionUnidadAlterna(bool nuevo, const typeRenglonExcel& r,
                                               const UnidadExistente& primeraOtra, bool requiereSeriales);
};
