#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"

class clsDB;

// Voiding a payment on account: everything it did is undone in one
// transaction. The movements it settled open again, the credits its
// credit-reduction companion consumed are given back, its cash and bank
// movements and its income-tax withholding vouchers are marked annulled,
// and the payment and its companion too; every changed row carries the
// open upload lot. Refused for a payment without its companion (an older
// version wrote it), and while any of its cash or bank movements sits in
// a closed shift or bank period.
//
// The checks run first for the messages and the question; then the
// transaction starts by marking the payment whose stamp the user was
// offered, takes the lock of every register whose money it gives back, and
// checks every cash and bank movement again on its own row: a second void,
// a closing or a payment that got there first leaves this one writing
// nothing. The right is the route's: a payment with cash needs the cash
// right of its account kind, one with bank movements the bank right, one
// paid only with credits either of them.
class AnulacionPagoCuenta {
 public:
  enum class Resultado {
    Anulado,
    NoExiste,
    YaAnulado,
    VersionAnterior,
    BancoCerrado,
    CajaCerrada,
    SinPermiso,
    Cancelado,
    // Another station changed the payment or one of its rows meanwhile.
    Conflicto,
    Fallido,
  };
  // The statements of the transaction, in order, for the tests that stop
  // or fail one.
  enum class Paso { Pago, Companero, Bancos, Caja, Movimientos, Comprobantes, Retenciones, Confirmacion };

  struct Jornada {
    bool HayMovimiento = false;
    bool Cerrada = false;
    // The closing of the first closed movement.
    qint32 Numero = 0;
  };
  // What the messages and the question need, read before the transaction.
  struct Pago {
    qint32 idPagoCuenta = 0;
    qint32 RWVS = 0;
    bool Anulado = false;
    bool TieneCompanero = false;
    std::optional<ClaseCuenta> Clase;
    Jornada Bancos, Caja;
  };

  AnulacionPagoCuenta(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  // The whole command with its own messages and question: true when the
  // payment was voided (the statement then reloads).
  Resultado Anular(qint32 idPagoCuenta);

  // The payment as it stands; nothing when it could not be read.
  std::optional<Pago> Leer(qint32 idPagoCuenta);
  // Whether the payment has bank (0) or cash (1) movements and whether any
  // of them is closed; nothing when the query failed or the kind is
  // neither. Every movement counts, not only the first one found.
  std::optional<Jornada> JornadaCerradaPago(qint32 tipo, qint32 idPagoCuenta);

  // The transaction alone, on the stamp `rwvsOfrecido` of the payment:
  // no question, no message; the reason of a refusal in `motivo`.
  Resultado Ejecutar(qint32 idPagoCuenta, qint32 rwvsOfrecido, QString& motivo);

  // The message of a refusal (empty for Anulado and Cancelado).
  static QString Mensaje(Resultado r, qint32 numeroJornada = 0);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool permitido(const Pago& p) const;
  Resultado transaccion(qint32 idPagoCuenta, qint32 rwvsOfrecido, QString& motivo, qint32& numero);

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
};
