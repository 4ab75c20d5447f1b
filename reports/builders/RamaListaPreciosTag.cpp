#include "RamaListaPreciosTag.h"

#include <memory>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "numeros/TasaImpuesto.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// "Lista de Precios"
constexpr int kCadenaListaPrecios = 36657;
}  // namespace

void RamaListaPreciosTag::Consulta(const clsSQLSyntaxEngine& s, const QString& lista, const QString& inventario,
                                   const QString& siglas, const TasaImpuesto& tasa, ConsultaListadoReporte& q) {
  const QString factor = ConsultaListadoReporte::LiteralTasa(tasa + TasaImpuesto::desdeEntero(1));
  // The caption is a literal of the dialect (escaped): a bare bound value
  // cannot be a column on every engine.
  q << QStringLiteral(
           "SELECT IT.idItem cpoCODIGO, IT.Tag cpoTAG, I.idMarca cpoMarca, I.idDepartamento cpoDepartamento, "
           "P.Precio cpoPrecio, ") +
           s.Strg(QStringLiteral("Mas ") + siglas, true) +
           QStringLiteral(
               " cpoEtiquetaMasImpuesto, IU.MultiploVenta cpoUnidadesEmpaque, IU.AbreviaturaPrincipal cpoABREV, ") +
           s.sIIF(QStringLiteral("P.Exento = ") + s.sTrue(), QStringLiteral("P.Precio"),
                  QStringLiteral("(P.Precio * ") + factor + QLatin1Char(')')) +
           QStringLiteral(" cpoMasImpuesto, ") +
           s.sIIF(QStringLiteral("IT.Descripcion IS NULL"), QStringLiteral("I.Descripcion"),
                  s.Concat({QStringLiteral("I.Descripcion"), s.Strg(QStringLiteral(" "), false),
                            QStringLiteral("IT.Descripcion")})) +
           QStringLiteral(
               " cpoDescripcion FROM Items_Tags IT INNER JOIN Items I ON IT.idItem = I.idItem INNER JOIN "
               "ItemsUnidades IU ON I.idItem = IU.idItem INNER JOIN Precios P ON (P.idItem = IU.idItem AND "
               "P.idUnidad = IU.idUnidad");
  // The list and the inventory sit inside the join on the prices: a unit
  // without a price there gives no row.
  if (!lista.isEmpty()) q.Agregar(QStringLiteral(" AND P.idLista = ?"), {lista});
  if (!inventario.isEmpty()) q.Agregar(QStringLiteral(" AND P.Inv = ?"), {inventario});
  q << QStringLiteral(
      ") ORDER BY IT.Tag, I.idDepartamento, I.idMarca, I.idItem, IU.idUnidad, P.idLista, P.Inv, P.ItemCapaCodigo");
}

bool RamaListaPreciosTag::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  IAplicacion* app = reportes.Aplicacion();
  if (!s || !app) {
    c.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // The list is the user's choice; it has no unattended answer.
  if (c.Expreso) {
    c.Motivo = QStringLiteral("El reporte ") + c.ClaveReporte +
               QStringLiteral(" pide su lista de precios y no se prepara sin ella.");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. The price list, among those that are not virtual; a choice is
  // required.
  QString lista;
  if (!app->Ficha_FormPedirElemento(lista, QStringLiteral("idLista"),
                                    QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") + s->sFalse(),
                                    CadenasReportes::texto(kCadenaListaPrecios), false, QString(), false, true))
    return false;

  // 2. The default tax of the first class; the program tells the user when
  // there is none, and the prices then go with a rate of zero.
  QString idImpuesto, siglas, denominacion;
  TasaImpuesto tasa, desglose;
  bool predeterminado = true;
  qint32 clase = -1;
  if (!app->ImpuestoActual(idImpuesto, siglas, tasa, predeterminado, true, clase, desglose, denominacion)) {
    siglas.clear();
    tasa = TasaImpuesto();
  }

  ConsultaListadoReporte q;
  Consulta(*s, lista, ConsultaListadoReporte::Alcance(c).CompaniaInventario, siglas, tasa, q);
  q.Entregar(c);
  if (!lista.isEmpty()) c.DescripcionFiltro = QStringLiteral("Lista de Precios: ") + lista;
  return true;
}

namespace {
// Entry 4 of builder II.
const RegistroRamaReporte2 g_registro({RamaListaPreciosTag::kListaPreciosTag},
                                      std::make_shared<RamaListaPreciosTag>());
}  // namespace
