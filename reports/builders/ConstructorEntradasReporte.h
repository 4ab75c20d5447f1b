#pragma once
#include <memory>

#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConstructorDatosReporte1;
class RamasPorPrueba;
class TablaClavesReporte;
struct PreludioReporte1;

// What builders II and III share: a table of keys, each with its branch of
// builder I's kind, that the builder tries in order once builder I has
// handed it the key. It reads the user's salesperson and the company for
// its branches, gives the key to the branch of the first test that
// matches, binds what was prepared in graphic mode, and hands any other
// key to the next stage when it has one. The branches place their
// subreports through builder I, whatever builder answers for the
// subreport's key.
class ConstructorEntradasReporte : public ConstructorDatosReporte {
 public:
  ~ConstructorEntradasReporte() override;

  // The keys of its tests whose branch is installed and, when it hands
  // keys on, every key a later builder prepares, of module "REPORTES";
  // with the module message, also any key of a module that is "REPORTES"
  // written another way, which it refuses.
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The builder I its branches place their subreports through.
  ConstructorDatosReporte1& Primero();

 protected:
  struct Forma {
    RegistroConstructoresReporte::Etapa etapa;
    const TablaClavesReporte& tabla;
    // A wrong module is told with "Cadena Conexion Modulo" (builder II) or
    // refused without a word (builder III).
    bool avisarModulo;
    // Keys of none of its tests go on to the next stage.
    bool etapaSiguiente;
  };
  ConstructorEntradasReporte(const Forma& forma, std::shared_ptr<RamasPorPrueba> ramas, RamasPorPrueba& globales,
                             RegistroConstructoresReporte* registro);

 private:
  RamasPorPrueba& Ramas() const;
  RegistroConstructoresReporte& Registro() const;
  bool Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const PreludioReporte1& preludio);
  bool EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto);

  Forma forma_;
  std::shared_ptr<RamasPorPrueba> ramas_;
  RamasPorPrueba& globales_;
  RegistroConstructoresReporte* registro_;
  std::unique_ptr<ConstructorDatosReporte1> primero_;
};
