#pragma once
#include "RegistroServicios.h"

#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

class clsDB;

// The tax rate of an item's tax class (clsImpuesto.AlicuotaActualSegunClase)
// as the price engine reads it. Until the tax engine installs its own, the
// rate comes straight from the Impuestos rows (IndiceClase, Activo,
// Alicuota) when the database has that table; a database without it has no
// taxes yet, and every class reads as a tax of rate 0.
class ServiciosAlicuotas {
 public:
  virtual ~ServiciosAlicuotas() = default;

  // The rate, as a fraction, of the first active tax of the class; no value
  // when the class has no active tax.
  virtual std::optional<Monto> AlicuotaClase(qint32 clase, clsDB& db);

  // The same, 0 when the class has no active tax.
  Monto AlicuotaActualSegunClase(qint32 clase, clsDB& db) { return AlicuotaClase(clase, db).value_or(Monto()); }
};
