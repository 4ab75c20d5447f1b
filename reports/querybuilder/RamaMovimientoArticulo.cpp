#include "RamaMovimientoArticulo.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>

#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

constexpr int kMovimientoArticulo = 25;
constexpr int kNoVendidos = 26;
// The record card of the items.
constexpr qint32 kFichaItems = 2;
// The period list's "Hace 3 meses" and "Hoy".
constexpr int kHaceTresMeses = 6;
constexpr int kHoy = 0;
const QString kCRLF = QStringLiteral("\r\n");

const QString kEntrada = QStringLiteral("(MI.Tipo = 0 OR MI.Tipo = 3 OR MI.Tipo = 8)");
const QString kSalida = QStringLiteral("(MI.Tipo = 1 OR MI.Tipo = 2 OR MI.Tipo = 9)");
const QString kAjuste = QStringLiteral("(MI.Tipo = 5 OR MI.Tipo = 6)");
const QString kTraslado = QStringLiteral("MI.Tipo = 4");
// Units obtained from larger ones and larger units broken: the system's
// rows record the quantity left and the quantity moved apart.
const QString kDescomposicion = QStringLiteral("(MI.Tipo = 8 OR MI.Tipo = 9)");
// Rows that record the quantity the warehouse holds after them: a count,
// the system's own adjustments (a transfer's source among them) and the
// units broken or obtained.
const QString kFija = QStringLiteral("(MI.Tipo = 5 OR MI.Tipo = 6 OR MI.Tipo = 8 OR MI.Tipo = 9)");

// The lines a stock card reads: valid, neither annulled nor removed, of the
// item asked.
void CondicionesVigentes(const clsSQLSyntaxEngine& s, const RamaMovimientoArticulo::Movimientos& m,
                         ConsultaListadoReporte& q) {
  q.Condicion(QStringLiteral("MI.Valido = ") + s.sTrue());
  q.Condicion(QStringLiteral("MI.Anulado = ") + s.sFalse());
  q.Condicion(QStringLiteral("MI.Quitado = ") + s.sFalse());
  if (!m.item.isEmpty()) q.Condicion(QStringLiteral("(MI.idItem = ?)"), {m.item});
}

// The balance of the item's unit in a warehouse after each movement, by
// movement number over the whole history (a period asked shows the
// balances the stock had then) and over every company that shares the
// inventory, as its stock rows do. Each movement counts once, in its own
// warehouse: entries add, exits take away, a transfer adds to its
// destination (its source's side is the system adjustment it wrote
// there), and a row that records the quantity left (a count, a system
// adjustment, units broken or obtained) sets the balance of its lot, from
// which the movements after it go on. The lots' balances add up to the
// warehouse's.
void Saldos(const clsSQLSyntaxEngine& s, const RamaMovimientoArticulo::Movimientos& m, ConsultaListadoReporte& q) {
  const QString cero = QStringLiteral("0");
  ConsultaListadoReporte lineas;
  lineas << QStringLiteral("SELECT MI.idMovimientoInventario AS idMov, MI.Inv AS Inv, MI.idItem AS idItem, MI.idUnidad "
                           "AS idUnidad, MI.idDeposito AS Dep, COALESCE(MI.ItemCapaCodigo, ") +
                s.Strg(QStringLiteral("DEF")) + QStringLiteral(") AS Capa, ") +
                s.sIIF(kFija, QStringLiteral("MI.Cant"),
                       s.sIIF(kEntrada, QStringLiteral("MI.Cant"),
                              s.sIIF(kSalida, QStringLiteral("-MI.Cant"),
                                     s.sIIF(kTraslado, QStringLiteral("MI.DiferenciaAjuste"), cero)))) +
                QStringLiteral(" AS Valor, ") + s.sIIF(kFija, QStringLiteral("1"), cero) +
                QStringLiteral(" AS Fija FROM MovimientoInventario_A MI");
  CondicionesVigentes(s, m, lineas);
  // A stock check changes no stock.
  lineas.Condicion(QStringLiteral("MI.Tipo <> 7"));
  const QString deposito = QStringLiteral("PARTITION BY Inv, idItem, idUnidad, Dep");
  const QString capa = deposito + QStringLiteral(", Capa");
  const QString orden = QStringLiteral(" ORDER BY idMov");
  const QString hastaAqui = orden + QStringLiteral(" ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)");
  // Each row that records the quantity left starts a stretch of its lot:
  // the stretch is the count of them so far, the lot's balance the sum
  // within the stretch; what each movement changed in its lot, summed over
  // the lots, is the warehouse's balance.
  q << QStringLiteral(" LEFT JOIN (SELECT idMov, SUM(Cambio) OVER (") + deposito + hastaAqui +
           QStringLiteral(" AS Saldo FROM (SELECT idMov, Inv, idItem, idUnidad, Dep, SaldoCapa - COALESCE(LAG(SaldoCapa) "
                          "OVER (") +
           capa + orden +
           QStringLiteral("), 0) AS Cambio FROM (SELECT idMov, Inv, idItem, idUnidad, Dep, Capa, SUM(Valor) OVER (") +
           capa + QStringLiteral(", Tramo") + hastaAqui +
           QStringLiteral(" AS SaldoCapa FROM (SELECT idMov, Inv, idItem, idUnidad, Dep, Capa, Valor, SUM(Fija) OVER (") +
           capa + hastaAqui + QStringLiteral(" AS Tramo FROM (");
  q.Agregar(lineas.SQL(), lineas.Valores());
  q << QStringLiteral(") E) T) L) D) S ON S.idMov = MI.idMovimientoInventario");
}

// What the movement's document is called, with its number.
QString Documento(const clsSQLSyntaxEngine& s) {
  const auto con = [&s](const char* nombre, const char* columna) {
    return s.Concat({s.Strg(QString::fromUtf8(nombre)), QString::fromLatin1(columna)});
  };
  return s.sIIF(QStringLiteral("MI.Tipo = 2"), con("Venta ", "MI.idVenta"),
                s.sIIF(QStringLiteral("MI.Tipo = 3"), con("Devolución ", "MI.idVenta"),
                       s.sIIF(QStringLiteral("MI.Tipo = 0"), con("Entrada ", "MI.idIngreso"),
                              s.sIIF(QStringLiteral("MI.Tipo = 1"), con("Salida ", "MI.idEgreso"),
                                     s.sIIF(kTraslado, con("Traslado ", "MI.idTraslado"),
                                            con("Ajuste ", "MI.idAjuste"))))));
}

}  // namespace

bool RamaMovimientoArticulo::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") &&
         (clave == RegistroConstructoresReporte::ClaveNumerada(kMovimientoArticulo) ||
          clave == RegistroConstructoresReporte::ClaveNumerada(kNoVendidos));
}

DeclaracionParametros RamaMovimientoArticulo::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaMovimientoArticulo::ConsultaMovimientos(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                 const Movimientos& m, ConsultaListadoReporte& q) {
  const QString nulo = QStringLiteral("NULL");
  const QString descripcion =
      m.item.isEmpty() ? s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": ")), QStringLiteral("I.Descripcion")})
                       : s.StrgNulo();

  // Every movement once, under its own warehouse: a transfer under its
  // destination, with both warehouses named; the components of a
  // composite line are the movement's own rows.
  q << QStringLiteral("SELECT ") + descripcion + QStringLiteral(" AS cpoDESCRIPCIONITEM, MIC.idItem AS cpoCODIGOITEMC, ");
  // The movement kinds have no table of their own in this database: the
  // abbreviation column stays for the designs, empty.
  q << QStringLiteral("NULL AS cpoTIPOC, ");
  q << s.sIIF(kEntrada, QStringLiteral("MIC.Cant"), nulo) + QStringLiteral(" AS cpoCANT_ENTRADAC, ");
  q << s.sIIF(kSalida, QStringLiteral("MIC.Cant"), nulo) + QStringLiteral(" AS cpoCANT_SALIDAC, ");
  q << QStringLiteral(
           "MI.idUnidad AS cpoUNIDAD, MI.idMovimientoInventario AS cpoCODIGO, MIP.Descripcion AS cpoDESCRIPCIONTALLA, "
           "1 AS cpoCUENTA, MI.Tipo AS cpoTIPOMOVIMIENTO, ") +
           s.FormatoFecha(QStringLiteral("MI.Fecha"), QStringLiteral("cpoFECHA")) +
           QStringLiteral(
               ", MI.idVenta AS cpoIDVENTA, MI.idItem AS cpoCODIGOITEM, MI.idIngreso AS cpoIDINGRESO, MI.idEgreso AS "
               "cpoIDEGRESO, MI.idAjuste AS cpoIDAJUSTE, MI.idTraslado AS cpoIDTRASLADO, ");
  // Units broken or obtained show the units that moved, not those left.
  const QString movido = s.sIIF(kDescomposicion, QStringLiteral("MI.DiferenciaAjuste"), QStringLiteral("MI.Cant"));
  q << s.sIIF(kEntrada, movido, s.sIIF(kTraslado, QStringLiteral("MI.DiferenciaAjuste"), nulo)) +
           QStringLiteral(" AS cpoCANT_ENTRADA, ") + s.sIIF(kSalida, movido, nulo) +
           QStringLiteral(" AS cpoCANT_SALIDA, ") + s.sIIF(kAjuste, QStringLiteral("MI.Cant"), nulo) +
           QStringLiteral(" AS cpoCANT_AJUSTE, ");
  q << s.sIIF(kTraslado,
              s.Concat({QStringLiteral("COALESCE(MI.idDepositoAnterior, ") + s.StrgNulo() + QStringLiteral(")"),
                        s.Strg(QStringLiteral(" -> ")),
                        QStringLiteral("COALESCE(MI.idDeposito, ") + s.StrgNulo() + QStringLiteral(")")}),
              QStringLiteral("MI.idDeposito")) +
           QStringLiteral(" AS cpoIDDEPOSITO2, MI.idDeposito AS cpoIDDEPOSITO, ") + Documento(s) +
           QStringLiteral(" AS cpoDOCUMENTO, S.Saldo AS cpoSALDO");
  q << QStringLiteral(" FROM MovimientoInventario_A MI LEFT JOIN MovimientoInventario_CompuestoDetalle_A MIC ON "
                      "MI.idMovimientoInventario = MIC.idMovimientoInventario LEFT JOIN MovimientoInventario_Patrones_A "
                      "MIP ON (MI.idMovimientoInventario = MIP.idMovimientoInventario AND MIP.TipoCantidad = 1) LEFT "
                      "JOIN Items I ON MI.idItem = I.idItem");
  Saldos(s, m, q);
  q.CondicionAlcance(alcance, QStringLiteral("MI"), false, false);
  CondicionesVigentes(s, m, q);
  if (m.desde.isValid() && m.hasta.isValid()) q.CondicionPeriodo(QStringLiteral("MI.Fecha"), m.desde, m.hasta);
  q << (m.item.isEmpty() ? QStringLiteral(" ORDER BY MI.idItem, MI.idDeposito, MI.idMovimientoInventario, MIC.idItem")
                         : QStringLiteral(" ORDER BY MI.idDeposito, MI.idMovimientoInventario, MIC.idItem"));
}

void RamaMovimientoArticulo::ConsultaNoVendidos(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                const QDateTime& desde, const QDateTime& hasta,
                                                ConsultaListadoReporte& q) {
  // The sold lines of the item: NOT EXISTS, so a line of no item never
  // turns the test into an unknown that hides every item.
  ConsultaListadoReporte vendidos;
  vendidos << QStringLiteral("SELECT 1 FROM MovimientoInventario_A");
  vendidos.Condicion(QStringLiteral("MovimientoInventario_A.idItem = Items.idItem"));
  vendidos.CondicionAlcance(alcance, QStringLiteral("MovimientoInventario_A"), false, false);
  vendidos.Condicion(QStringLiteral("MovimientoInventario_A.Tipo = 2"));
  vendidos.Condicion(QStringLiteral("MovimientoInventario_A.Valido = ") + s.sTrue());
  vendidos.Condicion(QStringLiteral("MovimientoInventario_A.Anulado = ") + s.sFalse());
  vendidos.Condicion(QStringLiteral("MovimientoInventario_A.Quitado = ") + s.sFalse());
  if (desde.isValid() && hasta.isValid())
    vendidos.CondicionPeriodo(QStringLiteral("MovimientoInventario_A.Fecha"), desde, hasta);

  // The default brand is no brand: the description alone.
  q << QStringLiteral("SELECT Items.idItem AS cpoCODIGOITEM, ") +
           s.sIIF(QStringLiteral("Items.idMarca = ") + s.Strg(QStringLiteral("DEF")), QStringLiteral("Items.Descripcion"),
                  s.Concat({QStringLiteral("Items.idMarca"), s.Strg(QStringLiteral(": ")),
                            QStringLiteral("Items.Descripcion")})) +
           QStringLiteral(" AS cpoDESCRIPCION FROM Items");
  q.Condicion(QStringLiteral("Items.Oculto = ") + s.sFalse());
  q.Condicion(QStringLiteral("NOT EXISTS (") + vendidos.SQL() + QStringLiteral(")"), vendidos.Valores());
  q << QStringLiteral(" ORDER BY Items.idItem");
}

bool RamaMovimientoArticulo::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis() || !reportes.DB()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (QString motivo; !Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(contexto.Parametros, motivo)) {
    contexto.Motivo = motivo;
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;
  if (contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kMovimientoArticulo))
    return MovimientoPorArticulo(reportes, contexto);
  return ArticulosNoVendidos(reportes, contexto);
}

bool RamaMovimientoArticulo::MovimientoPorArticulo(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  IAplicacion* app = reportes.Aplicacion();

  // 1-2. The item; an accepted prompt without a code is every item. An
  // unattended run asks nothing and lists them all.
  Movimientos m;
  if (!contexto.Expreso) {
    if (!app) {
      contexto.Motivo = QStringLiteral("sin aplicación");
      return false;
    }
    const QString busqueda = app->Ficha_CadenaDeBusquedaEstandar(kFichaItems, {}, false, {}, {}, {}, {});
    if (!app->Ficha_FormPedirElemento(m.item, QStringLiteral("idItem"), QStringLiteral("Items"),
                                      QStringLiteral("Items"), true, busqueda, false, false))
      return false;
    m.item = m.item.trimmed();
  }

  // 3. The descriptor.
  QString descriptor;
  if (!m.item.isEmpty()) descriptor = QStringLiteral("Artículo: ") + m.item + kCRLF;

  // 5. The period; declined, the whole history.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo, periodo;
  QDateTime desde, hasta;
  if (intervalos->form_qryIntervalo(QStringLiteral("MI.Fecha"), condicionDialogo, periodo,
                                    QStringLiteral("No Filtrar"), kHaceTresMeses, {}, desde, hasta, false, false) &&
      desde.isValid() && hasta.isValid()) {
    m.desde = desde;
    m.hasta = hasta;
    descriptor += periodo;
  }

  // 4, 6. The query, grouped by item (every item) or by warehouse.
  ConsultaListadoReporte q;
  ConsultaMovimientos(s, ConsultaListadoReporte::Alcance(contexto), m, q);
  q.Entregar(contexto);
  contexto.DescripcionFiltro = descriptor;

  ReporteGrafico* d = contexto.Diseno;
  const bool porItem = m.item.isEmpty();
  const QString campo = porItem ? QStringLiteral("cpoCODIGOITEM") : QStringLiteral("cpoIDDEPOSITO");
  ConsultaListadoReporte::Visible(d, QStringLiteral("grupo_1_H"), true);
  ConsultaListadoReporte::Visible(d, QStringLiteral("grupo_1_F"), true);
  ConsultaListadoReporte::Propiedad(d, QStringLiteral("lblTituloGrupo1"), QStringLiteral("Caption"),
                                    porItem ? QStringLiteral("Artículo:") : QStringLiteral("Depósito:"));
  ConsultaListadoReporte::Propiedad(d, QStringLiteral("txtcpoGrupo1Codigo"), QStringLiteral("DataField"), campo);
  ConsultaListadoReporte::Propiedad(d, QStringLiteral("grupo_1_H"), QStringLiteral("DataField"), campo);

  // 7. The components' rows are a design's detail: asked only when there
  // is a design, never in an unattended run (No).
  if (d) {
    const bool detallar =
        !contexto.Expreso && ServicioMensajes::MsgBox(QStringLiteral("¿Desea detallar los Items compuestos?"),
                                                      vb::YesNo | vb::Question | vb::DefaultButton2,
                                                      reportes.NombreProducto()) == vb::Yes;
    if (!detallar) ConsultaListadoReporte::Visible(d, QStringLiteral("Detail"), false);
  }
  return true;
}

bool RamaMovimientoArticulo::ArticulosNoVendidos(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo, periodo;
  QDateTime desde, hasta;
  if (intervalos->form_qryIntervalo(QStringLiteral("MovimientoInventario_A.Fecha"), condicionDialogo, periodo,
                                    QStringLiteral("&No Filtrar"), kHoy, {}, desde, hasta, false, false) &&
      desde.isValid() && hasta.isValid()) {
    contexto.DescripcionFiltro = periodo;
  } else {
    desde = hasta = QDateTime();
    contexto.DescripcionFiltro.clear();
  }
  ConsultaListadoReporte q;
  ConsultaNoVendidos(s, ConsultaListadoReporte::Alcance(contexto), desde, hasta, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaMovimientoArticulo> g_rama = std::make_shared<RamaMovimientoArticulo>();
const RegistroRamaReporte1 g_registro0({kMovimientoArticulo}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1 g_registro1({kNoVendidos}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
