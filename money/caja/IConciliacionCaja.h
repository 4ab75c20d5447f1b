#pragma once
#include <QString>

#include <vector>

#include "caja/FilaMovimientoCaja.h"
#include "numeros/Monto.h"

// The count of the register by payment form that the cashier accepts
// before a closing. The surplus and shortage movements of an accepted
// count come back in `Diferencias`, unwritten: the closing writes them in
// its own transaction once nothing more is to be asked. Until a counting
// window is installed, the content is taken as accepted without a count.
class IConciliacionCaja {
 public:
  struct Resultado {
    bool Aceptada = true;
    // A shortage the cashier declared and the window recorded.
    Monto FaltanteDeclarado;
    // The accepted differences, for the closing to write (register, form,
    // point, kind, sign and amount set).
    std::vector<FilaMovimientoCaja> Diferencias;
  };

  virtual ~IConciliacionCaja() = default;
  virtual Resultado Conciliar(const QString& idCaja, bool modoCierre, bool permitirFaltante) {
    return {};
  }
};
