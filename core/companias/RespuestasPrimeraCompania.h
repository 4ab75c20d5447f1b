#pragma once
#include <QString>

#include <optional>

#include "numeros/TasaImpuesto.h"

// What the first-company wizard hands its opener: the new company's code,
// name and country (stored code, "VE"...), the texts it keeps for the new
// record and, for a country whose VAT it asks, the general and reduced
// rates the installation starts with. The DEF password never leaves the
// wizard.
struct RespuestasPrimeraCompania {
  QString codigo;
  QString nombre;
  QString pais;
  QString RIF;
  QString Direccion;
  QString Telefonos;
  std::optional<TasaImpuesto> ivaGeneral;
  std::optional<TasaImpuesto> ivaReducido;
};
