#pragma once
#include <QString>

#include <array>
#include <optional>

#include "companias/ImpuestosPais.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The value-added tax a new company of a country starts with: one active,
// visible row per rate class answered, named with the country's
// abbreviation (ITBIS_180, ITBMS_070, IVA_160; "N/A" for a rate of 0, as
// the tax card names it). This is what the first-company wizard writes, and
// what a test of a company of any country calls to start as the wizard
// starts it.
class ImpuestosPrimeraCompania {
 public:
  // The rate of each class (0 general, 1 reduced, 2 the third); a class
  // without a value gets no row.
  using Tasas = std::array<std::optional<TasaImpuesto>, ImpuestosPais::kClases>;

  // The rates the wizard proposes for the country (ImpuestosPais::Clases).
  static Tasas Propuestas(const QString& pais);

  // Writes the rows, in one transaction (the caller's when one is open). A
  // class that already has an active rate keeps it: the installation has
  // set its taxes already. False when a statement failed; the database
  // object has reported it and nothing is written.
  static bool Registrar(clsDB& db, const QString& pais, const Tasas& tasas);

  // Registrar with the proposed rates: the rows of a company of the
  // country ("ve", "do", "mx", "co", "pa" in any case) whose owner accepts
  // what the wizard proposes.
  static bool RegistrarPropuestas(clsDB& db, const QString& pais);

  // Whether any rate of the installation is active: without one every sale
  // goes without tax. False too when it cannot be told.
  static bool HayImpuestoActivo(clsDB& db);
};
