#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class clsDB;

// Combines open restaurant accounts into the first one listed. One
// transaction: every account must still be open and carry the stamp it
// had when it was listed (its RWVS is raised by a conditional update, so
// an account changed, completed or annulled by another station since
// stops the whole combine); the others' lines, kitchen tickets (with the
// marks of their areas, so nothing is printed again), removed-line records
// and cash payments move to the first; the others are deleted; the first
// is re-totalled and saved in the same transaction. Any failure rolls
// everything back; its reason is for the caller to show afterwards.
class CombinacionCuentas {
 public:
  struct Cuenta {
    qint32 idVenta = 0;
    qint32 RWVS = 0;  // the stamp the account list showed
  };
  // The steps, for the tests that stop a station at each of them.
  enum class Paso { Inicio, Sellos, Traslado, Borrado, Guardado, Confirmado };

  static bool UnirCuentas(clsDB& db, const std::vector<Cuenta>& cuentas, QString& razon,
                          const std::function<void(Paso)>& paso = {});
  // Fewer than two accounts marked: where the marks are (the list's
  // boxes on the right; the map has none).
  static QString MensajeMarcarCuentas();
  static QString MensajeCuentaCambiada(qint32 idVenta);
};
