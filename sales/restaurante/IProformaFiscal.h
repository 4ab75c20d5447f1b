#pragma once
#include <QString>
#include <QtGlobal>

// The fiscal printer as the pro-forma bill uses it: a non-fiscal slip of
// its own width. Until the fiscal printer is installed for it, it is not
// enabled and the pro-forma goes through the report service.
class IProformaFiscal {
 public:
  virtual ~IProformaFiscal() = default;
  virtual bool Habilitada() { return false; }
  // Characters a line of its non-fiscal slip holds (0: it has no such slip).
  virtual qint32 AnchoDNF() { return 0; }
  // Prints the text; the printer's serial comes back when it printed.
  virtual bool ImprimirNoFiscal(const QString& texto, QString& serial, QString& razon);
};
