/*
 * Builds the rows of one fiscal summary that two books share, choosing the source from the
 * parameters of the run. Declaracion accepts a date period and the sales book's choices; Preparar
 * then takes the sales route if those choices are present and the purchases route otherwise.
 * Either route leaves a query in the context, together with the adjustment function that belongs
 * to the same book.
 */
#include "RamaResumenFiscalCompras.h"

#include "ConsultaLibroCompras.h"
#include "ConsultaLibroVentas.h"
#include "ConsultaListadoReporte.h"
#include "CuadreLibroFiscal.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kResumenFiscal = 48;
using T = ParametrosReporte::Tipo;
}  // namespace

bool RamaResumenFiscalCompras::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kResumenFiscal);
}

DeclaracionParametros RamaResumenFiscalCompras::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Prepara(modulo, clave)) {
    d.Toma(QStringLiteral("Desde"), T::Fecha).Toma(QStringLiteral("Hasta"), T::Fecha);
    // The sales book hands its own choices.
    ConsultaLibroVentas::Declarar(d);
  }
  return d;
}

bool RamaResumenFiscalCompras::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // This test comes before the dates are read, so a run with the sales choices never reaches the
  // check on Desde and Hasta below.
  if (ConsultaLibroVentas::EsResumenVentas(contexto.Parametros)) {
    // The sales book's rows, by the rate caption the summary groups by.
    ConsultaLibroVentas::Eleccion e;
    // LeerResumen receives contexto.Motivo, so no reason is set here when it fails.
    if (!ConsultaLibroVentas::LeerResumen(contexto.Parametros, e, contexto.Motivo)) return false;
    ConsultaListadoReporte q =
        ConsultaLibroVentas::Base(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), e);
    q << ConsultaLibroVentas::OrdenResumen();
    q.Entregar(contexto);
    contexto.AjusteDatos = &CuadreLibroFiscal::CuadrarVentas;
    return true;
  }
  const QDateTime desde = contexto.Parametros.LeerFecha(QStringLiteral("Desde"));
  const QDateTime hasta = contexto.Parametros.LeerFecha(QStringLiteral("Hasta"));
  // One invalid bound is enough to refuse the run; a period open at either end is not listed.
  if (!desde.isValid() || !hasta.isValid()) {
    contexto.Motivo = QStringLiteral("Falta el período del resumen fiscal de compras.");
    return false;
  }
  ConsultaListadoReporte q =
      ConsultaLibroCompras::Base(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), desde, hasta);
  q << ConsultaLibroCompras::OrdenResumen();
  q.Entregar(contexto);
  contexto.AjusteDatos = &CuadreLibroFiscal::CuadrarCompras;
  // The summary the two books share names the exempt amount of the
  // purchases book's own rows.
  ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("lblExentoResumen"), QStringLiteral("Caption"),
                                    QStringLiteral("COMPRAS EXENTAS:"));
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaResumenFiscalCompras> g_rama = std::make_shared<RamaResumenFiscalCompras>();
// g_rama has to stay defined above this line: objects of one source file are initialized in order
// of definition, and this one copies the pointer.
const RegistroRamaReporte1 g_registro({48}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
