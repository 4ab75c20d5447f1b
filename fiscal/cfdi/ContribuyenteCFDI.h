#pragma once
#include <QString>

// The issuer or the receiver of a voucher with its address. The
// receiver's postal code and house numbers stay empty.
struct ContribuyenteCFDI {
  QString Nombre;
  QString RFC;
  QString Calle;
  QString CodigoPostal;
  QString Colonia;
  QString Estado;
  QString Localidad;
  QString Municipio;
  QString NumeroExterior;
  QString NumeroInterior;
  QString Pais;
};
