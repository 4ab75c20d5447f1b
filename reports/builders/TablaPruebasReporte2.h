#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "querybuilder/TablaClavesReporte.h"

// The keys builder II prepares itself: 35 entries, tried in this order.
// The keys of one entry share one branch, which tells them apart inside;
// the first entry whose key is the whole text "REPORTES_" and the number
// (compared with case) wins. Any other key goes on to builder III.
class TablaPruebasReporte2 {
 public:
  using Prueba = TablaClavesReporte::Prueba;

  static const TablaClavesReporte& Tabla();
  static const std::vector<Prueba>& Pruebas() { return Tabla().Pruebas(); }
  static constexpr int kPruebas = 35;

  // The test a key matches (1 to 35); 0 when none does.
  static int PruebaDeClave(const QString& clave) { return Tabla().PruebaDeClave(clave); }
  // The test whose keys are exactly these numbers, in any order; 0 when no
  // test has that set.
  static int PruebaDeClaves(const QList<int>& numeros) { return Tabla().PruebaDeClaves(numeros); }
  // The keys of a test; empty outside 1 to 35.
  static QList<int> ClavesDePrueba(int prueba) { return Tabla().ClavesDePrueba(prueba); }
};
