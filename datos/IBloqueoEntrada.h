#pragma once

// Keyboard and mouse input of the whole application held off while a commit
// runs, so no click reaches a window half-way. The widget layer implements
// it (override cursor and an input filter); without one nothing is blocked.
class IBloqueoEntrada {
 public:
  virtual ~IBloqueoEntrada() = default;
  virtual void Bloquear() = 0;
  virtual void Desbloquear() = 0;
};
