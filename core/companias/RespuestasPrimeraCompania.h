#pragma once
#include <QString>

// What the first-company wizard hands its opener: the new company's code,
// name and country (stored code, "VE"...) and the texts it keeps for the new
// record. The DEF password never leaves the wizard.
struct RespuestasPrimeraCompania {
  QString codigo;
  QString nombre;
  QString pais;
  QString RIF;
  QString Direccion;
  QString Telefonos;
};
