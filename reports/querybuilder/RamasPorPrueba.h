#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

class RamaReporte1;
class TablaClavesReporte;

// The branches of one report data builder by test of its table: each test
// holds at most one branch, which prepares every key of that test. A branch
// registers for its test by naming the test's keys; a set of keys that is
// no test's is refused (and logged), so a mistyped registration never
// takes another test's place.
class RamasPorPrueba {
 public:
  // constructor: how the log names the builder ("I", "II"...).
  RamasPorPrueba(const TablaClavesReporte& tabla, QString constructor);
  virtual ~RamasPorPrueba() = default;

  // Puts the branch in the test whose keys are exactly `claves` (in any
  // order), replacing the one it held. False, with nothing changed, when
  // no test has those keys or the branch is null.
  bool Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama);
  bool Registrar(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama) {
    return Registrar(QList<int>(claves), std::move(rama));
  }
  // Takes a branch out of whichever test holds it.
  void Retirar(const RamaReporte1* rama);
  void Vaciar();

  // The branch of a test (1 and on); null when none is registered for it.
  std::shared_ptr<RamaReporte1> Rama(int prueba) const;

 private:
  const TablaClavesReporte& tabla_;
  QString constructor_;
  std::vector<std::shared_ptr<RamaReporte1>> ramas_;
};
