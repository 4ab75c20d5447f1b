#pragma once
// The department cards on a fresh database of each engine, for a user who
// holds the rights given, in company C1, branch S1.
#include <QSet>

#include "ServicioPrestado.h"
#include "../PruebaDepartamentos.h"
#include "nucleo/Core.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"

class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos;
  // Only the number of the right counts; the other arguments are ignored and the output string is
  // left untouched.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
};

class CompaniaDePrueba : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("C1");
    d.idCompaniaSede = QStringLiteral("S1");
    d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
  // Read again on every DatosCompania call, so a test can change country midway.
  QString pais;
};

class PruebaFichasDepartamentos : public PruebaDepartamentos {
 protected:
  void SetUp() override {
    PruebaDepartamentos::SetUp();
    // A skip or fatal failure in the base only returns from the base, so it has to be checked here
    // before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    for (qint32 p : {20005, 20006, 25034, 25035, 25038, 25039, 26100, 26101}) seguridad_.permisos.insert(p);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaDepartamentos::TearDown();
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  SeguridadDePrueba seguridad_;
  CompaniaDePrueba compania_;
};
