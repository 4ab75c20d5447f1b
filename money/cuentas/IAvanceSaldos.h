#pragma once
#include <QString>

// What the refresh of every balance tells while it runs: the window shows
// it, an unattended run logs it or lets it go.
class IAvanceSaldos {
 public:
  virtual ~IAvanceSaldos() = default;
  // The refresh's own caption ("Actualizando Saldos").
  virtual void Titulo(const QString& texto) = 0;
  // A step begins: its caption ("Actualizar Saldos Clientes...").
  virtual void Paso(const QString& texto) = 0;
  // Parties done of the step's total.
  virtual void Progreso(int hechos, int total) = 0;
  // A line of the log under the step ("OK", or what failed).
  virtual void Registro(const QString& texto) = 0;
};
