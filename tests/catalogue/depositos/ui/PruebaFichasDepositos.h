#pragma once
// The warehouse cards on a fresh database of each engine, for a user who
// holds the rights given, in inventory DEF, with scripted prompts.
#include <QSet>

#include "../PruebaDepositos.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"

class SeguridadDepositos : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos;
  // Only the permission number decides; the other arguments are ignored and the text pointer is
  // not written to.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
};

class CompaniaDepositos : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class PruebaFichasDepositos : public PruebaDepositos {
 protected:
  void SetUp() override {
    PruebaDepositos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (qint32 p : {20003, 20004, 26063}) seguridad_.permisos.insert(p);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core and the registry were given pointers to members of this fixture, so they must let go of
    // them before the fixture is destroyed.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaDepositos::TearDown();
  }
  // Looks for part of a message among the recorded prompts, so a test need not repeat the full
  // wording.
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadDepositos seguridad_;
  CompaniaDepositos compania_;
};
