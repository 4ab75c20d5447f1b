#pragma once
#include <QString>

// The code that many built-in designs share: the page text "Página n de m",
// the empty subreport that leaves no trace, the product name as the
// report's caption, and the per-design field adjustments. Hooks are added by
// design name (on top of any a design already has), once for each name
// however often this runs.
class EventosComunes {
 public:
  static void Registrar();
  // The same for one more design (one registered after start-up): the page
  // text when it holds those controls.
  static void RegistrarDiseno(const QString& diseno);
};
