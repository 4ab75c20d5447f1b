#pragma once
#include <QString>

#include <optional>

#include "numeros/TasaImpuesto.h"

// What the first-company wizard hands its opener: the new company's code,
// name and country (stored code, "VE"...), the texts it keeps for the new
// record and the VAT rates the installation starts with: general, reduced
// and the third class (each country's, ImpuestosPais); a rate without a
// value gets no row. The DEF password never leaves the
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
  std::optional<TasaImpuesto> ivaAdicional;
};
