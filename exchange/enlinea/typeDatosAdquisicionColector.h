#pragma once
#include <QString>

// One item a data collector counted: its code as the collector sent it and
// the quantity.
struct typeDatosAdquisicionColector {
  QString codigo;
  qint32 Cantidad = 0;

  friend bool operator==(const typeDatosAdquisicionColector&, const typeDatosAdquisicionColector&) = default;
};
