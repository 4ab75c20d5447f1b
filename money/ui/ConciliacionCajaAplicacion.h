#pragma once
#include "caja/IConciliacionCaja.h"

// The running program's count before a closing: the reconciliation window
// over the active window, on the program's database, session and
// questions.
class ConciliacionCajaAplicacion : public IConciliacionCaja {
 public:
  Resultado Conciliar(const QString& idCaja, bool modoCierre, bool permitirFaltante) override;
};
