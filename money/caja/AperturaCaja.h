#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;

// Opening a shift of a register: the float left by its last closing plus
// the cash the cashier adds, as one opening movement. The same on an open
// register adds the typed cash with a further opening movement. Every
// question comes first; the movement and the register's lock are written
// in one transaction, which takes hold only when nobody opened or closed
// the register since the question was put (else nothing is written and the
// cashier is told); the drawer opens after the commit.
class AperturaCaja {
 public:
  static constexpr qint32 kPermisoAbrirCerrar = 125;
  static constexpr qint32 kPermisoTeclearMonto = 406;

  enum class Resultado { Abierta, Cancelada, SinPermiso, CajaCambiada, Fallida };
  // The statements of the transaction, in order, for the tests that make
  // one fail or stop the program there.
  enum class Paso { Bloqueo, Movimiento, Confirmacion };

  AperturaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache = CacheCaja::Proceso());

  // `titulo` is the window's caption for its messages.
  Resultado Abrir(const QString& idCaja, const QString& titulo);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;
  // Called once the shift's rows are committed, before the cashier is told:
  // the window shows the register's new state behind the message.
  std::function<void()> AlConfirmar;
  // Whether the opening tells its success. An opening offered inside
  // another operation (a payment, a sale) does not: the operation goes on
  // and tells its own.
  bool InformarExito = true;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado abrir(const QString& idCaja, const QString& titulo);

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  CacheCaja& cache_;
};
