#pragma once
#include <QString>

#include "ReporteGrafico.h"

// The hooks of each design by its name (without regard to case): the
// designs register theirs once at start-up, and every run of a design takes
// them before its own Eventos(). Registering a name again replaces its hooks.
class EventosDisenos {
 public:
  static void Registrar(const QString& diseno, EventosReporte eventos);
  // Adds hooks to those a design already has: each hook set here runs after
  // the one registered before it (the common page texts, then a design's own
  // code). Empty hooks add nothing.
  static void Agregar(const QString& diseno, EventosReporte eventos);
  static void Quitar(const QString& diseno);
  static bool Registrado(const QString& diseno);
  // A copy of the hooks of a design; empty hooks when none are registered.
  static EventosReporte De(const QString& diseno);
};
