#pragma once
#include "ServiciosImpExp.h"
#include "arranque/ResultadoModoLote.h"

class EjecutorModosLote;
class LineaComandos;

// The utility as the rest of the program reaches it: the backstage's
// VentanaImpExp (the page checks right 20098 before calling) and the batch
// job "/e1", which writes the Ferrow sales file with nobody at the screen.
class ServiciosImpExpLibreria : public ServiciosImpExp {
 public:
  static constexpr const char* kInterruptor = "/e1";

  // The contract's implementation and the batch job.
  static void Instalar(EjecutorModosLote& lotes);

  bool VentanaImpExp(const QString& texto, QWidget* propietario) override;

  // "/e1": the current user (DEF when none is set) must hold right 20098. A
  // failure is the job's non-zero status with its reason, also written to
  // the system log; no box is ever shown.
  static ResultadoModoLote TrabajoE1(const LineaComandos& linea);
};
