#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "movimientos/DatosMovimientoCaja.h"

class clsDB;
class IDialogosCaja;

// A payment out of the workstation's register in cash, for an exit kind of
// operation chosen by the user: one cash movement of the typed amount made
// negative. The movement and the register's lock are written in one
// transaction (a register closed meanwhile writes nothing); the drawer
// opens once, after the commit, and every message comes after the
// transaction has ended.
class SalidaCaja {
 public:
  static constexpr qint32 kPermiso = 20043;

  // SinEfectivo: the drawer holds less cash than the amount.
  enum class Resultado { Guardada, OperacionInvalida, FaltaCampo, CajaCerrada, SinEfectivo, Fallida };
  // The statements of the transaction, in order, for the tests that make
  // one fail.
  enum class Paso { Bloqueo, Movimiento, Confirmacion };

  SalidaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache = CacheCaja::Proceso());

  // `titulo` is the card's caption for its messages. A missing field is
  // not told here (the card points at the field); the rest is.
  Resultado Guardar(const DatosMovimientoCaja& datos, const QString& titulo);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  CacheCaja& cache_;
};
