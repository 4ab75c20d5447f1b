#pragma once
// The program as label drawing sees it: the currency symbol "Bs.", the
// decimal comma, the inventory "INV" and, when given, the test's database.
#include "AplicacionReportesDePrueba.h"
#include "MonedaDePrueba.h"

class AplicacionDibujo : public AplicacionReportesDePrueba {
 public:
  explicit AplicacionDibujo(::clsDB* db = nullptr) : AplicacionReportesDePrueba(db) {
    Compania_().Inventario = QStringLiteral("INV");
  }
  IDatosMonedas* clsDatosMonedas() const override { return const_cast<MonedaDePrueba*>(&moneda); }
  MonedaDePrueba moneda;
};
