#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// A cheque collected into a register and then deposited from the bank
// movements window ("Depósito de cheques" with the cheque's number). The
// deposit takes it out of the register, so the shift's closing never
// deposits it a second time: the cheque's cash row points to the deposit
// and, while its shift is open, a "BCODEP" row of the cheque's form takes
// its amount out of the register (the cashier will not find it in the
// drawer at the closing). Deleting that deposit puts the cheque back while
// its shift is still open.
class ChequeEnCaja {
 public:
  struct Cheque {
    qint32 idMovimiento = 0;
    QString idCaja;
    QString idSedeCompania;
    QString Documento;
    QString idBanco;
    ::Monto Monto;
    // Its shift is still open: the cheque is in the drawer.
    bool TurnoAbierto = false;
  };
  enum class Busqueda {
    // No cheque of that number waits for the bank: an ordinary deposit.
    Ninguno,
    Encontrado,
    // The deposit cannot take it (another amount, several of that number):
    // Motivo() says why, nothing is to be written.
    Rechazado,
    Fallida,
  };

  ChequeEnCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  // The company's cheque with that number that no bank movement took yet,
  // for a deposit of `monto`. Read before any transaction.
  Busqueda Buscar(const QString& documento, const ::Monto& monto, Cheque& cheque);
  // Inside the deposit's transaction, once the bank movement `idBanco` is
  // written: false (Motivo() says why) when the cheque went to the bank
  // meanwhile or its register cannot take the movement.
  bool Sacar(const Cheque& cheque, qint32 idBanco);
  // Inside the transaction that deletes the bank movement `idBanco`, before
  // it: the cheques it took go back to their registers; false when one of
  // them cannot, its shift being closed.
  bool Devolver(qint32 idBanco);

  QString Motivo() const { return motivo_; }
  static QString OperacionDeposito() { return QStringLiteral("BCODEP"); }

 private:
  bool fallar(const QString& motivo);

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
  QString motivo_;
};
