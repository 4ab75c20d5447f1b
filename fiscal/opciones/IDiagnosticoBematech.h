#pragma once
#include <QString>

// What the Bematech driver answers about its installation, beside the
// printing contract: whether the maker's library is there (and its
// version) and whether the printer answers through it (and what it says).
// The set-up window reaches it with dynamic_cast on the type's driver.
class IDiagnosticoBematech {
 public:
  virtual ~IDiagnosticoBematech() = default;
  virtual bool DLLPresente(QString& version) = 0;
  virtual bool ImpresoraPresente(QString& texto) = 0;
};
