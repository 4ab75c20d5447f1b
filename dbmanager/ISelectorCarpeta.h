#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

class QObject;

// Lets the person choose a folder (backup folders and the like). The window
// lives in ui/ and installs itself with its library; without it, or in an
// unattended run, nothing is chosen.
class ZEL_DBCNXMANAGER_EXPORT ISelectorCarpeta {
 public:
  virtual ~ISelectorCarpeta();
  // The chosen folder, or an empty text when cancelled. The dialog is
  // modal over propietario (a window, may be null) and opens at inicio
  // when one is given.
  virtual QString Seleccionar(const QString& titulo, QObject* propietario, const QString& inicio);
};
