#pragma once

// What the core itself offers through the seams whose default needs the
// database or the application object: the workstation's cash desk, the
// company currency's reload and the DEF user check. The program installs
// them at start-up, before the subsystems that replace them install their
// own.
class ServiciosNucleo {
 public:
  static void Instalar();
  // Removes them again where they are still the installed ones.
  static void Retirar();
};
