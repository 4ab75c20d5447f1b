/*
 * Lists composite items with their components through a single query. Preparar reads the optional
 * item code and passes it with the dialect's true to Consulta, which writes the SQL; no dialog is
 * shown.
 */
#include "RamaItemsCompuestos.h"

#include <memory>

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

// The principal unit test sits in the join, not in a WHERE, since there it would remove the
// components that have no such unit.
void RamaItemsCompuestos::Consulta(const QString& verdadero, const QString& item, ConsultaListadoReporte& q) {
  // The component's description comes from the component itself, so a
  // component without a principal unit row keeps it.
  q << QStringLiteral(
           "SELECT I.idItem cpoCODIGOI, I.Descripcion cpoDESCRIPCIONI, R.DescripcionMedida cpoDESCRIPCIONMEDIDA, "
           "R.idRenglon cpoCODIGOR, RI.Descripcion cpoDESCRIPCIONR, IUR.AbreviaturaPrincipal cpoUnidadR, R.Cant "
           "cpoCantidadR, R.Opcion cpoOpcionR FROM ItemCompuestoDetalle R LEFT JOIN Items I ON R.idItem = I.idItem "
           "LEFT JOIN ItemsUnidades IUR ON (R.idRenglon = IUR.idItem AND IUR.EsPrincipal = ") +
           verdadero + QStringLiteral(") LEFT JOIN Items RI ON R.idRenglon = RI.idItem");
  // This has to be added between the joins and the ORDER BY. An empty code adds no condition and
  // so lists every composite.
  if (!item.isEmpty()) q.Condicion(QStringLiteral("R.idItem = ?"), {item});
  q << QStringLiteral(" ORDER BY R.idItem, R.idRenglon");
}

bool RamaItemsCompuestos::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  ConsultaListadoReporte q;
  // A run without an item code is therefore valid and not refused.
  Consulta(s->sTrue(), c.Parametros.LeerCodigo(QStringLiteral("idItem")), q);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 17 of builder II.
const RegistroRamaReporte2 g_registro({RamaItemsCompuestos::kItemsCompuestos},
                                      std::make_shared<RamaItemsCompuestos>());
}  // namespace
