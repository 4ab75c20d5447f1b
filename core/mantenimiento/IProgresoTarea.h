#pragma once
#include <QString>

// The live log and progress bar a long database operation reports to, step
// by step, so the person at the server sees where it stands.
class IProgresoTarea {
 public:
  virtual ~IProgresoTarea() = default;
  // With NuevaLinea a new step starts on a line of its own.
  virtual void AgregarLog(const QString& Texto, bool NuevaLinea = true) = 0;
  // Marks the current step as done or failed, on its own line.
  virtual void LogOK(bool Exito) = 0;
  // Shows the bar from Inicio to Fin, or hides it with Apagar.
  virtual void PrenderProgreso(qint32 Inicio, qint32 Fin, bool Apagar = false) = 0;
  // Moves the bar by Valor (Incrementar) or to Valor, within its range.
  virtual void EstadoProgreso(qint32 Valor, bool Incrementar = true) = 0;
};
