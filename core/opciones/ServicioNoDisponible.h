#pragma once
#include <QString>

// What the options window says when a button reaches a service of another
// part of the program that this installation does not have (yet).
class ServicioNoDisponible {
 public:
  // "La función "<funcion>" no está disponible en esta instalación."
  static QString texto(const QString& funcion);
  // The text as a warning, titled with the application's name.
  static void avisar(const QString& funcion);
};
