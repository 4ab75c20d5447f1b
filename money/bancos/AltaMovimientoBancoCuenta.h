#pragma once
#include <memory>

#include "bancos/INuevoMovimientoBancoCuenta.h"
#include "caja/SesionCaja.h"

class IDialogoMovimientoBanco;
class clsDB;

// The movements window's new movements made by the bank movement builder
// (clsMovimientoBanco) on the window's connection and session: asked in
// the builder's dialog, then written in a transaction of the builder's own.
class AltaMovimientoBancoCuenta : public INuevoMovimientoBancoCuenta {
 public:
  // Without a dialog the builder takes the one installed.
  AltaMovimientoBancoCuenta(clsDB& db, SesionCaja sesion, std::shared_ptr<IDialogoMovimientoBanco> dialogo = nullptr);

  bool Disponible() const override { return true; }
  qint32 Agregar(const SolicitudMovimientoBancoCuenta& s) override;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  std::shared_ptr<IDialogoMovimientoBanco> dialogo_;
};
