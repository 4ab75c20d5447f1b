#pragma once
#include <QString>

// The fiscal printer as the register uses it for its cash operations: when
// enabled, the register's texts go to it as non-fiscal documents at its own
// line width instead of to the report service. Not enabled by itself.
class IImpresoraNoFiscalCaja {
 public:
  virtual ~IImpresoraNoFiscalCaja() = default;
  virtual bool Habilitada() { return false; }
  // Characters of a non-fiscal line.
  virtual int Ancho() { return 40; }
  // True when the printer took the text.
  virtual bool ImprimirTextoNoFiscal(const QString& texto) {
    Q_UNUSED(texto);
    return false;
  }
};
