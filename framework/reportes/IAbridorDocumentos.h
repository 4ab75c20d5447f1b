#pragma once
#include <QString>

#include <memory>

#include "RegistroServicios.h"

// Opens a file with the program the desktop uses for its type (the
// spreadsheet program for a workbook). Tests install one that only records
// what it was asked to open.
class IAbridorDocumentos {
 public:
  virtual ~IAbridorDocumentos();
  // False when no program could be started for it.
  virtual bool Abrir(const QString& ruta) = 0;

  // What answers while nobody installed another: the desktop's own.
  static std::shared_ptr<IAbridorDocumentos> CrearRespaldo();
};
