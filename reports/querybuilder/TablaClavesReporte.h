#pragma once
#include <QList>
#include <QString>
#include <vector>

// The keys a report data builder prepares itself, in the order it tries
// them: numbered tests, each of one or more report numbers that share one
// branch. A key matches a test when it is the whole text "REPORTES_" and
// one of the test's numbers (compared with case, so "REPORTES_05" or a
// trailing blank matches nothing); the first test that matches wins.
class TablaClavesReporte {
 public:
  struct Prueba {
    int numero = 0;     // 1 to Cantidad(), in the order of the tests
    QList<int> claves;  // report numbers, in the order of the test
  };

  explicit TablaClavesReporte(std::vector<Prueba> pruebas) : pruebas_(std::move(pruebas)) {}

  const std::vector<Prueba>& Pruebas() const { return pruebas_; }
  int Cantidad() const { return static_cast<int>(pruebas_.size()); }

  // The test a key matches (1 to Cantidad()); 0 when none does.
  int PruebaDeClave(const QString& clave) const;
  // The test whose keys are exactly these numbers, in any order; 0 when no
  // test has that set.
  int PruebaDeClaves(const QList<int>& numeros) const;
  // The keys of a test; empty outside 1 to Cantidad().
  QList<int> ClavesDePrueba(int prueba) const;

 private:
  std::vector<Prueba> pruebas_;
};
