#pragma once

#include <QString>

class clsRecordset;

// Moves a large file into a long field piece by piece with a progress
// window the person can watch; the window layer implements it. True when
// the whole file reached the field.
class ITransferenciaBLOB {
 public:
  virtual ~ITransferenciaBLOB() = default;
  virtual bool Cargar(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo,
                      const QString& Mensaje) = 0;
};
