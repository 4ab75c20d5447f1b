/*
 * Composes a single query over the counted lines and delivers it to the run context; no row is
 * read here. The user's right decides the cost expression before the SELECT is assembled.
 * Inventory and area then narrow it as bound values, each only when it is not empty.
 */
#include "RamaTomaInventario.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaTomaInventario::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(61);
}

DeclaracionParametros RamaTomaInventario::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaTomaInventario::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // The cost is for the whole counted quantity, not per unit: CostoActual 2.50 with Cant 4 gives
  // 10.00.
  const QString costo =
      reportes.Permiso336() ? QStringLiteral("(IU.CostoActual * AJT.Cant)") : QStringLiteral("NULL");
  ConsultaListadoReporte q;
  // A counted line whose item is missing from Items is dropped by the INNER JOIN. One without a
  // matching unit in that inventory stays, with a NULL cost.
  q << QStringLiteral(
           "SELECT AJT.idArea cpoidMODULO, AJT.idUnidad cpoUNIDAD, AJT.idItem cpoCODIGOITEM, I.Descripcion "
           "cpoDESCRIPCION, I.idMarca cpoMARCA, I.idDepartamento cpoDEPARTAMENTO, AJT.idDeposito cpoDEPOSITO, "
           "AJT.Cant cpoCANTIDAD, ") +
           costo +
           QStringLiteral(
               " cpoCOSTOACTUAL FROM AjusteInventarioTomas AJT INNER JOIN Items I ON AJT.idItem = I.idItem "
               "LEFT JOIN VistaItemsUnidades IU ON AJT.idItem = IU.idItem AND AJT.idUnidad = IU.idUnidad AND "
               "AJT.Inv = IU.Inv");
  // The count of the report's inventory only: the same table holds the
  // counts of every inventory.
  const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;
  if (!inventario.isEmpty()) q.Condicion(QStringLiteral("AJT.Inv = ?"), {inventario});
  const QString area = contexto.Parametros.LeerCodigo(QStringLiteral("Area")).trimmed();
  if (!area.isEmpty()) q.Condicion(QStringLiteral("AJT.idArea = ?"), {area});
  // ItemCapaCodigo and Inv are not selected; they settle the order of lines that tie on the other
  // columns, such as one item counted in two inventories.
  q << QStringLiteral(" ORDER BY AJT.idArea, AJT.idItem, AJT.idDeposito, AJT.idUnidad, AJT.ItemCapaCodigo, AJT.Inv");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaTomaInventario> g_rama = std::make_shared<RamaTomaInventario>();
const RegistroRamaReporte1 g_registro0({61}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
