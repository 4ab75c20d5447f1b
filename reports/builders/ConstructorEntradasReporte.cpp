/*
 * Finds the branch for a report key through an ordered table of tests and runs it, or passes the
 * key to the next stage. Preparar checks the module, Despachar picks the branch or the later
 * builder, and the result is bound only if that succeeded. Prepara and Declaracion follow the same
 * route without running anything, so a change to the routing has to be made in all three.
 */
#include "ConstructorEntradasReporte.h"

#include <QDebug>

#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/PreludioReporte1.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamasPorPrueba.h"
#include "querybuilder/TablaClavesReporte.h"

namespace {

const QString kModuloReportes = QStringLiteral("REPORTES");
}  // namespace

// Forma is copied, but its tabla is a reference: the table, like globales and a given registro,
// must outlive the builder. Only ramas is owned, and shared.
ConstructorEntradasReporte::ConstructorEntradasReporte(const Forma& forma, std::shared_ptr<RamasPorPrueba> ramas,
                                                       RamasPorPrueba& globales, RegistroConstructoresReporte* registro)
    : forma_(forma), ramas_(std::move(ramas)), globales_(globales), registro_(registro) {}

// Defined here because destroying primero_ needs the full type of ConstructorDatosReporte1, which
// the header only declares.
ConstructorEntradasReporte::~ConstructorEntradasReporte() = default;

RamasPorPrueba& ConstructorEntradasReporte::Ramas() const { return ramas_ ? *ramas_ : globales_; }

RegistroConstructoresReporte& ConstructorEntradasReporte::Registro() const {
  return registro_ ? *registro_ : RegistroConstructoresReporte::Global();
}

ConstructorDatosReporte1& ConstructorEntradasReporte::Primero() {
  // Builder I of the same registry, with the process's own branches.
  if (!primero_) primero_ = std::make_unique<ConstructorDatosReporte1>(nullptr, registro_);
  return *primero_;
}

bool ConstructorEntradasReporte::Prepara(const QString& modulo, const QString& clave) const {
  if (modulo != kModuloReportes) return forma_.avisarModulo && ConstructorDatosReporte1::ModuloMalEscrito(modulo);
  // The first matching test decides alone: if its branch is not installed the answer is no, and
  // the later stages are not asked.
  if (const int prueba = forma_.tabla.PruebaDeClave(clave)) return Ramas().Rama(prueba) != nullptr;
  return forma_.etapaSiguiente && Registro().BuscarDespuesDe(forma_.etapa, modulo, clave) != nullptr;
}

DeclaracionParametros ConstructorEntradasReporte::Declaracion(const QString& modulo, const QString& clave) const {
  if (modulo == kModuloReportes) {
    // The else belongs to the test, not to the branch. A matched key without a branch therefore
    // skips the next stage and gets the general declaration at the end.
    if (const int prueba = forma_.tabla.PruebaDeClave(clave)) {
      if (const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba)) return rama->Declaracion(clave);
    } else if (const auto siguiente = forma_.etapaSiguiente
                                          ? Registro().BuscarDespuesDe(forma_.etapa, modulo, clave)
                                          : nullptr) {
      return siguiente->Declaracion(modulo, clave);
    }
  }
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool ConstructorEntradasReporte::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // What the branches read, taken before anything else.
  const PreludioReporte1 preludio = ConstructorDatosReporte1::Preludio(reportes, contexto.ClaveReporte);
  if (contexto.Modulo != kModuloReportes) {
    // Builder III says nothing: builder II before it has told the user.
    if (forma_.avisarModulo) {
      if (reportes.ModoExpreso())
        qWarning().noquote() << "reportes (expreso): Cadena Conexion Modulo" << contexto.Modulo;
      else
        ServicioMensajes::MsgBox(QStringLiteral("Cadena Conexión Módulo"), vb::OKOnly, QString());
    }
    return false;
  }
  // Enlazar runs only after a true result, and that includes a true that came from the next stage.
  return Despachar(reportes, contexto, preludio) && ConstructorDatosReporte1::Enlazar(reportes, contexto);
}

bool ConstructorEntradasReporte::Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                                         const PreludioReporte1& preludio) {
  const int prueba = forma_.tabla.PruebaDeClave(contexto.ClaveReporte);
  // None of the tests: the next stage, if any.
  if (prueba == 0) return EtapaSiguiente(reportes, contexto);

  // The branch is held for the whole call, even if it is taken out meanwhile.
  const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba);
  if (!rama) {
    qWarning().noquote() << "reportes: la rama de la prueba" << prueba << "de un constructor posterior no está instalada para"
                         << contexto.ClaveReporte;
    contexto.Motivo = ConstructorDatosReporte1::NoDisponible(contexto.ClaveReporte);
    return false;
  }
  // The values are checked against the branch's own declaration first, so a refused value ends the
  // run before the branch starts.
  if (!ConstructorDatosReporte1::AdmiteValores(rama->Declaracion(contexto.ClaveReporte), contexto)) return false;
  LlamadaReporte1 llamada(Primero(), reportes, contexto, preludio, 0);
  return rama->Preparar(llamada);
}

bool ConstructorEntradasReporte::EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // PrepararPor gets a null builder both when there is no next stage and when no later builder
  // takes the key.
  return ConstructorDatosReporte1::PrepararPor(
      forma_.etapaSiguiente ? Registro().BuscarDespuesDe(forma_.etapa, contexto.Modulo, contexto.ClaveReporte)
                            : nullptr,
      reportes, contexto);
}
