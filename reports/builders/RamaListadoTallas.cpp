/*
 * Lists the stock of one size pattern's items per warehouse, with a title and a quantity column
 * for each size. Preparar refuses unattended runs, asks for the pattern and then the price list,
 * and takes the inventory from the company scope. Consulta receives the three values and writes
 * the whole query into the object it is given, which Preparar then delivers to the context. A
 * blank answer to either question ends the preparation without a query.
 */
#include "RamaListadoTallas.h"

#include <memory>

#include "IAplicacion.h"
#include "RegistroRamaReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
// The query names columns T01 to T36 and C01 to C36 from this count, so it can grow only together
// with the tables that hold them.
constexpr int kTallas = 36;
}  // namespace

DeclaracionParametros RamaListadoTallas::Declaracion(const QString&) const { return {}; }

// Each bound value is added with the text that holds its mark, so both keep one order: pattern,
// inventory when there is one, price list.
void RamaListadoTallas::Consulta(const clsSQLSyntaxEngine& s, const QString& patron, const QString& lista,
                                 const QString& inventario, ConsultaListadoReporte& q) {
  // A row without a price has a NULL total too, since NULL times a quantity is NULL. A price of
  // 2.50 with 12 units gives 30.00.
  QString columnas = QStringLiteral(
      "SELECT IU.idItem cpoCodigoItem, I.Descripcion cpoDescripcionItem, P.Titulo cpoTituloTalla, C.Cantidad "
      "cpoTotal, IU.Inv cpoCodigoInventario, D.Descripcion cpoDescripcionDeposito, IU.CostoActual cpoCosto, "
      "PR.Precio cpoPrecioUnitario, (PR.Precio * C.Cantidad) cpoPrecioTotal, C.idDeposito cpoIdDeposito");
  // Each size's title and quantity, in pairs.
  for (int k = 1; k <= kTallas; ++k) {
    // Two digits with a leading zero: 1 gives 01 and so P.T01 and C.C01, while 36 stays 36.
    const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    columnas += QStringLiteral(", P.T") + nn + QStringLiteral(" cpoT") + nn + QStringLiteral(", C.C") + nn +
                QStringLiteral(" cpoC") + nn;
  }
  q << columnas;
  q.Agregar(QStringLiteral(" FROM Items I INNER JOIN CantidadesPatrones P ON (P.idPatron = I.idPatron AND "
                           "I.idPatron = ? AND I.Oculto = ") +
                s.sFalse() + QStringLiteral(")"),
            {patron});
  // Both branches keep to the principal unit. An empty inventory adds no mark and no value, so
  // units of all inventories join.
  if (inventario.isEmpty())
    q << QStringLiteral(" INNER JOIN VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem AND IU.EsPrincipal = ") +
             s.sTrue() + QStringLiteral(")");
  else
    q.Agregar(QStringLiteral(" INNER JOIN VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem AND IU.EsPrincipal = ") +
                  s.sTrue() + QStringLiteral(" AND IU.Inv = ?)"),
              {inventario});
  // The stock rows of the unit's own inventory only.
  q << QStringLiteral(
      " INNER JOIN Cantidades C ON (C.Inv = IU.Inv AND C.idItem = IU.idItem AND C.idUnidad = IU.idUnidad AND "
      "C.ItemCapaCodigo = IU.ItemCapaCodigo) INNER JOIN Depositos D ON (D.idDeposito = C.idDeposito AND D.Inv = "
      "C.Inv)");
  // The list is tested in the join and not in a WHERE, which would discard the items that have no
  // price in it.
  q.Agregar(QStringLiteral(" LEFT JOIN Precios PR ON (PR.idItem = IU.idItem AND PR.idLista = ? AND PR.idUnidad = "
                           "IU.idUnidad AND PR.Inv = IU.Inv AND PR.ItemCapaCodigo = IU.ItemCapaCodigo)"),
            {lista});
  // Inventory and lot only break ties.
  q << QStringLiteral(" ORDER BY D.idDeposito, IU.idItem, IU.Inv, IU.ItemCapaCodigo");
}

bool RamaListadoTallas::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  // Both questions have no unattended answer.
  if (contexto.Expreso) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" pide el patrón y la lista de precios y no se prepara sin ellos.");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The pattern, among those a visible item names.
  QString patron;
  // DISTINCT offers a pattern once even when several items share it. A cancel and a blank code end
  // the same way, with no reason written here.
  if (!reportes.Aplicacion()->Ficha_FormPedirElemento(
          patron, QStringLiteral("idPatron"),
          QStringLiteral("SELECT DISTINCT CP.idPatron FROM CantidadesPatrones CP INNER JOIN Items I ON (CP.idPatron = "
                         "I.idPatron AND I.Oculto = ") +
              s.sFalse() + QStringLiteral(")"),
          QStringLiteral("Patrón"), false, QString(), false, true) ||
      patron.trimmed().isEmpty())
    return false;
  // 2. The price list.
  const QString lista = AyudasConsultasReporte(reportes).SeleccionarListaPrecios();
  if (lista.trimmed().isEmpty()) return false;

  // 3. and 4. The query, with nothing of it left anywhere else.
  ConsultaListadoReporte q;
  // The pattern and the list are bound just as the questions returned them; trimming serves only
  // the blank tests above.
  Consulta(s, patron, lista, ConsultaListadoReporte::Alcance(contexto).CompaniaInventario, q);
  q.Entregar(contexto);
  contexto.DescripcionFiltro =
      QStringLiteral("Patrón: ") + patron + kCRLF + QStringLiteral("Lista de Precios: ") + lista;
  return true;
}

namespace {
// Builder III picks it by its key.
const RegistroRamaReporte3 g_registro({RamaListadoTallas::kListadoTallas}, std::make_shared<RamaListadoTallas>());
}  // namespace
