#pragma once
#include <memory>
#include <vector>

#include <QString>

#include "SolicitudReporte.h"

class clsZelReportes;
struct ContextoCorridaReporte;

// A data builder: prepares the data of some report keys. It says which keys
// it prepares and what values each takes; the run refuses any other value
// before the builder is called, so a builder only composes fixed fragments
// and binds the values it declared. Prepare asks the report's parameters
// when it needs to (a cancel gives false), composes the query with "?" for
// every value into the context (SQL, Valores) and, in graphic mode, sets the
// design's captions, visibility and subreports.
class ConstructorDatosReporte {
 public:
  virtual ~ConstructorDatosReporte() = default;

  // True for the keys this builder prepares.
  virtual bool Prepara(const QString& modulo, const QString& clave) const = 0;
  // The values the key takes (nothing declared takes no value at all).
  virtual DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const = 0;
  // False when the user cancelled or the data cannot be prepared.
  virtual bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) = 0;
};

// Builders by stage: builder I is asked first and hands the keys it does
// not prepare on to builders II and III, in that order; within a stage the
// first registered wins. One registry per process, filled at start-up.
class RegistroConstructoresReporte {
 public:
  enum class Etapa { I = 1, II = 2, III = 3 };

  static RegistroConstructoresReporte& Global();

  void Registrar(Etapa etapa, std::shared_ptr<ConstructorDatosReporte> constructor);
  // Takes a builder out again (tests, unloaded extensions).
  void Retirar(const ConstructorDatosReporte* constructor);
  void Vaciar();

  // The builder of a key; null when no builder prepares it (the report is
  // then not available in this installation).
  std::shared_ptr<ConstructorDatosReporte> Buscar(const QString& modulo, const QString& clave) const;
  // The same among the stages after `etapa` only: builder I hands the keys
  // none of its own tests matches on to builder II (and on) this way.
  std::shared_ptr<ConstructorDatosReporte> BuscarDespuesDe(Etapa etapa, const QString& modulo,
                                                           const QString& clave) const;

  // "REPORTES_" and the number without leading zeros.
  static QString ClaveNumerada(int numero);

 private:
  struct Entrada {
    Etapa etapa;
    std::shared_ptr<ConstructorDatosReporte> constructor;
  };
  std::vector<Entrada> entradas_;
};
