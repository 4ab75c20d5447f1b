#pragma once
#include <QString>

#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

// The long information text of one sale line: what it is, its local and
// foreign amounts, its pattern and its components, in columns a person
// reads in a fixed-width message window.
class InfoRenglonVenta {
 public:
  static QString Texto(const LineaVenta& l, const QString& mascaraLocal, const QString& mascaraExt);
  // The amount with the mask, right-aligned in `ancho` characters (cut on
  // the left when longer).
  static QString FormatearMontoColumna(const Monto& monto, int ancho, const QString& mascara);
  static QString Titulo() { return QStringLiteral("Información renglón:"); }
};
