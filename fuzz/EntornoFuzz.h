#pragma once
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"

// The printing routine's controller with nobody at it: nothing logged, no
// wait, every question given its safe answer (no retry, no "keep waiting").
class EntornoFuzz : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  int Preguntar(const QString&, int estilo) override { return ServicioMensajes::respuestaSegura(estilo); }
  void Esperar(int) override {}
  void Progreso(int, int) override {}
};
