/*
 * Answers three account statements with one query text that the accounts' service writes. Preparar
 * takes the report number from the run's key, completes the sent values with the run's company
 * scope through ValoresConsulta, and hands the text to the run's context. When it fails, it leaves
 * the reason in Motivo and delivers no query. The branch registers itself during static
 * initialization, before a run can ask for it.
 */
#include "RamaEstadosCuenta.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "ConsultaReportesCuentas.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaEstadosCuenta::Prepara(const QString& modulo, const QString& clave) const {
  if (modulo != QLatin1String("REPORTES")) return false;
  for (int n : {32, 46, 34})
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return true;
  return false;
}

DeclaracionParametros RamaEstadosCuenta::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

// Works on a copy, so the run's own values stay as they were sent. A company or a set
// all-companies flag among them wins over the run's scope.
ParametrosReporte RamaEstadosCuenta::ValoresConsulta(const ParametrosReporte& enviados,
                                                     const AlcanceCompania& alcance) {
  ParametrosReporte p = enviados;
  if (p.Tiene(QStringLiteral("idCompania")) || p.LeerIndicador(QStringLiteral("TodasLasCompanias"))) return p;
  if (alcance.CompaniaCodigo.isEmpty()) {
    // A scope that restricts nothing: every company's movements.
    p.Indicador(QStringLiteral("TodasLasCompanias"), true);
  } else {
    // Company and branch are set as a pair: a branch sent without its company is replaced by the
    // scope's.
    p.Codigo(QStringLiteral("idCompania"), alcance.CompaniaCodigo);
    p.Codigo(QStringLiteral("idSedeCompania"), alcance.CompaniaSede);
  }
  return p;
}

bool RamaEstadosCuenta::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const std::shared_ptr<ConsultaReportesCuentas> cuentas = RegistroServicios::obtener<ConsultaReportesCuentas>();
  if (!cuentas->Disponible()) {
    contexto.Motivo = ServicioVecino::textoNoDisponible(QStringLiteral("El estado de cuenta"));
    return false;
  }
  bool ok = false;
  // The number is the key's tail: "REPORTES_46" gives 46. A tail that is no number leaves ok
  // false, and the test after the query then refuses the run whatever text came back.
  const int numero = contexto.ClaveReporte.mid(QStringLiteral("REPORTES_").size()).toInt(&ok);
  const QString sql = cuentas->ConsultaEstadoCuenta(
      *s, static_cast<qint16>(numero), ValoresConsulta(contexto.Parametros, ConsultaListadoReporte::Alcance(contexto)));
  if (!ok || sql.isEmpty()) {
    contexto.Motivo = QStringLiteral("sin estado de cuenta: falta la clase de cuenta");
    return false;
  }
  ConsultaListadoReporte q;
  q << sql;
  q.Entregar(contexto);
  // The planning's subtitle; the statements describe nothing of their own.
  contexto.DescripcionFiltro = contexto.Parametros.LeerTextoMostrado(QStringLiteral("Subtitulo"));
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaEstadosCuenta> g_rama = std::make_shared<RamaEstadosCuenta>();
// g_rama must stay above this line: objects of one file are built in order, and the other way
// round an empty pointer would be registered. The numbers must match those Prepara accepts.
const RegistroRamaReporte1 g_registro0({32, 46, 34}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
