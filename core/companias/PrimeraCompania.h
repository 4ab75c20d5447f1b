#pragma once
#include <QString>

#include "companias/RespuestasPrimeraCompania.h"

class clsDB;

// The installation's first company. A new database holds the company "DEF"
// without a name (with its branch "DEF", inventory "DEF" and numbering);
// the first-company wizard gives it its code, name and country.
class PrimeraCompania {
 public:
  // The name of the first branch of a company set up here.
  static QString NombreSedePrincipal();

  // True while no company has a name, so none can be chosen and the
  // installation has still to be set up. False when it cannot be told.
  static bool Necesaria(clsDB& db);

  // Writes the wizard's answers in one transaction: the company with that
  // code when there is one, else the unnamed "DEF" renamed to it (its
  // branches, numbering and every row that names it follow the code), else
  // a new company; the company is made active and, when it has no branch,
  // gets branch "DEF" on inventory "DEF" with its numbering; every branch
  // of it has the fiscal voucher series of its country
  // (CorrelativosSede::SeriesComprobantes). The VAT rates
  // answered become the installation's taxes of their classes, named with
  // the country's abbreviation (ImpuestosPrimeraCompania), unless a class
  // already has an active rate. False when
  // anything failed; the database object has reported it and nothing is
  // written.
  static bool Registrar(clsDB& db, const RespuestasPrimeraCompania& r);
};
