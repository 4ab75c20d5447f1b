#pragma once
#include "IAyudaHTML.h"

// The program's help object as the start-up creates and configures it: the
// one the whole program shows its help through (AyudaAplicacion::Objeto).
class AyudaHTMLArranque : public IAyudaHTML {
 public:
  void HHSetHelpFile(int tipo, const QString& archivo, QString& nombre) override;
  void CHMFile(const QString& nombre) override;
  void HHPopupFile(const QString& nombre) override;
  void HHShowOnTop(bool arriba) override;
};
