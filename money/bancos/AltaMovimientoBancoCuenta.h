#pragma once
#include <functional>
#include <memory>

#include "bancos/INuevoMovimientoBancoCuenta.h"
#include "caja/SesionCaja.h"

class IDialogoMovimientoBanco;
class clsDB;

// The movements window's new movements made by the bank movement builder
// (clsMovimientoBanco) on the window's connection and session: asked in
// the builder's dialog, then written in a transaction of the builder's own.
// A deposit of cheques that names a cheque still waiting in a register
// takes it out of the register in the same transaction (ChequeEnCaja), or
// is refused, with its reason, before anything is written.
class AltaMovimientoBancoCuenta : public INuevoMovimientoBancoCuenta {
 public:
  // Inicio is asked once everything was asked and read, before the
  // transaction begins; the others inside it.
  enum class Paso { Inicio, Banco, Cheque, Confirmacion };

  // Without a dialog the builder takes the one installed.
  AltaMovimientoBancoCuenta(clsDB& db, SesionCaja sesion, std::shared_ptr<IDialogoMovimientoBanco> dialogo = nullptr);

  bool Disponible() const override { return true; }
  qint32 Agregar(const SolicitudMovimientoBancoCuenta& s) override;

  // Asked before each step; false makes the movement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  std::shared_ptr<IDialogoMovimientoBanco> dialogo_;
};
