#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

// What the goods line collection reads of the database for its opposite
// lines, serials and lots: the raw-material warehouse, the newest lot of an
// item unit, whether an item requires serials and whether a lot is stored.
// ConsultasOpuestosMercanciaDB reads them from the database; this default
// answers for a collection built in memory: no raw-material warehouse, no
// lot rows, no item requiring serials.
class IConsultasOpuestosMercancia {
 public:
  virtual ~IConsultasOpuestosMercancia() = default;

  // The newest lot of an item unit in an inventory, with what a goods line
  // takes of the item.
  struct CapaReciente {
    QString idItem;
    QString Descripcion;
    bool Exento = false;
    qint32 ClaseI = 0;
    bool RequiereSeriales = false;
    Monto CostoActual;
    QString ItemCapaCodigo;
    typeCostoImportacion CostoImportacion;
  };

  // The inventory's raw-material warehouse (the first one the database
  // gives); empty when it has none or it could not be read.
  virtual QString DepositoMateriaPrima(const QString& /*inventario*/) { return {}; }
  // No value when the item unit has no lot in the inventory or it could not
  // be read.
  virtual std::optional<CapaReciente> CapaMasReciente(const QString& /*idItem*/, const QString& /*idUnidad*/,
                                                      const QString& /*inventario*/) {
    return std::nullopt;
  }
  // Whether the item requires serials now; no value when the look-up failed.
  virtual std::optional<bool> ItemRequiereSeriales(const QString& /*idItem*/) { return false; }
  // Whether the lot row is stored; no value when the look-up failed.
  virtual std::optional<bool> ExisteCapa(const QString& /*idItem*/, const QString& /*idUnidad*/,
                                         const QString& /*inventario*/, const QString& /*capa*/) {
    return false;
  }
};
