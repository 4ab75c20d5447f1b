#pragma once

#include "aplicacion/IVentanasArranque.h"

// The start-up's windows as the program shows them: the splash and the
// one-off database task window. The fiscal print queue window belongs to
// the fiscal printing part and keeps the default until it is installed.
class VentanasArranque : public IVentanasArranque {
 public:
  void MostrarSplash(clsZelVuzazir& zel) override;
  bool MostrarTareasDB(qint32 tipo, clsDB& db, clsZelVuzazir& zel) override;
};
