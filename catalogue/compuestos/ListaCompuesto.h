#pragma once
#include <QList>

#include "compuestos/RenglonCompuesto.h"

// The components of a composite in the order the database gave them, and
// the composite's cost: the sum of quantity times unit cost of each.
struct ListaCompuesto {
  QList<RenglonCompuesto> renglones;
  Monto SumaCostos;

  int indice(const QString& idRenglon) const {
    for (int i = 0; i < renglones.size(); ++i)
      if (renglones[i].idRenglon.compare(idRenglon, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
};
