#pragma once
#include <memory>

#include <QString>

#include "engine/ConstructorDatosReporte.h"

class RamasReporte1;
class ReporteGrafico;
struct PreludioReporte1;
struct SubreporteReporte1;

// Builder I, PrepararDatosReporte1: the registry's first builder and the
// door of every report of module "REPORTES". It reads the user's group,
// salesperson and the company for its branches, refuses any module but
// "REPORTES" written exactly so, gives the key to the branch of the first
// of its 48 tests that matches (TablaPruebasReporte1; RamasReporte1 holds
// the branches), hands any other key to the builders of the later stages,
// binds what was prepared in graphic mode, and writes one trace line as
// each call ends, failed ones and subreports' included. Branches re-enter
// it for their subreports (LlamadaReporte1::PrepararSubreportes).
class ConstructorDatosReporte1 : public ConstructorDatosReporte {
 public:
  // The process's branches and builders unless given others (tests).
  explicit ConstructorDatosReporte1(std::shared_ptr<RamasReporte1> ramas = {},
                                    RegistroConstructoresReporte* registro = nullptr);
  ~ConstructorDatosReporte1() override;

  // Every key of its tests and every key a later builder prepares, of
  // module "REPORTES"; and any key of a module that is "REPORTES" written
  // another way, which it refuses with its message.
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The frame itself, for a call at that depth of subreports.
  bool PrepararDatosReporte1(clsZelReportes& reportes, ContextoCorridaReporte& contexto, int profundidad);

  // One subreport of a host call: its own context on the host's company
  // scope, in graphic mode on the slot's design (or in the host's mode
  // through the later builders when it asks for them); the temporary rows
  // it filled are the host's. False, with the subreport's reason in
  // motivo, when it was not prepared.
  bool PrepararSubreporte(clsZelReportes& reportes, ContextoCorridaReporte& anfitrion, SubreporteReporte1& s,
                          ReporteGrafico* diseno, int profundidad, QString& motivo);

  // Whether a call for the key would reach something that prepares it: the
  // installed branch of its test, or a later builder. False with the
  // message the call would end with. A host report asks this of its
  // subreports before its questions, so the user is not asked for a report
  // that cannot be prepared.
  bool Disponible(const QString& modulo, const QString& clave, QString& motivo) const;

  // The values read before the dispatch.
  static PreludioReporte1 Preludio(clsZelReportes& reportes, const QString& clave);

  // Registers one builder I of the process's branches at stage I, once.
  static void Instalar();

  // What every stage shares. "reportes" or "Reportes " is the module
  // asked for in another spelling: refused with the module message rather
  // than passed to other modules' builders.
  static bool ModuloMalEscrito(const QString& modulo);
  // The call's values against what the key
  // takes: false, with the reason in the context, when they do not fit.
  static bool AdmiteValores(const DeclaracionParametros& declaracion, ContextoCorridaReporte& contexto);
  // "El reporte REPORTES_n (title) no está disponible en esta instalación."
  static QString NoDisponible(const QString& clave);
  // The call prepared by a later stage's builder (none: not available).
  static bool PrepararPor(const std::shared_ptr<ConstructorDatosReporte>& constructor, clsZelReportes& reportes,
                          ContextoCorridaReporte& contexto);
  // Binds what was prepared in graphic mode onto the call's design.
  static bool Enlazar(clsZelReportes& reportes, ContextoCorridaReporte& contexto);

  // Subreports within subreports go no deeper than this.
  static constexpr int kProfundidadMaxima = 8;

 private:
  RamasReporte1& Ramas() const;
  RegistroConstructoresReporte& Registro() const;
  bool Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const PreludioReporte1& preludio,
                 int profundidad);
  bool EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  static void Rastrear(clsZelReportes& reportes, ContextoCorridaReporte& contexto);

  std::shared_ptr<RamasReporte1> ramas_;
  RegistroConstructoresReporte* registro_;
};
