#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;

// Frees the serials a posted goods exit registered, so that the same
// numbers can be registered again: the serial rows of that exit's lines go,
// and only those. What the same serials did before or after the exit (their
// entry, sales, transfers) stays as it was.
class DesincorporacionSerialesSalida {
 public:
  explicit DesincorporacionSerialesSalida(clsDB& db);

  // Right 301 (never asked for, never told), the user's confirmation, then
  // one transaction. True once it committed; the event is written and the
  // user told after the commit.
  bool DesincorporarSerialesSalida(qint32 idEgreso);

  // The right check; tests set their own.
  std::function<bool(qint32 permiso)> Permiso;
  // Called before the delete and before the commit; false makes that step
  // fail as its statement would (tests of a failure at each step).
  std::function<bool(int paso)> AlPaso;
  enum Paso { Borrar = 1, Confirmar = 2 };
  // Serial rows removed by the last call.
  qint32 Liberados() const { return liberados_; }

 private:
  clsDB& db_;
  qint32 liberados_ = 0;
};
