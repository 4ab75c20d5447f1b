#pragma once
#include <QString>

#include "numeros/Monto.h"

class clsSQLSyntaxEngine;

// The item selection of the "Seleccionar Items" dialog as SQL text: a code
// range, a warehouse, a brand, a department class or a department, and the
// serialised items only. The opener reads column Codigo of every row.
class FiltroQueryItems {
 public:
  // What the dialog's lists show. An empty warehouse, brand, class or
  // department is the list's "(Todos)"/"(Todas)" entry.
  struct Criterios {
    QString codigoDesde;
    QString codigoHasta;
    // The range lists show their first and their last entry.
    bool desdeEsPrimero = true;
    bool hastaEsUltimo = true;
    QString deposito;
    QString marca;
    QString clase;
    QString departamento;
    bool soloSerializados = false;
    // The inventory whose unit costs the preview shows.
    QString inventario;
  };

  // Every criterion at its default: the text then has no WHERE clause, so
  // hidden items come out too.
  static bool SinRestricciones(const Criterios& c);
  // " (" + the trimmed condition + ") ".
  static QString EncerrarCondicion(const QString& condicion);
  // The selection. With paraReporte the preview's columns (prices, cost,
  // the price with the general tax added by factorImpuesto = 1 + rate);
  // otherwise the bare codes. ordenar (or paraReporte) orders by brand and
  // department.
  static QString CadenaSQL(const Criterios& c, const clsSQLSyntaxEngine& s, bool ordenar, bool paraReporte,
                           const Monto& factorImpuesto = Monto(1));
};
