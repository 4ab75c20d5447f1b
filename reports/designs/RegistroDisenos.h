#pragma once
#include <QString>

// Start-up of the built-in designs: the designs beside the program and the
// code of each one.
class RegistroDisenos {
 public:
  // The designs of the folder (the program's "disenos" when empty) and
  // every design's hooks. Safe to call again: hooks are added once.
  static void Registrar(const QString& carpeta = {});
};
