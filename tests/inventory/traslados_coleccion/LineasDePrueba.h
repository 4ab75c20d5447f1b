#pragma once
// Small builders for the transfer lines of these tests.
#include <QString>

#include "traslados/LineaTraslado.h"

inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// A line of `item` moving `cant` from `desde` (holding `existencia`) to
// `hasta`, in unit UND and lot `capa`.
inline LineaTraslado Linea(const char* item, const char* cant, const char* existencia, const char* desde = "DEF",
                           const char* hasta = "TIENDA", const char* capa = "DEF", const char* unidad = "UND") {
  LineaTraslado l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
  l.idDepositoAnterior = QString::fromLatin1(desde);
  l.idDeposito = QString::fromLatin1(hasta);
  l.Cant = M(cant);
  l.CantDepositoAnterior = M(existencia);
  l.idUnidad = QString::fromLatin1(unidad);
  l.ItemCapaCodigo = QString::fromLatin1(capa);
  return l;
}
