#include "ConstructorEntradasReporte.h"

#include <QDebug>

#include "CadenasReportes.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/EleccionDisenoReporte.h"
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
// The titles of the reports are the strings 46000 and the number.
constexpr int kTitulos = 46000;

bool ModuloMalEscrito(const QString& modulo) {
  return modulo != kModuloReportes && modulo.trimmed().compare(kModuloReportes, Qt::CaseInsensitive) == 0;
}

// "El reporte REPORTES_n (title)" or the bare key when it has no title.
QString Nombrado(const QString& clave) {
  const int numero = EleccionDisenoReporte::NumeroDeClave(clave);
  const QString titulo = numero >= 0 ? CadenasReportes::texto(kTitulos + numero) : QString();
  return QStringLiteral("El reporte ") + clave +
         (titulo.isEmpty() ? QString() : QStringLiteral(" (") + titulo + QLatin1Char(')'));
}

}  // namespace

ConstructorEntradasReporte::ConstructorEntradasReporte(const Forma& forma, std::shared_ptr<RamasPorPrueba> ramas,
                                                       RamasPorPrueba& globales, RegistroConstructoresReporte* registro)
    : forma_(forma), ramas_(std::move(ramas)), globales_(globales), registro_(registro) {}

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
  if (modulo != kModuloReportes) return forma_.avisarModulo && ModuloMalEscrito(modulo);
  if (const int prueba = forma_.tabla.PruebaDeClave(clave)) return Ramas().Rama(prueba) != nullptr;
  return forma_.etapaSiguiente && Registro().BuscarDespuesDe(forma_.etapa, modulo, clave) != nullptr;
}

DeclaracionParametros ConstructorEntradasReporte::Declaracion(const QString& modulo, const QString& clave) const {
  if (modulo == kModuloReportes) {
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
        ServicioMensajes::MsgBox(QStringLiteral("Cadena Conexion Modulo"), vb::OKOnly, QString());
    }
    return false;
  }
  return Despachar(reportes, contexto, preludio) && Enlazar(reportes, contexto);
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
    contexto.Motivo = Nombrado(contexto.ClaveReporte) + QStringLiteral(" no está disponible en esta instalación.");
    return false;
  }
  QString motivo;
  if (!rama->Declaracion(contexto.ClaveReporte).Admite(contexto.Parametros, motivo)) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" no acepta los valores que se le dieron (") + motivo + QStringLiteral(").");
    return false;
  }
  LlamadaReporte1 llamada(Primero(), reportes, contexto, preludio, 0);
  return rama->Preparar(llamada);
}

bool ConstructorEntradasReporte::EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const std::shared_ptr<ConstructorDatosReporte> siguiente =
      forma_.etapaSiguiente ? Registro().BuscarDespuesDe(forma_.etapa, contexto.Modulo, contexto.ClaveReporte)
                            : nullptr;
  if (!siguiente) {
    // No later builder knows the key: nothing bound.
    contexto.Motivo = Nombrado(contexto.ClaveReporte) + QStringLiteral(" no está disponible en esta instalación.");
    return false;
  }
  QString motivo;
  if (!siguiente->Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(contexto.Parametros, motivo)) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" no acepta los valores que se le dieron (") + motivo + QStringLiteral(").");
    return false;
  }
  return siguiente->Preparar(reportes, contexto);
}

bool ConstructorEntradasReporte::Enlazar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // Text mode binds nothing; a design bound already (by builder III, or a
  // branch whose design has no data of its own) is left as it is.
  if (contexto.Modo != 1 || !contexto.Diseno || contexto.DatosEnlazados || contexto.SQL.isEmpty()) return true;
  if (!reportes.EnlazarOrigenDatos(*contexto.Diseno, contexto.SQL, contexto.Valores, 1)) return false;
  contexto.DatosEnlazados = true;
  return true;
}
