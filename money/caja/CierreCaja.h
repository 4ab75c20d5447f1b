#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "caja/CacheCaja.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IConciliacionCaja;
class IConstructorMovimientoBanco;
class IDialogosCaja;
class IReportesCierre;

// Closing the current shift of a register. First, with no transaction open:
// the unprinted-invoice check, the count by payment form, the register's
// lock counter, the confirmation and the float. Then one transaction:
// the lock (it closes only if no money moved and nobody opened or closed
// the register since the count), the incomings, outgoings and balance
// read again from the register window's own list (annulled movements left
// out), the withdrawal of all but the float ("RETIROCAJA"), the float's own
// closing movement ("CIERRE"), the shift row with those same totals, the
// float the shift began with and the one it leaves, and the stamping of
// the shift's movements, which must be exactly the ones read. The shift is
// left pending for the bank posting, which is a step of its own after the
// commit.
class CierreCaja {
 public:
  static constexpr qint32 kPermisoAbrirCerrar = 125;

  enum class Resultado {
    Cerrada,
    // Stopped by a check, a question or the count: nothing written.
    Cancelada,
    SinPermiso,
    // The register was not open.
    NoAbierta,
    // Money moved, or another station opened or closed the register, since
    // the count: nothing written, the cashier counts again.
    CajaCambiada,
    // The float is above what the register holds.
    RetiroNegativo,
    Fallida,
  };
  enum class Paso { Bloqueo, Diferencias, Saldo, Retiro, Cierre, Jornada, Estampado, Confirmacion };

  struct Jornada {
    qint32 idJornada = 0;
    qint32 NumeroMovimientos = 0;
    Monto Saldo;
    Monto Fondo;
  };

  CierreCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
             std::shared_ptr<IConciliacionCaja> conciliacion = {}, CacheCaja& cache = CacheCaja::Proceso());

  // `titulo` is the window's caption for its messages.
  Resultado Cerrar(const QString& idCaja, const QString& titulo);
  // The shift the last successful closing wrote.
  const Jornada& UltimaJornada() const { return jornada_; }

  // The banks the closed shift is posted to after the commit (the
  // installed ones when none is given); without them the shift stays
  // pending.
  void UsarBancos(std::shared_ptr<IConstructorMovimientoBanco> bancos) { bancos_ = std::move(bancos); }
  // What prints the new shift once it is committed; unless one is given,
  // the one installed for the program (nothing while none is).
  void Reportes(std::shared_ptr<IReportesCierre> r);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;
  // Called once the shift's rows are committed, before the cashier is told:
  // the window shows the register's new state behind the message.
  std::function<void()> AlConfirmar;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado cerrar(const QString& idCaja, const QString& titulo);
  // The transaction's statements; false to roll back (`cambiada` when the
  // lock found the register changed).
  bool escribir(const QString& idCaja, qint32 rwvs, qint32 idCierreAnterior, const QDateTime& fechaApertura,
                const Monto& fondoAnterior, const Monto& fondo, bool& cambiada, bool& negativo);

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  std::shared_ptr<IConciliacionCaja> conciliacion_;
  CacheCaja& cache_;
  std::shared_ptr<IConstructorMovimientoBanco> bancos_;
  std::shared_ptr<IReportesCierre> reportes_;
  Jornada jornada_;
  // The count's accepted surplus and shortage rows, written with the shift.
  std::vector<FilaMovimientoCaja> diferencias_;
};
