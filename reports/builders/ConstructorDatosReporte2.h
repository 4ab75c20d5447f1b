#pragma once
#include <memory>

#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConstructorDatosReporte1;
class RamasReporte2;
struct PreludioReporte1;

// Builder II, PrepararDatosReporte2: the registry's second builder. Builder
// I hands it every key of module "REPORTES" none of its own tests takes.
// It refuses any module but "REPORTES" written exactly so ("Cadena Conexion
// Modulo"), reads the user's salesperson and the company for its branches,
// gives the key to the branch of the first of its 35 entries that matches
// (TablaPruebasReporte2; RamasReporte2 holds the branches), hands any other
// key to builder III, and binds what was prepared in graphic mode. Its
// branches are of builder I's kind and place their subreports through
// builder I, whatever builder answers for the subreport's key.
class ConstructorDatosReporte2 : public ConstructorDatosReporte {
 public:
  // The process's branches and builders unless given others (tests).
  explicit ConstructorDatosReporte2(std::shared_ptr<RamasReporte2> ramas = {},
                                    RegistroConstructoresReporte* registro = nullptr);
  ~ConstructorDatosReporte2() override;

  // The keys of its entries whose branch is installed and every key a
  // later builder prepares, of module "REPORTES"; and any key of a module
  // that is "REPORTES" written another way, which it refuses.
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The builder I its branches place their subreports through.
  ConstructorDatosReporte1& Primero();

  // Registers one builder II of the process's branches at stage II, once.
  static void Instalar();

 private:
  RamasReporte2& Ramas() const;
  RegistroConstructoresReporte& Registro() const;
  bool Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const PreludioReporte1& preludio);
  bool EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  static bool Enlazar(clsZelReportes& reportes, ContextoCorridaReporte& contexto);

  std::shared_ptr<RamasReporte2> ramas_;
  RegistroConstructoresReporte* registro_;
  std::unique_ptr<ConstructorDatosReporte1> primero_;
};
