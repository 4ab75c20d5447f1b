#pragma once
#include <QString>

#include "actualizacion/VersionPrograma.h"

// What the database publishes about the program in table BinariosAct, and
// how it compares with the program's version (or a given one).
struct LecturaVersionPublicada {
  // The query ran. When it did not, nothing below means anything, and in
  // particular it is not an update.
  bool leida = false;
  // No row for this product: nothing is published.
  bool sinRegistro = false;
  // The compared version is strictly newer than the published one.
  bool programaMasReciente = false;
  VersionPrograma publicada;
  // The stored MD5 digest, still enciphered as it is kept; empty for Null.
  QString MD5Hash;
  // True when the published version is not newer than the compared one
  // (equal, or nothing published); false otherwise and on a failed read.
  bool alDia = false;

  // A newer program is published and must be installed.
  bool hayActualizacion() const { return leida && !sinRegistro && !programaMasReciente && !alDia; }
};
