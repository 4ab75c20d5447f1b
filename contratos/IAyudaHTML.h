#pragma once
#include <QString>

#include "ServicioArranque.h"

// The help object (HTMLHelp), created by the start-up with the program's
// help file.
class IAyudaHTML : public ServicioArranque {
 public:
  // Kind 1 the compiled help, kind 2 the popup texts; the name to use for
  // that kind goes to nombre.
  virtual void HHSetHelpFile(int tipo, const QString& archivo, QString& nombre) = 0;
  virtual void CHMFile(const QString& nombre) = 0;
  virtual void HHPopupFile(const QString& nombre) = 0;
  virtual void HHShowOnTop(bool arriba) = 0;
};
