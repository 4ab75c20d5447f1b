#include "ConstructorDatosReporte2.h"

#include <QDebug>

#include "CadenasReportes.h"
#include "RamasReporte2.h"
#include "TablaPruebasReporte2.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/PreludioReporte1.h"
#include "querybuilder/RamaReporte1.h"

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

ConstructorDatosReporte2::ConstructorDatosReporte2(std::shared_ptr<RamasReporte2> ramas,
                                                   RegistroConstructoresReporte* registro)
    : ramas_(std::move(ramas)), registro_(registro) {}

ConstructorDatosReporte2::~ConstructorDatosReporte2() = default;

RamasReporte2& ConstructorDatosReporte2::Ramas() const { return ramas_ ? *ramas_ : RamasReporte2::Global(); }

RegistroConstructoresReporte& ConstructorDatosReporte2::Registro() const {
  return registro_ ? *registro_ : RegistroConstructoresReporte::Global();
}

ConstructorDatosReporte1& ConstructorDatosReporte2::Primero() {
  // Builder I of the same registry, with the process's own branches.
  if (!primero_) primero_ = std::make_unique<ConstructorDatosReporte1>(nullptr, registro_);
  return *primero_;
}

bool ConstructorDatosReporte2::Prepara(const QString& modulo, const QString& clave) const {
  if (modulo != kModuloReportes) return ModuloMalEscrito(modulo);
  if (const int prueba = TablaPruebasReporte2::PruebaDeClave(clave)) return Ramas().Rama(prueba) != nullptr;
  return Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::II, modulo, clave) != nullptr;
}

DeclaracionParametros ConstructorDatosReporte2::Declaracion(const QString& modulo, const QString& clave) const {
  if (modulo == kModuloReportes) {
    if (const int prueba = TablaPruebasReporte2::PruebaDeClave(clave)) {
      if (const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba)) return rama->Declaracion(clave);
    } else if (const auto siguiente =
                   Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::II, modulo, clave)) {
      return siguiente->Declaracion(modulo, clave);
    }
  }
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool ConstructorDatosReporte2::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // What the branches read, taken before anything else.
  const PreludioReporte1 preludio = ConstructorDatosReporte1::Preludio(reportes, contexto.ClaveReporte);
  if (contexto.Modulo != kModuloReportes) {
    if (reportes.ModoExpreso())
      qWarning().noquote() << "reportes (expreso): Cadena Conexion Modulo" << contexto.Modulo;
    else
      ServicioMensajes::MsgBox(QStringLiteral("Cadena Conexion Modulo"), vb::OKOnly, QString());
    return false;
  }
  return Despachar(reportes, contexto, preludio) && Enlazar(reportes, contexto);
}

bool ConstructorDatosReporte2::Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                                         const PreludioReporte1& preludio) {
  const int prueba = TablaPruebasReporte2::PruebaDeClave(contexto.ClaveReporte);
  // None of the entries: builder III.
  if (prueba == 0) return EtapaSiguiente(reportes, contexto);

  // The branch is held for the whole call, even if it is taken out meanwhile.
  const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba);
  if (!rama) {
    qWarning().noquote() << "reportes: la rama de la entrada" << prueba << "del constructor II no está instalada para"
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

bool ConstructorDatosReporte2::EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const std::shared_ptr<ConstructorDatosReporte> siguiente =
      Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::II, contexto.Modulo, contexto.ClaveReporte);
  if (!siguiente) {
    // Builder III knows no more keys: nothing bound.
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

bool ConstructorDatosReporte2::Enlazar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // Text mode binds nothing; a design bound already (by builder III, or a
  // branch whose design has no data of its own) is left as it is.
  if (contexto.Modo != 1 || !contexto.Diseno || contexto.DatosEnlazados || contexto.SQL.isEmpty()) return true;
  if (!reportes.EnlazarOrigenDatos(*contexto.Diseno, contexto.SQL, contexto.Valores, 1)) return false;
  contexto.DatosEnlazados = true;
  return true;
}

void ConstructorDatosReporte2::Instalar() {
  static std::shared_ptr<ConstructorDatosReporte2> instalado;
  if (instalado) return;
  instalado = std::make_shared<ConstructorDatosReporte2>();
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::II, instalado);
}
