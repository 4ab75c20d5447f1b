#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The parameters that a price list, or the list's row for the item's
// department, gives the item price card.
struct ParametrosEdicionPrecio {
  QString idListaCargada;        // empty when the list was not found
  Monto MargenLista;
  Monto RedondearALista;         // 0 unless the parameters round
  bool IncluirImpuestoLista = false;
  qint32 ModoCalculo = 0;
  bool Auto = false;             // the parameters calculate prices automatically
  bool DesdeDep = false;         // they come from the item's department
  QString idDepartamento;
};
