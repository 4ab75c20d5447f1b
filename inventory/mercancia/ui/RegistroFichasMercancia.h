#pragma once
#include <functional>

#include "EntornoMercancia.h"
#include "ModoFichaMercancia.h"

class frmIngresoMercancia;

// Installs the goods windows: card 19 (goods entry), 29 (goods exit) and
// 89 (entry orders for the points) over the application's services, each
// with the parts it works with (the filling from a purchase, the picture
// browser); the point of sale's exchange of goods (ServiciosCambioMercancia);
// and, over the catalogue's stock services installed before, the average
// cost the item card recomputes.
class RegistroFichasMercancia {
 public:
  static void Registrar();
  // The window of a mode on an environment, with every part of the goods
  // documents wired into it (the picture browser unless the environment
  // brings its own).
  static frmIngresoMercancia* Crear(EntornoMercancia entorno, ModoFichaMercancia modo);
  static void Quitar();
};
