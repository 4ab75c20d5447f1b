/*
 * Turns one instance's stored text lines into the run's query and, for a graphic run, into rows
 * the design holds. Preparar delivers the SQL and the description in every case; only with Modo 1
 * and a design does it go on to run that same query itself. The static registration at the end
 * ties the class to its report numbers.
 */
#include "RamaTextoPlano.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>

#include "ConsultaListadoReporte.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "componente/ReporteGrafico.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaTextoPlano::Prepara(const QString& modulo, const QString& clave) const {
  if (modulo != QLatin1String("REPORTES")) return false;
  for (int n : {64, 76, 111, 113})
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return true;
  return false;
}

DeclaracionParametros RamaTextoPlano::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaTextoPlano::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT Texto FROM rptTemporal_TextoPlano");
  q.Condicion(QStringLiteral("idInstancia = ?"), {contexto.Parametros.LeerCodigo(QStringLiteral("idInstancia"))});
  q << QStringLiteral(" ORDER BY Linea ASC");
  q.Entregar(contexto);
  contexto.DescripcionFiltro = contexto.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion"));
  // Each caller lays out its own text under one of these numbers.
  contexto.NombradoPorLlamador = true;
  // Other modes, or a run without a design, succeed here with the query alone; no rows are read.
  if (contexto.Modo != 1 || !contexto.Diseno) return true;

  // The lines go into the design now, while the caller still keeps them.
  clsDB* db = reportes.DB();
  if (!db) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  auto filas = std::make_shared<clsRecordset>();
  if (!db->AbrirRsParam(*filas, q.SQL(), q.Valores())) return false;
  contexto.Diseno->FijarDatos(std::move(filas));
  // Set only after the rows are handed over, so a failed read leaves the flag untouched.
  contexto.DatosEnlazados = true;
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaTextoPlano> g_rama = std::make_shared<RamaTextoPlano>();
// Keep this list equal to the one in Prepara.
const RegistroRamaReporte1 g_registro0({64, 76, 111, 113}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
