#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "querybuilder/TablaClavesReporte.h"

// The keys builder III prepares: eight, each its own branch, tried in
// this order. Any other key is no builder's: the report is not available.
class TablaPruebasReporte3 {
 public:
  using Prueba = TablaClavesReporte::Prueba;

  static const TablaClavesReporte& Tabla();
  static const std::vector<Prueba>& Pruebas() { return Tabla().Pruebas(); }
  static constexpr int kPruebas = 8;

  // The test a key matches (1 to 8); 0 when none does.
  static int PruebaDeClave(const QString& clave) { return Tabla().PruebaDeClave(clave); }
  // The test whose keys are exactly these numbers, in any order; 0 when no
  // test has that set.
  static int PruebaDeClaves(const QList<int>& numeros) { return Tabla().PruebaDeClaves(numeros); }
  // The keys of a test; empty outside 1 to 8.
  static QList<int> ClavesDePrueba(int prueba) { return Tabla().ClavesDePrueba(prueba); }
};
