#pragma once
#include <QString>

class clsDB;

// Builds an empty ambient's panel from the item master: one top-level
// folder per department (by description), one button per visible item in
// it. The whole panel is written in one transaction, so a failure half-way
// leaves the ambient as empty as it was.
class GeneradorBotonera {
 public:
  enum class Resultado { Generada, YaTieneBotones, SinItems, Fallo };

  static Resultado Generar(clsDB& db, const QString& ambiente);
  // First letter of every word upper case, the rest lower case.
  static QString NombrePropio(const QString& texto);
  // A position padded to 8 digits and ".".
  static QString Posicion(int n);
};
