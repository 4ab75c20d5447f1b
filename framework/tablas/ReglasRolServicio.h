#pragma once

struct DatosRolServicio;

// The silent corrections of a role's commission values before a save.
class ReglasRolServicio {
 public:
  // A negative value loses its sign; a percentage above 100 becomes 100
  // (the participation only in percentage mode, the card deduction always).
  // True when something was corrected.
  static bool Corregir(DatosRolServicio& datos);
};
