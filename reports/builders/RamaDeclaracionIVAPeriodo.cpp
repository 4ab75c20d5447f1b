#include "RamaDeclaracionIVAPeriodo.h"

#include <QDateTime>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "computed/clsReporteDeclaracionIVA.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/PalabrasPaisDiseno.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

bool RamaDeclaracionIVAPeriodo::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  clsDB* db = reportes.DB();
  if (!db) {
    c.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;
  // The tax month, the previous one offered first; the dialog's own
  // condition is not used.
  QString condicion;
  QString descriptor;
  QDateTime desde;
  QDateTime hasta;
  if (!ConsultaListadoReporte::Intervalos(c)->form_qryIntervalo({}, condicion, descriptor, {}, 0,
                                                                QStringLiteral("Seleccionar periodo impositivo"), desde,
                                                                hasta, true, true))
    return false;
  // The whole calendar month of the day chosen, and what the month before
  // carries (asked for when it was never declared).
  clsReporteDeclaracionIVA declaracion(*db);
  declaracion.Preparar(llamada.Preludio().CodigoCompania, desde.date());
  if (!declaracion.DatosAnterioresListos()) return false;
  // Computed and stored for the company and month (replacing what was
  // stored or typed for it): the next month carries what this one leaves.
  if (!declaracion.Generar()) {
    c.Motivo = PalabrasPaisDiseno::Traducir(QStringLiteral("No se pudo calcular la declaración de IVA del periodo."),
                                            PalabrasPaisDiseno::DePais(declaracion.Pais()));
    return false;
  }
  c.SQL = declaracion.ConsultaSQL();
  c.Valores.clear();
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Entry 35 of builder II.
const RegistroRamaReporte2 g_registro({RamaDeclaracionIVAPeriodo::kDeclaracion},
                                      std::make_shared<RamaDeclaracionIVAPeriodo>());
}  // namespace
