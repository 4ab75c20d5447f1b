#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

#include "numeros/TasaImpuesto.h"

class clsDB;

// The tax rate of an item's tax class (clsImpuesto.AlicuotaActualSegunClase)
// as the price engine reads it, exact to the eight decimals of the rate
// column. The rate comes straight from the Impuestos rows (IndiceClase,
// Activo, Alicuota). An installation whose rate table is empty (or a
// database older than the table) has no taxes yet: every class reads as a
// tax of rate 0.
class ServiciosAlicuotas {
 public:
  virtual ~ServiciosAlicuotas() = default;

  // The rate, as a fraction, of the class's current tax as the tax engine
  // chooses it (the last active row in its load order); no value
  // when the table has rates but none active for the class.
  virtual std::optional<TasaImpuesto> AlicuotaClase(qint32 clase, clsDB& db);

  // The same rate read inside another statement, so that a caller that
  // reads a row of the item anyway does not ask the database again: one
  // select-list column for the class the SQL expression `clase` gives
  // (a column of the statement, or "?", bound as often as it appears),
  // which AlicuotaDeColumna reads.
  // Empty when the database has no rate table (the statement would fail):
  // the caller then asks AlicuotaClase. A service that reads its rates
  // otherwise overrides this one too, with an empty text.
  virtual QString ColumnasAlicuota(const QString& clase, clsDB& db);
  // AlicuotaClase's answer from that column.
  static std::optional<TasaImpuesto> AlicuotaDeColumna(const QVariant& tasa);

  // The same, 0 when the class has no active tax.
  TasaImpuesto AlicuotaActualSegunClase(qint32 clase, clsDB& db) {
    return AlicuotaClase(clase, db).value_or(TasaImpuesto());
  }
};
