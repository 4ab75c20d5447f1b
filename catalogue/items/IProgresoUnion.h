#pragma once
#include <QString>

// Where a code merge shows how far it has gone (the item card's caption).
class IProgresoUnion {
 public:
  virtual ~IProgresoUnion() = default;
  virtual void Iniciar(int pasos) = 0;
  // A new phase: its text, and one step further.
  virtual void Fase(const QString& texto) = 0;
  // The merge has ended; the window gets its own caption back.
  virtual void Terminar() = 0;
};
