#pragma once
#include <QString>

#include "numeros/Monto.h"

// The count of the register by payment form that the cashier accepts
// before a closing. The counting window writes its own surplus and
// shortage movements when accepted; until it is installed, the content is
// taken as accepted without a count.
class IConciliacionCaja {
 public:
  struct Resultado {
    bool Aceptada = true;
    // A shortage the cashier declared and the window recorded.
    Monto FaltanteDeclarado;
  };

  virtual ~IConciliacionCaja() = default;
  virtual Resultado Conciliar(const QString& idCaja, bool modoCierre, bool permitirFaltante) {
    return {};
  }
};
