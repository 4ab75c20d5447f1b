#pragma once
#include <QString>
#include <QtGlobal>

#include "clinica/EntornoClinica.h"

class clsDB;

// What the clinical history viewer reads of the installation beyond the
// patient card's: the short date mask of its lists, the largest file it
// takes in, and the desktop's opener for a file's copy. The defaults answer
// from the running application; tests give their own.
class EntornoHistorialClinico : public EntornoClinica {
 public:
  virtual QString MascaraFechaCorta();
  virtual qint64 TamanoMaximoAdjunto(clsDB& db);
  // Hands the copy to the desktop's program for its type; false when none
  // took it.
  virtual bool AbrirEnEscritorio(const QString& ruta);
};
