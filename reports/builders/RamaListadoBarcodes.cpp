/*
 * Lists the units of items that are not hidden, with their barcodes. Preparar asks the user
 * nothing: it obtains the SQL dialect, lets Consulta compose the query and hands it to the run's
 * context.
 */
#include "RamaListadoBarcodes.h"

#include <memory>

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

void RamaListadoBarcodes::Consulta(const QString& falso, ConsultaListadoReporte& q) {
  // The LEFT JOIN keeps units without a barcode: a unit with three barcodes gives three rows, one
  // with none gives a single row whose cpoBARCODE is NULL.
  q << QStringLiteral(
      "SELECT IU.idItem cpoCODIGOITEM, I.Descripcion cpoDESCRIPCION, I.idMarca cpoMARCA, I.idDepartamento "
      "cpoDEPARTAMENTO, IU.idUnidad cpoUNIDAD, B.Barcode cpoBARCODE FROM ItemsUnidades IU INNER JOIN Items I ON "
      "(IU.idItem = I.idItem) LEFT JOIN Barcodes B ON (IU.idItem = B.idItem AND IU.idUnidad = B.idUnidad)");
  q.Condicion(QStringLiteral("I.Oculto = ") + falso);
  q << QStringLiteral(" ORDER BY IU.idItem, IU.EsPrincipal DESC, IU.idUnidad, B.Barcode");
}

bool RamaListadoBarcodes::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  // Must precede the sFalse() call below, which dereferences the pointer.
  if (!s) return false;
  ConsultaListadoReporte q;
  Consulta(s->sFalse(), q);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 3 of builder II.
const RegistroRamaReporte2 g_registro({RamaListadoBarcodes::kListadoBarcodes},
                                      std::make_shared<RamaListadoBarcodes>());
}  // namespace
