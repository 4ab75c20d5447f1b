#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// A price list's parameters for the items of one department.
struct ParametrosDepartamentoLista {
  qint32 ModoCalculo = 0;
  Monto PorcentajeUtilidad;   // fraction
  bool Redondear = false;
  Monto RedondearA;           // 0 unless Redondear
  Monto SugerirDescuento;     // fraction
  bool IncluirImpuesto = false;
  bool Automatico = false;
  bool CalcularHuerfano = false;
  QString idDepartamento;
};
