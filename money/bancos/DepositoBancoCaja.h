#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "bancos/IConstructorMovimientoBanco.h"

class clsDB;
class IDialogosCaja;

// Cash taken from this workstation's register to the bank during a shift:
// a bank movement into the register's cash account and the "BCODEP" cash
// movement that takes the amount out of the register and points to it.
// The amount and the banks' questions come first, with no transaction
// open; then one transaction takes the register's lock, writes both and
// the event-log row. No more is deposited than the cash in the drawer:
// checked when the amount is typed and again under the lock. The shift's closing counts the deposit out of the cash
// it deposits.
class DepositoBancoCaja {
 public:
  enum class Resultado { Depositado, Cancelado, NoAbierta, NoDisponible, MontoNoValido, SinEfectivo, Fallido };
  enum class Paso { Bloqueo, Banco, Movimiento, Evento, Confirmacion };

  DepositoBancoCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                    std::shared_ptr<IConstructorMovimientoBanco> bancos = {}, CacheCaja& cache = CacheCaja::Proceso());

  // `titulo` is the window's caption for its messages.
  Resultado Depositar(const QString& titulo);
  static QString OperacionDeposito() { return QStringLiteral("BCODEP"); }
  static QString QueHacerSinEfectivo() {
    return QStringLiteral("Deposite a lo sumo el efectivo que hay en la caja.");
  }

  // Asked before each statement of the transaction; false makes it fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool escribir(const QString& idCaja, const PedidoMovimientoBanco& pedido, QString& motivo, bool& sinEfectivo);

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  std::shared_ptr<IConstructorMovimientoBanco> bancos_;
  CacheCaja& cache_;
};
