#pragma once
#include "caja/IReportesCierre.h"

// The closing's prints for the running program: the application's
// database, session and workstation width, the fiscal printer and the
// mailed reports as installed for the program. Installed as the program's
// IReportesCierre at start-up (InstalarReportesCaja).
class ReportesCierreAplicacion : public IReportesCierre {
 public:
  void TrasCerrar(const QString& idCaja, qint32 idJornada) override;
};

// Installs the closing's prints for the program.
void InstalarReportesCaja();
