#pragma once
#include <QString>

class clsRegistroVenta;
#include "venta/PagosVenta.h"

// The return of the shown sale after an annulment asked for one: the
// document turns it into a new unsaved return (its global discount may
// change with it). A complete return is validated at once; a partial one
// waits while the user removes the lines that stay out of it.
class DevolucionVentaPos {
 public:
  enum class Siguiente {
    // The document did not prepare the return: nothing changed.
    Nada,
    Validar,
    QuitarArticulos,
  };

  // agregar: the window's entry state, as the document leaves it. PD is
  // handed on to the document (the user is asked first when true).
  static Siguiente Preparar(clsRegistroVenta& venta, bool& agregar, bool PD, bool parcial, PagosVenta& pagos);

  // The message of a partial return and its title.
  static QString TextoParcial();
  static QString TituloParcial();
};
