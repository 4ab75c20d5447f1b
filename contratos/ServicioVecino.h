#pragma once
#include <QString>

// What a service of another part of the program does while that part is not
// installed in this build: it tells the user plainly and does nothing else.
class ServicioVecino {
 public:
  // "<what> no está disponible en esta instalación."; always false.
  static bool avisarNoDisponible(const QString& que);
  static QString textoNoDisponible(const QString& que);
  // "La función "<funcion>" no está disponible en esta instalación."
  static bool avisarFuncionNoDisponible(const QString& funcion);
};
