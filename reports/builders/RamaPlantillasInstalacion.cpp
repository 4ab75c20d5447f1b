/*
 * Lists installation steps with their permitted items and prices through a single query. Preparar
 * asks the user nothing: it takes the inventory from the run's scope and the optional item code
 * from the parameters, and Consulta turns them into bound values. The registration at the end ties
 * the class to its report key.
 */
#include "RamaPlantillasInstalacion.h"

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
const QString kIdServicio = QStringLiteral("idServicio");
// One code serves three purposes here: the price list, the item's layer, and the inventory used
// when none is given.
const QString kPredeterminado = QStringLiteral("DEF");
}  // namespace

void RamaPlantillasInstalacion::Consulta(const clsSQLSyntaxEngine& s, const QString& inventario,
                                         const QString& servicio, ConsultaListadoReporte& q) {
  q << QStringLiteral(
           "SELECT ID.idItemInstalacion AS cpoCodigoItemInstalacion, ID.idUnidadInstalacion AS "
           "cpoCodigoUnidadInstalacion, ID.Orden AS cpoOrdenInstalacion, ISer.Descripcion AS "
           "cpoDescripcionItemInstalacion, ID.Etiqueta AS cpoEtiquetaInstalacion, ") +
           s.CampoSiNo(QStringLiteral("ID.Requerido"), QStringLiteral("AS cpoRequeridoInstalacion")) +
           QStringLiteral(", ") +
           s.sIIF(QStringLiteral("ID.ModalidadCantidad = 1"), s.Strg(QStringLiteral("Si")), QStringLiteral("NULL"),
                  QStringLiteral("AS cpoUnidadAreaInstalacion")) +
           QStringLiteral(
               ", IDI.idItem AS cpoCodigoItemDetalle, IDet.Descripcion AS cpoDescripcionItemDetalle, P.Precio AS "
               "cpoPrecioItemDetalle FROM InstalacionDefinicionesDetalle ID INNER JOIN Items ISer ON "
               "ID.idItemInstalacion = ISer.idItem LEFT JOIN InstalacionDefinicionesDetalleItems IDI ON ( "
               "ID.idItemInstalacion = IDI.idItemInstalacion AND ID.idUnidadInstalacion = IDI.idUnidadInstalacion "
               "AND ID.Orden = IDI.Orden ) LEFT JOIN Items IDet ON IDI.idItem = IDet.idItem LEFT JOIN Precios P ON "
               "( IDI.idItem = P.idItem AND IDI.idUnidad = P.idUnidad AND P.idLista = ") +
           s.Strg(kPredeterminado) + QStringLiteral(" AND P.ItemCapaCodigo = ") + s.Strg(kPredeterminado);
  // This finishes the ON clause of the price join, so it is added as plain text and not as a
  // condition. In the WHERE clause it would drop the steps whose item has no price in that
  // inventory, and those with no items at all.
  q.Agregar(QStringLiteral(" AND P.Inv = ? )"), {s.ValorStrg(inventario.isEmpty() ? kPredeterminado : inventario)});
  // Comes after the inventory, since the bound values follow the order of the question marks.
  if (!servicio.isEmpty()) q.Condicion(QStringLiteral("ID.idItemInstalacion = ?"), {s.ValorStrg(servicio, false)});
  q << QStringLiteral(
      " ORDER BY ID.idItemInstalacion, ID.idUnidadInstalacion, ID.Orden, IDI.idItem, IDI.idUnidad");
}

bool RamaPlantillasInstalacion::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  ConsultaListadoReporte q;
  // An empty item code adds no condition and lists the templates of all items.
  Consulta(*s, ConsultaListadoReporte::Alcance(c).CompaniaInventario, c.Parametros.LeerCodigo(kIdServicio), q);
  q.Entregar(c);
  return true;
}

namespace {
// Builder II's entry of the installation templates.
const RegistroRamaReporte2 g_registro({RamaPlantillasInstalacion::kPlantillas},
                                      std::make_shared<RamaPlantillasInstalacion>());
}  // namespace
