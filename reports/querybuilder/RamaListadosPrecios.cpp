/*
 * Builds the query, filter description and design settings of the two price listings, 36 and 52.
 * Preparar checks the database, syntax and application once, then branches by key to one private
 * method per listing. Each method writes its SQL piece by piece into a ConsultaListadoReporte,
 * adds the filters answered in the items dialog through the helpers at the top, and hands the
 * result to the context with Entregar. Pieces must be added in SQL order (columns, joins,
 * conditions, ORDER BY), and each text together with its own values, because the placeholders are
 * matched by position. The class holds no data between runs.
 */
#include "RamaListadosPrecios.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "CadenasReportes.h"
#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"
#include "numeros/TasaImpuesto.h"

namespace {

constexpr int kTextoListaPrecios = 36657;      // "Lista de Precios"
// This text already ends in a colon, so listing 52 adds none; listing 36 adds its own after
// kTextoListaPrecios.
constexpr int kTextoListaPreciosDosP = 35374;  // "Lista de Precios: "

const QString kCRLF = QStringLiteral("\r\n");

// The filters both listings share, in the order they are written: class
// (or else department), brand, supplier.
void CondicionesClaseMarcaProveedor(const FiltroItems& f, ConsultaListadoReporte& q) {
  // The class wins over the department: when both are chosen only the class filters. It is
  // resolved through the departments that carry it, since the item row is compared by its
  // idDepartamento alone.
  if (f.clase.Elegida())
    q.Condicion(QStringLiteral("(I.idDepartamento IN (SELECT DP.idDepartamento FROM Departamentos DP WHERE "
                               "DP.ClaseDepartamento = ?))"),
                {f.clase.texto.trimmed()});
  else if (f.departamento.Elegida())
    q.Condicion(QStringLiteral("(I.idDepartamento = ?)"), {f.departamento.texto.trimmed()});
  if (f.marca.Elegida()) q.Condicion(QStringLiteral("(I.idMarca = ?)"), {f.marca.texto.trimmed()});
}

void CondicionProveedor(const FiltroItems& f, ConsultaListadoReporte& q) {
  // A membership test rather than a join, so an item with several rows in ProveedoresItem still
  // gives its price rows once.
  if (f.proveedor.Elegida())
    q.Condicion(QStringLiteral("(I.idItem IN (SELECT PI.idItem FROM ProveedoresItem PI WHERE PI.idProveedor = ?))"),
                {f.proveedor.texto.trimmed()});
}

void CondicionInventariar(const FiltroItems& f, const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q) {
  // Three states: 1 keeps the items with Inventariar true, 2 keeps the others, and another value
  // writes no condition. A NULL in the column satisfies neither comparison, so such an item
  // appears only when this filter is off.
  if (f.inventariar == 1) q.Condicion(QStringLiteral("(I.Inventariar = ") + s.sTrue() + QLatin1Char(')'));
  if (f.inventariar == 2) q.Condicion(QStringLiteral("(I.Inventariar <> ") + s.sTrue() + QLatin1Char(')'));
}

// The inventory of the listing in a join: the report's, or every one.
QString CondicionInventario(const QString& inventario, QVariantList& valores) {
  if (inventario.isEmpty()) return {};
  // The value is appended only when the placeholder is written. The caller must pass this list
  // with the very piece of text that holds the returned fragment, or the values bound after it
  // would shift by one.
  valores << inventario;
  return QStringLiteral(" AND IU.Inv = ?");
}

}  // namespace

bool RamaListadosPrecios::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(36) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(52));
}

DeclaracionParametros RamaListadosPrecios::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaListadosPrecios::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // Both listings dereference these three pointers without testing them again, so this check has
  // to stay ahead of the branch.
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(36))
    return ListadoInventarioPrecios(reportes, contexto);
  // Takes whatever key is not 36; this is right only while Prepara admits no key but 36 and 52.
  return ListadoGeneralPrecios(reportes, contexto);
}

bool RamaListadosPrecios::ListadoInventarioPrecios(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;

  // Always grouped by warehouse; the membership and exempt filters offered.
  PeticionDepositos::Preparacion p;
  p.agruparPorDepositosFijo = true;
  p.habilitarInventariar = true;
  p.habilitarSoloExento = true;
  FiltroItems f;
  // On a refusal the context's SQL is emptied, so that a query already in it is not left behind as
  // this run's.
  if (!PeticionDepositos::Pedir(*reportes.DB(), inventario, contexto.Expreso, p, f)) {
    contexto.SQL.clear();
    return false;
  }
  const QString lista = contexto.Parametros.LeerCodigo(QStringLiteral("idListaPrecios")).trimmed();
  const QString t = s.sTrue();

  // Cost and margin only for a user who may see costs.
  const bool costos = reportes.Permiso336();
  const QString costo = costos ? QStringLiteral("IU.CostoActualIUI") : QStringLiteral("NULL");
  // The margin is the price over the cost, less one: price 15 and cost 10 give 0.5. A zero cost
  // gives NULL instead of a division by zero, and the factor 1.0 keeps two whole numbers from
  // being divided as integers. Without the right the column is still selected, as NULL, so the
  // result has the same columns for every user.
  const QString margen = costos ? s.sIIF(QStringLiteral("IU.CostoActualIUI = 0"), QStringLiteral("NULL"),
                                         QStringLiteral("(P.Precio * 1.0) / IU.CostoActualIUI - 1"))
                                : QStringLiteral("NULL");

  ConsultaListadoReporte q;
  QVariantList valoresInventario;
  const QString inventarioIU = CondicionInventario(inventario, valoresInventario);
  // One row per unit, layer and warehouse. The price with tax uses the rate of the item's own tax
  // class, held as a fraction: price 100 at 0.16 gives 116, while a price marked Exento stays 100.
  // Exento is read here from the price row; the soloExento filter below reads it from the item.
  q << QStringLiteral(
           "SELECT IU.idUnidad cpoUNIDAD, C.idDeposito cpoidDEPOSITO, C.Descripcion cpoDESGLOSEPATRONES, I.idItem "
           "cpoCODIGOITEM, I.Descripcion cpoDESCRIPCION, I.idMarca cpoMARCA, I.idDepartamento cpoDEPARTAMENTO, "
           "IU.ItemCapaCodigo cpoCAPA, C.Cantidad cpoCANTIDAD, ") +
           costo + QStringLiteral(" cpoCOSTO, P.Precio cpoPRECIO, ") +
           s.sIIF(QStringLiteral("P.Exento = ") + t, QStringLiteral("P.Precio"),
                  QStringLiteral("P.Precio * (IMP.Alicuota + 1)")) +
           QStringLiteral(" cpoMASIMPUESTO, ") + margen + QStringLiteral(" cpoMARGEN");
  // The inventory value belongs to the join, so it is bound before those of the conditions. The
  // inner joins that follow decide what can be listed at all: a unit needs its limits row, a price
  // for the same layer and an active tax of the item's class. Only the stock is a left join, so a
  // priced layer without stock rows survives until a condition on C removes it.
  q.Agregar(QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem") +
                inventarioIU + QLatin1Char(')'),
            valoresInventario);
  // The stock limits of the unit in the inventory, for the stock filters.
  q << QStringLiteral(
           " INNER JOIN ItemsUnidadesInv IUI ON (IUI.Inv = IU.Inv AND IUI.idItem = IU.idItem AND IUI.idUnidad = "
           "IU.idUnidad) INNER JOIN Precios P ON (IU.Inv = P.Inv AND IU.idItem = P.idItem AND IU.idUnidad = "
           "P.idUnidad AND IU.ItemCapaCodigo = P.ItemCapaCodigo) INNER JOIN Impuestos IMP ON (IMP.IndiceClase = "
           "I.ClaseI AND IMP.Activo = ") +
           t +
           QStringLiteral(
               ") LEFT JOIN Cantidades C ON (IU.Inv = C.Inv AND IU.idItem = C.idItem AND IU.idUnidad = C.idUnidad "
               "AND IU.ItemCapaCodigo = C.ItemCapaCodigo)");
  q.Condicion(QStringLiteral("I.Oculto = ") + s.sFalse());
  // A free report skips every dialog filter in this block. The hidden-item condition before it and
  // the price list condition after it stand outside, so they apply in both cases.
  if (!f.ReporteLibre()) {
    if (f.soloExento) q.Condicion(QStringLiteral("(I.Exento = ") + t + QLatin1Char(')'));
    CondicionesClaseMarcaProveedor(f, q);
    // A condition on the left-joined stock also drops the rows that have no stock record, even
    // when zero quantities were asked for.
    if (f.deposito.Elegida()) q.Condicion(QStringLiteral("(C.idDeposito = ?)"), {f.deposito.texto.trimmed()});
    CondicionProveedor(f, q);
    // With ExistenciaMinima 10 and ExistenciaMinima2 4, a quantity of 7 passes cases 2 and 4, and
    // a quantity of 4 passes cases 2 and 3. Case 4 is thus the band above the second minimum up to
    // and including the first. Other values add no stock condition.
    switch (f.existencia) {
      case 1:
        q.Condicion(QStringLiteral("(C.Cantidad >= IUI.ExistenciaMaxima)"));
        break;
      case 2:
        q.Condicion(QStringLiteral("(C.Cantidad <= IUI.ExistenciaMinima)"));
        break;
      case 3:
        q.Condicion(QStringLiteral("(C.Cantidad <= IUI.ExistenciaMinima2)"));
        break;
      case 4:
        q.Condicion(QStringLiteral("(C.Cantidad <= IUI.ExistenciaMinima AND C.Cantidad > IUI.ExistenciaMinima2)"));
        break;
      default:
        break;
    }
    CondicionInventariar(f, s, q);
    // Negative stock stays in the listing. Rows without a stock record go, because NULL <> 0 is
    // not true.
    if (!f.incluirCantidadCero) q.Condicion(QStringLiteral("(C.Cantidad <> 0)"));
    if (f.soloActivos) q.Condicion(QStringLiteral("(I.Activo = ") + t + QLatin1Char(')'));
    for (const FragmentoConsultaReporte& rango : AyudasConsultasReporte(reportes).RangoItems(f, QStringLiteral("I")))
      q.Condicion(rango);
  }
  // An empty list matches no price: the listing is empty.
  q.Condicion(QStringLiteral("(P.idLista = ?)"), {lista});

  // The chosen order applies inside each warehouse. C.idDeposito has to come first, since the
  // design's group breaks on that field and would open the same warehouse again and again if its
  // rows were scattered. Layer and inventory close the order to separate rows that agree in the
  // rest.
  QString orden;
  switch (f.ordenar) {
    case 4:
      orden = QStringLiteral("I.Descripcion, I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
      break;
    case 1:
      orden = QStringLiteral("I.idMarca, I.idDepartamento, I.idItem, IU.idUnidad");
      break;
    case 2:
      orden = QStringLiteral("I.idDepartamento, I.idItem, IU.idUnidad, I.idMarca");
      break;
    default:
      orden = QStringLiteral("I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
      break;
  }
  q << QStringLiteral(" ORDER BY C.idDeposito, ") + orden + QStringLiteral(", IU.ItemCapaCodigo, IU.Inv");
  q.Entregar(contexto);

  ReporteGrafico* d = contexto.Diseno;
  ConsultaListadoReporte::Visible(d, QStringLiteral("H_cpoidDEPOSITO"), true);
  ConsultaListadoReporte::Visible(d, QStringLiteral("F_cpoidDEPOSITO"), true);
  // Ties the group header to the warehouse column, so that a new group starts whenever its value
  // changes.
  ConsultaListadoReporte::Propiedad(d, QStringLiteral("H_cpoidDEPOSITO"), QStringLiteral("DataField"),
                                    QStringLiteral("cpoidDEPOSITO"));
  contexto.DescripcionFiltro = CadenasReportes::texto(kTextoListaPrecios) + QStringLiteral(": ") + lista +
                               QStringLiteral(" ") + kCRLF + f.Descriptor(kCRLF, {});
  return true;
}

bool RamaListadosPrecios::ListadoGeneralPrecios(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  clsDB& db = *reportes.DB();
  const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;
  const QString lista = contexto.Parametros.LeerCodigo(QStringLiteral("idListaPrecios")).trimmed();
  const bool expreso = contexto.Expreso;

  // 1. The menu board's prices or every price, asked when the touch point
  // of sale has buttons.
  bool menuBoard = false;
  bool hayBotones = false;
  bool exito = false;
  // One row is enough to know whether there are buttons. The exito flag tells a failed read from
  // an empty table; without it a failure would pass for no buttons and go on to list every price.
  hayBotones =
      db.HayRegistrosSQL(s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idCategoria FROM Pos03Botones")), &exito);
  if (!exito) return false;
  if (hayBotones) {
    // Option 1 is the menu board and 2 every price; a result below 1 is a declined prompt and ends
    // the run. An unattended run takes 1 whenever buttons exist.
    const qint32 r = expreso ? 1
                             : DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Mostrar Precios"),
                                                                  QStringLiteral("Solo precios del MenuBoard"),
                                                                  QStringLiteral("Todos los precios"));
    if (r < 1) return false;
    menuBoard = r == 1;
  }

  // 2. The price with the current general tax, its exact rate.
  QString idImpuesto, siglas, denominacion;
  TasaImpuesto alicuota, desglose;
  bool predeterminado = false;
  qint32 clase = 0;
  // Of the values filled here only alicuota is used, as the single rate for the whole listing,
  // unlike listing 36, which reads a rate per item.
  if (!reportes.Aplicacion()->ImpuestoActual(idImpuesto, siglas, alicuota, predeterminado, false, clase, desglose,
                                             denominacion)) {
    contexto.Motivo = QStringLiteral("No se pudo leer el impuesto vigente para el precio con impuesto.");
    return false;
  }
  // The rate is a fraction, so 0.16 becomes the factor 1.16 and a price of 100 shows as 116. It
  // goes into the SQL as a literal, so it takes no place among the bound values.
  const QString factor = ConsultaListadoReporte::LiteralTasa(alicuota + TasaImpuesto::desdeEntero(1));

  ConsultaListadoReporte q;
  QVariantList valoresInventario;
  const QString inventarioIU = CondicionInventario(inventario, valoresInventario);
  q << QStringLiteral(
           "SELECT CAN.Cantidad cpoCANTIDAD, I.idItem cpoCODIGOITEM, I.Descripcion cpoDESCRIPCION, I.idMarca "
           "cpoMARCA, I.idDepartamento cpoDEPARTAMENTO, P.idLista cpoidLista, LP.Descripcion cpoDESCRIPCIONLISTA, ") +
           s.sIIF(QStringLiteral("P.Exento = ") + s.sTrue(), QStringLiteral("P.Precio"),
                  QStringLiteral("(P.Precio * ") + factor + QLatin1Char(')')) +
           QStringLiteral(" cpoPRECIOCONIMPUESTO, P.Precio cpoPRECIOSINIMPUESTO");
  q.Agregar(QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidades IU ON (I.idItem = IU.idItem") + inventarioIU +
                QStringLiteral(") INNER JOIN Precios P ON (P.Inv = IU.Inv AND P.idItem = IU.idItem AND P.idUnidad = "
                               "IU.idUnidad) INNER JOIN ListaDePrecios LP ON P.idLista = LP.idLista"),
            valoresInventario);
  // Matching item and list limits the rows to prices that have a button. Alias PB exists only with
  // this join, so only the menu board's ORDER BY may name it.
  if (menuBoard)
    q << QStringLiteral(" INNER JOIN Pos03Botones PB ON (I.idItem = PB.idItem AND P.idLista = PB.idLista)");
  q << QStringLiteral(
      " LEFT JOIN Cantidades CAN ON (CAN.idItem = IU.idItem AND CAN.idUnidad = IU.idUnidad AND CAN.Inv = IU.Inv)");

  ReporteGrafico* d = contexto.Diseno;
  if (menuBoard) {
    q << QStringLiteral(
        " ORDER BY P.idLista, PB.Orden ASC, PB.idCategoria, I.idItem, P.ItemCapaCodigo, CAN.idDeposito, "
        "CAN.ItemCapaCodigo");
    // The menu board ends here: it asks for no item filters and does not apply the caller's price
    // list.
    q.Entregar(contexto);
    contexto.DescripcionFiltro = QStringLiteral("Precios del Menu Board");
    ConsultaListadoReporte::Visible(d, QStringLiteral("F_cpoidDEPOSITO"), true);
    return true;
  }

  // 3. Every price, filtered in the items dialog: never grouped by
  // warehouse, every warehouse, no stock condition.
  PeticionDepositos::Preparacion p;
  p.agruparPorDepositosFijo = false;
  p.habilitarExistencia = false;
  p.habilitarIncluirCantidadCero = true;
  p.todosLosDepositosFijo = true;
  p.habilitarInventariar = true;
  FiltroItems f;
  if (!PeticionDepositos::Pedir(db, inventario, expreso, p, f)) {
    contexto.SQL.clear();
    return false;
  }
  // Hidden items are never listed, whatever was chosen.
  q.Condicion(QStringLiteral("I.Oculto = ") + s.sFalse());
  if (!f.ReporteLibre()) {
    CondicionesClaseMarcaProveedor(f, q);
    CondicionProveedor(f, q);
    // Stricter than in listing 36: negative stock is dropped too, along with the prices that have
    // no stock record.
    if (!f.incluirCantidadCero) q.Condicion(QStringLiteral("(CAN.Cantidad > 0)"));
    if (f.soloActivos) q.Condicion(QStringLiteral("(I.Activo = ") + s.sTrue() + QLatin1Char(')'));
    CondicionInventariar(f, s, q);
    for (const FragmentoConsultaReporte& rango : AyudasConsultasReporte(reportes).RangoItems(f, QStringLiteral("I")))
      q.Condicion(rango);
  }
  // Here an empty code means every list, the opposite of listing 36, which is why the order below
  // begins with P.idLista.
  if (!lista.isEmpty()) q.Condicion(QStringLiteral("(P.idLista = ?)"), {lista});
  QString orden;
  switch (f.ordenar) {
    case 4:
      orden = QStringLiteral("I.Descripcion, I.idItem, I.idMarca, I.idDepartamento");
      break;
    case 1:
      orden = QStringLiteral("I.idMarca, I.idDepartamento, I.idItem");
      break;
    case 2:
      orden = QStringLiteral("I.idDepartamento, I.idItem, I.idMarca");
      break;
    default:
      orden = QStringLiteral("I.idItem, I.idMarca, I.idDepartamento");
      break;
  }
  q << QStringLiteral(" ORDER BY P.idLista, ") + orden +
           QStringLiteral(", IU.idUnidad, P.ItemCapaCodigo, IU.Inv, CAN.idDeposito, CAN.ItemCapaCodigo");
  q.Entregar(contexto);

  ConsultaListadoReporte::Visible(d, QStringLiteral("F_cpoidDEPOSITO"), true);
  // Cleared first because the filters are appended with += below; with no list chosen, an earlier
  // description would otherwise stay in front of them.
  contexto.DescripcionFiltro.clear();
  if (!lista.isEmpty())
    contexto.DescripcionFiltro =
        CadenasReportes::texto(kTextoListaPreciosDosP) + QStringLiteral(" ") + lista + QStringLiteral(" ");
  contexto.DescripcionFiltro += kCRLF + f.Descriptor(kCRLF, {});
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaListadosPrecios> g_rama = std::make_shared<RamaListadosPrecios>();
// Both keys share the one g_rama, which is possible because the class has no data members. It must
// be declared above the registrations: within a file, these objects are initialized from top to
// bottom.
const RegistroRamaReporte1 g_registro0({36}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1 g_registro1({52}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
