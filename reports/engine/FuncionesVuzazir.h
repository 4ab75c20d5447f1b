#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class IAplicacion;

// Text helpers of the designs and data builders: amounts in words as the
// company's money object writes them, and the Spanish month names.
class FuncionesVuzazir {
 public:
  // The amount in words without the currency's name.
  static QString CifraEnLetras(const IAplicacion* aplicacion, const Monto& cifra);
  // The amount in words with the currency's name. The words never carry an
  // article, so sinArticulo changes nothing.
  static QString CifraEnLetrasMoneda(const IAplicacion* aplicacion, const Monto& cifra, bool sinArticulo);
  // "Enero" ... "Diciembre"; in capitals when asked; empty outside 1-12.
  static QString NombreMes(qint32 mes, bool mayusculas = false);
};
