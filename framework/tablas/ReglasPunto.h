#pragma once
#include <QString>

struct DatosPunto;

// The checks of a point's company or customer before it is saved.
class ReglasPunto {
 public:
  static constexpr const char* kFaltaCliente =
      "Favor seleccione un cliente y una sede haciendo clic en el botón de selección";
  static constexpr const char* kFaltaCompania =
      "Favor seleccione una compañia y una sede haciendo clic en el botón de selección";

  // A branch of the organisation keeps only its company and branch, an
  // outside company only its customer and customer branch: the other pair
  // is emptied. Gives the message of a missing pair, empty when the point
  // may be saved.
  static QString ValidarNaturaleza(DatosPunto& datos);
};
