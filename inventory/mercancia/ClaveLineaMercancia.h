#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

struct LineaMovimientoInventario;

// What makes two goods lines one: the same item, unit, warehouse, lot,
// size pattern, direction, tax class and exemption, at the same unit cost,
// unit discount and import-cost build-up. Lines that differ in any of them
// stay apart, since one line can carry only one of each. The description
// does not count.
struct ClaveLineaMercancia {
  QString idItem;
  QString idUnidad;
  QString idDeposito;
  QString ItemCapaCodigo;
  QString idPatron;
  bool Entrada = true;
  bool Exento = false;
  qint32 ClaseI = 0;
  Monto CostoUnitario;
  Monto DescuentoUnitario;
  typeCostoImportacion CostoImportacion;

  static ClaveLineaMercancia De(const LineaMovimientoInventario& linea);

  bool operator==(const ClaveLineaMercancia& o) const;
  bool operator!=(const ClaveLineaMercancia& o) const { return !(*this == o); }
};

size_t qHash(const ClaveLineaMercancia& clave, size_t semilla = 0);
