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

// One half of report 25's union: the lines as they are (transfers as an
// entry of their destination), or the transfers again as an exit of their
// source.
enum class Mitad { Movimientos, SalidasTraslados };

const QString kEntrada = QStringLiteral("(MI.Tipo = 0 OR MI.Tipo = 3 OR MI.Tipo = 8)");
const QString kSalida = QStringLiteral("(MI.Tipo = 1 OR MI.Tipo = 2 OR MI.Tipo = 9)");
const QString kAjuste = QStringLiteral("(MI.Tipo = 5 OR MI.Tipo = 6)");
const QString kTraslado = QStringLiteral("MI.Tipo = 4");

// The lines every part of the report reads: the report's company, valid,
// neither annulled nor removed, of the item asked.
void CondicionesLineas(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                       const RamaMovimientoArticulo::Movimientos& m, ConsultaListadoReporte& q) {
  q.CondicionAlcance(alcance, QStringLiteral("MI"), false, false);
  q.Condicion(QStringLiteral("MI.Valido = ") + s.sTrue());
  q.Condicion(QStringLiteral("MI.Anulado = ") + s.sFalse());
  q.Condicion(QStringLiteral("MI.Quitado = ") + s.sFalse());
  if (!m.item.isEmpty()) q.Condicion(QStringLiteral("(MI.idItem = ?)"), {m.item});
}

// The balance of the item's unit in a warehouse after each movement, by
// movement number over the whole history (a period asked shows the
// balances the stock had then): entries add, exits take away, a transfer
// moves its quantity from its source to its destination, and an
// adjustment sets the quantity counted, from which the movements after it
// go on. One row per movement and side (0: its warehouse, 1: a transfer's
// source).
void Saldos(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const RamaMovimientoArticulo::Movimientos& m,
            ConsultaListadoReporte& q) {
  const QString cero = QStringLiteral("0");
  ConsultaListadoReporte lineas, fuentes;
  lineas << QStringLiteral("SELECT MI.idMovimientoInventario AS idMov, 0 AS Lado, MI.Inv AS Inv, MI.idItem AS "
                           "idItem, MI.idUnidad AS idUnidad, MI.idDeposito AS Dep, ") +
                s.sIIF(kEntrada, QStringLiteral("MI.Cant"),
                       s.sIIF(kSalida, QStringLiteral("-MI.Cant"),
                              s.sIIF(kTraslado, QStringLiteral("MI.DiferenciaAjuste"),
                                     s.sIIF(kAjuste, QStringLiteral("MI.Cant"), cero)))) +
                QStringLiteral(" AS Valor, ") + s.sIIF(kAjuste, QStringLiteral("1"), cero) +
                QStringLiteral(" AS Fija FROM MovimientoInventario_A MI");
  CondicionesLineas(s, alcance, m, lineas);
  // A stock check changes no stock.
  lineas.Condicion(QStringLiteral("MI.Tipo <> 7"));
  fuentes << QStringLiteral(" UNION ALL SELECT MI.idMovimientoInventario AS idMov, 1 AS Lado, MI.Inv AS Inv, "
                            "MI.idItem AS idItem, MI.idUnidad AS idUnidad, MI.idDepositoAnterior AS Dep, "
                            "-MI.DiferenciaAjuste AS Valor, 0 AS Fija FROM MovimientoInventario_A MI");
  CondicionesLineas(s, alcance, m, fuentes);
  fuentes.Condicion(kTraslado);
  const QString serie = QStringLiteral("PARTITION BY Inv, idItem, idUnidad, Dep");
  const QString orden = QStringLiteral(" ORDER BY idMov, Lado ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)");
  // Each adjustment starts a stretch of its own: the stretch is the count
  // of adjustments so far, the balance the sum within the stretch.
  q << QStringLiteral(" LEFT JOIN (SELECT idMov, Lado, SUM(Valor) OVER (") + serie + QStringLiteral(", Tramo") + orden +
           QStringLiteral(" AS Saldo FROM (SELECT idMov, Lado, Inv, idItem, idUnidad, Dep, Valor, SUM(Fija) OVER (") +
           serie + orden + QStringLiteral(" AS Tramo FROM (");
  q.Agregar(lineas.SQL(), lineas.Valores());
  q.Agregar(fuentes.SQL(), fuentes.Valores());
  q << QStringLiteral(") E) T) S");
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

void Mitad25(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const RamaMovimientoArticulo::Movimientos& m,
             Mitad mitad, ConsultaListadoReporte& q) {
  const bool salidas = mitad == Mitad::SalidasTraslados;
  const QString nulo = QStringLiteral("NULL");
  const QString descripcion =
      m.item.isEmpty() ? s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": ")), QStringLiteral("I.Descripcion")})
                       : s.StrgNulo();

  // The components of a composite line are the movement's own rows; they
  // go with its entry or exit, not again with a transfer's source.
  q << QStringLiteral("SELECT ") + descripcion + QStringLiteral(" AS cpoDESCRIPCIONITEM, ") +
           (salidas ? nulo : QStringLiteral("MIC.idItem")) + QStringLiteral(" AS cpoCODIGOITEMC, ");
  // The movement kinds have no table of their own in this database: the
  // abbreviation column stays for the designs, empty.
  q << QStringLiteral("NULL AS cpoTIPOC, ");
  q << (salidas ? nulo : s.sIIF(kEntrada, QStringLiteral("MIC.Cant"), nulo)) + QStringLiteral(" AS cpoCANT_ENTRADAC, ");
  q << (salidas ? nulo : s.sIIF(kSalida, QStringLiteral("MIC.Cant"), nulo)) + QStringLiteral(" AS cpoCANT_SALIDAC, ");
  q << QStringLiteral(
           "MI.idUnidad AS cpoUNIDAD, MI.idMovimientoInventario AS cpoCODIGO, MIP.Descripcion AS cpoDESCRIPCIONTALLA, "
           "1 AS cpoCUENTA, MI.Tipo AS cpoTIPOMOVIMIENTO, ") +
           s.FormatoFecha(QStringLiteral("MI.Fecha"), QStringLiteral("cpoFECHA")) +
           QStringLiteral(
               ", MI.idVenta AS cpoIDVENTA, MI.idItem AS cpoCODIGOITEM, MI.idIngreso AS cpoIDINGRESO, MI.idEgreso AS "
               "cpoIDEGRESO, MI.idAjuste AS cpoIDAJUSTE, MI.idTraslado AS cpoIDTRASLADO, ");
  if (salidas) {
    q << QStringLiteral("NULL AS cpoCANT_ENTRADA, MI.DiferenciaAjuste AS cpoCANT_SALIDA, NULL AS cpoCANT_AJUSTE, ");
  } else {
    q << s.sIIF(kEntrada, QStringLiteral("MI.Cant"), s.sIIF(kTraslado, QStringLiteral("MI.DiferenciaAjuste"), nulo)) +
             QStringLiteral(" AS cpoCANT_ENTRADA, ") + s.sIIF(kSalida, QStringLiteral("MI.Cant"), nulo) +
             QStringLiteral(" AS cpoCANT_SALIDA, ") + s.sIIF(kAjuste, QStringLiteral("MI.Cant"), nulo) +
             QStringLiteral(" AS cpoCANT_AJUSTE, ");
  }
  q << s.sIIF(kTraslado,
              s.Concat({QStringLiteral("COALESCE(MI.idDepositoAnterior, ") + s.StrgNulo() + QStringLiteral(")"),
                        s.Strg(QStringLiteral(" -> ")),
                        QStringLiteral("COALESCE(MI.idDeposito, ") + s.StrgNulo() + QStringLiteral(")")}),
              QStringLiteral("MI.idDeposito")) +
           QStringLiteral(" AS cpoIDDEPOSITO2, ") +
           (salidas ? QStringLiteral("MI.idDepositoAnterior") : QStringLiteral("MI.idDeposito")) +
           QStringLiteral(" AS cpoIDDEPOSITO, ") + Documento(s) + QStringLiteral(" AS cpoDOCUMENTO, S.Saldo AS cpoSALDO");
  q << QStringLiteral(" FROM MovimientoInventario_A MI") +
           (salidas ? QString()
                    : QStringLiteral(" LEFT JOIN MovimientoInventario_CompuestoDetalle_A MIC ON "
                                     "MI.idMovimientoInventario = MIC.idMovimientoInventario")) +
           QStringLiteral(" LEFT JOIN MovimientoInventario_Patrones_A MIP ON (MI.idMovimientoInventario = "
                          "MIP.idMovimientoInventario AND MIP.TipoCantidad = 1) LEFT JOIN Items I ON MI.idItem = "
                          "I.idItem");
  Saldos(s, alcance, m, q);
  q << QStringLiteral(" ON S.idMov = MI.idMovimientoInventario AND S.Lado = ") +
           (salidas ? QStringLiteral("1") : QStringLiteral("0"));
  CondicionesLineas(s, alcance, m, q);
  if (salidas) q.Condicion(kTraslado);
  if (m.desde.isValid() && m.hasta.isValid()) q.CondicionPeriodo(QStringLiteral("MI.Fecha"), m.desde, m.hasta);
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
  ConsultaListadoReporte a, b;
  Mitad25(s, alcance, m, Mitad::Movimientos, a);
  Mitad25(s, alcance, m, Mitad::SalidasTraslados, b);
  q.Agregar(a.SQL(), a.Valores());
  q.Agregar(QStringLiteral(" UNION ALL ") + b.SQL(), b.Valores());
  // A transfer's two rows fall under their own warehouses; the entry comes
  // before the exit of the same movement, components in code order.
  q << (m.item.isEmpty() ? QStringLiteral(" ORDER BY cpoCODIGOITEM, cpoIDDEPOSITO, cpoCODIGO, cpoCODIGOITEMC")
                         : QStringLiteral(" ORDER BY cpoIDDEPOSITO, cpoCODIGO, cpoCODIGOITEMC"));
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
