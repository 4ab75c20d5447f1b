#pragma once
#include <QString>

// Opens a file with the program the desktop uses for its type (the
// spreadsheet program for a workbook). Tests install one that only records
// what it was asked to open.
class IAbridorDocumentos {
 public:
  virtual ~IAbridorDocumentos();
  // False when no program could be started for it.
  virtual bool Abrir(const QString& ruta) = 0;

  // The desktop's own unless another was set.
  static IAbridorDocumentos& actual();
  // Not owned; nullptr goes back to the desktop's.
  static void establecer(IAbridorDocumentos* abridor);
};
