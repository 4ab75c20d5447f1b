#pragma once
// Small builders for the adjustment lines of these tests.
#include <QString>

#include "ajustes/LineaAjuste.h"

inline Monto MA(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// A confirmed line of `item` counted `actual` against `anterior` on the
// books, at `costo`, in warehouse `deposito`, unit `unidad` and lot `capa`.
inline LineaAjuste LineaA(const char* item, const char* actual, const char* anterior = "0", const char* costo = "1",
                          const char* capa = "DEF", const char* deposito = "PRINCIPAL", const char* unidad = "UND") {
  LineaAjuste l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("ARTÍCULO ") + l.idItem;
  l.idDeposito = QString::fromLatin1(deposito);
  l.idUnidad = QString::fromLatin1(unidad);
  l.ItemCapaCodigo = QString::fromLatin1(capa);
  l.CantidadActual = MA(actual);
  l.CantidadAnterior = MA(anterior);
  l.CostoUnitario = MA(costo);
  l.Valido = true;
  return l;
}
