#pragma once
#include "dialogs/PeticionSeguimientoServicios.h"

// The follow-up question of the patient report answered by its window:
// the departments of the services are read from the database, the window
// asks, and its answers go back to the report.
class PeticionSeguimientoServiciosQt {
 public:
  // False when the departments cannot be read, when the user cancels and
  // in runs without a screen.
  static bool Pedir(clsDB& db, const QDate& hoy, PeticionSeguimientoServicios::Respuesta& respuesta);
  // Makes it the report library's follow-up question.
  static void Instalar();
};
