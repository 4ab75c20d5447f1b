#pragma once
#include <QList>
#include <QString>
#include <vector>

// The keys builder II prepares itself: 35 entries, tried in this order.
// The keys of one entry share one branch, which tells them apart inside;
// the first entry whose key is the whole text "REPORTES_" and the number
// (compared with case) wins. Any other key goes on to builder III.
class TablaPruebasReporte2 {
 public:
  struct Prueba {
    int numero = 0;     // 1 to 35, in the order of the tests
    QList<int> claves;  // report numbers, in the order of the test
  };

  static const std::vector<Prueba>& Pruebas();
  static constexpr int kPruebas = 35;

  // The entry a key matches (1 to 35); 0 when none does.
  static int PruebaDeClave(const QString& clave);
  // The entry whose keys are exactly these numbers, in any order; 0 when
  // no entry has that set.
  static int PruebaDeClaves(const QList<int>& numeros);
  // The keys of an entry; empty outside 1 to 35.
  static QList<int> ClavesDePrueba(int prueba);
};
