#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "querybuilder/TablaClavesReporte.h"

// The keys builder I prepares itself: 69 report numbers in 48 tests, tried
// in this order. The keys of one test share one branch; the first test
// whose key is the whole text "REPORTES_" and the number (compared with
// case, so "REPORTES_05" or a trailing blank matches nothing) wins. Any
// other key goes on to builder II.
class TablaPruebasReporte1 {
 public:
  using Prueba = TablaClavesReporte::Prueba;

  static const TablaClavesReporte& Tabla();
  static const std::vector<Prueba>& Pruebas() { return Tabla().Pruebas(); }
  static constexpr int kPruebas = 48;

  // The test a key matches (1 to 48); 0 when none does.
  static int PruebaDeClave(const QString& clave) { return Tabla().PruebaDeClave(clave); }
  // The test whose keys are exactly these numbers, in any order; 0 when no
  // test has that set.
  static int PruebaDeClaves(const QList<int>& numeros) { return Tabla().PruebaDeClaves(numeros); }
  // The keys of a test; empty outside 1 to 48.
  static QList<int> ClavesDePrueba(int prueba) { return Tabla().ClavesDePrueba(prueba); }
};
