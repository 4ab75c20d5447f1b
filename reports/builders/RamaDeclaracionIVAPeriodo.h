#pragma once
#include "querybuilder/RamaReporte1.h"

// Report 123, "Fiscal - Resumen declaracion IVA periodo": the VAT return of
// the current company for the tax month the user picks, computed from the
// sales and purchase books and the amounts the month before carries, as
// one row of figures. Viewing the return stores nothing of it: the stored
// return of the month (DeclaracionIVA) is left as it was; only the
// declaring of the month writes it.
class RamaDeclaracionIVAPeriodo : public RamaReporte1 {
 public:
  static constexpr int kDeclaracion = 123;

  bool Preparar(LlamadaReporte1& llamada) override;
};
