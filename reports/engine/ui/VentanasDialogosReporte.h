#pragma once
#include "engine/VentanasReportes.h"

// The print-mode question and the section choice of the daily summary,
// shown as this library's windows. The program's wiring installs it (or
// forwards those two members to it from the windows it installs).
class VentanasDialogosReporte : public VentanasReportes {
 public:
  bool PreguntarModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo) override;
  // "frmSeccionesReporte": the section dialog, its boxes into the question
  // being asked (SeccionesResumenDiario::Elegir).
  bool Abrir(clsZelReportes& reportes, const QString& ventana, const QString& clave) override;

  // The same, for a set of windows that gathers several helpers' windows.
  static bool ModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo);
  static bool AbrirVentana(clsZelReportes& reportes, const QString& ventana, const QString& clave);
};
