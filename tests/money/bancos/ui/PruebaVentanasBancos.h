/*
 * Gives the tests of the banks' windows a user with chosen rights: SetUp lends the rights service
 * and points Core at the test database, and TearDown undoes both in reverse order before the base
 * is torn down. A test edits permisos in seguridad_ to grant or refuse a right.
 */
#pragma once
// The banks' windows on a fresh database of each engine, for a user who
// holds the rights given, with scripted prompts.
#include <QSet>

#include "../PruebaBancosCheques.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"

class SeguridadBancos : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{20037, 20038};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
};

class PruebaVentanasBancos : public PruebaBancosCheques {
 protected:
  void SetUp() override {
    PruebaBancosCheques::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaBancosCheques::TearDown();
  }
  // Looks for part of a message among those shown so far.
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadBancos seguridad_;
};
