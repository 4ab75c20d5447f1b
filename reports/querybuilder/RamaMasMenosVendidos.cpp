/*
 * Builds the ranking of items by quantity sold for reports 23 and 24, which differ only in the
 * direction of the order. Preparar asks the period, has RenglonesVentaTemporal compute the line
 * figures of the sales that Ventas selects, and passes the identifier of that run to Consulta,
 * which joins the figures to the lines and groups them by item. The figures must therefore be
 * computed before the query is delivered, and over the same sales.
 */
#include "RamaMasMenosVendidos.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "IIntervalos.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaMasMenosVendidos::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(23) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(24));
}

DeclaracionParametros RamaMasMenosVendidos::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

// Gives the bare conditions and their values, without a SELECT, for the figures' computation to
// place over its own alias V. Consulta writes the same four conditions again: change both
// together, or the listing will read sales whose figures were not computed, or the reverse.
FragmentoConsultaReporte RamaMasMenosVendidos::Ventas(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                      const QDateTime& desde, const QDateTime& hasta) {
  ConsultaListadoReporte v;
  v.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  v.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  v.Condicion(QStringLiteral("V.Anulado = ") + s.sFalse());
  if (desde.isValid() && hasta.isValid()) v.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  return {v.SoloCondiciones(), v.Valores()};
}

void RamaMasMenosVendidos::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, bool masVendidos,
                                     const QDateTime& desde, const QDateTime& hasta, const QString& figuras,
                                     ConsultaListadoReporte& q) {
  // The brand, a colon and the description; the default brand shows the
  // description alone.
  const QString descripcion =
      s.Concat({s.sIIF(QStringLiteral("I.idMarca = ") + s.Strg(QStringLiteral("DEF")), s.StrgNulo(),
                       s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": "))})),
                QStringLiteral("I.Descripcion")});
  // The lines' figures: each sale's discount and taxes spread over them.
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  q << QStringLiteral("SELECT CA.Cantidad cpoExistenciaActual, MI.idItem cpoCODIGOITEM, ") + descripcion +
           QStringLiteral(" cpoDESCRIPCION, SUM(MI.Cant) cpoCANT, SUM(") + RenglonesVentaTemporal::Neto(mi, r) +
           QStringLiteral(") cpoTOTALNETO, SUM(") + RenglonesVentaTemporal::Impuesto(mi, r) +
           QStringLiteral(") cpoIMPUESTOS, SUM(") + RenglonesVentaTemporal::Total(mi, r) +
           QStringLiteral(
               ") cpoTOTALGENERAL FROM Ventas V INNER JOIN MovimientoInventario_A MI ON "
               "(V.idVenta = MI.idVenta AND MI.Anulado = ") +
           s.sFalse() + QStringLiteral(" AND MI.Quitado = ") + s.sFalse() +
           QStringLiteral(") INNER JOIN Items I ON I.idItem = MI.idItem ");
  // The values follow the text: the figures' run first, then warehouse, unit and inventory of the
  // stock, and last those of the scope and the period. Moving a piece means moving its values with
  // it.
  q.Agregar(RenglonesVentaTemporal::Union(mi, r) + u' ', {figuras});
  // The stock of the default warehouse and unit, one sum per item over its
  // layers (and inventories, when the run names none).
  QString existencia = QStringLiteral(
      "LEFT JOIN (SELECT C.idItem, SUM(C.Cantidad) Cantidad FROM Cantidades C WHERE C.idDeposito = ? AND "
      "C.idUnidad = ?");
  QVariantList valores{QStringLiteral("DEF"), QStringLiteral("DEF")};
  if (!alcance.CompaniaInventario.isEmpty()) {
    existencia += QStringLiteral(" AND C.Inv = ?");
    valores << alcance.CompaniaInventario;
  }
  // Grouping before the join leaves at most one stock row per item. Joined directly, an item with
  // three lines of 2 units and two stock rows would show 12 sold instead of 6. The left join keeps
  // sold items without stock, with a NULL quantity.
  q.Agregar(existencia + QStringLiteral(" GROUP BY C.idItem) CA ON CA.idItem = MI.idItem"), valores);
  q.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  q.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("V.Anulado = ") + s.sFalse());
  if (desde.isValid() && hasta.isValid()) q.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  // CA.Cantidad is grouped only because it is selected outside a sum; having one value per item,
  // it splits no group. The item code settles equal quantities, so the order is repeatable.
  q << QStringLiteral(" GROUP BY MI.idItem, I.idMarca, I.Descripcion, CA.Cantidad ORDER BY cpoCANT ") +
           (masVendidos ? QStringLiteral("DESC") : QStringLiteral("ASC")) + QStringLiteral(", MI.idItem");
}

bool RamaMasMenosVendidos::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  if (!intervalos) return false;
  // Declining the period ("No Filtrar") only drops the dates.
  QString condicion, descriptor;
  QDateTime desde, hasta;
  if (intervalos->form_qryIntervalo(QStringLiteral("V.FechaValidacion"), condicion, descriptor,
                                    QStringLiteral("&No Filtrar"), 0, {}, desde, hasta, false, false)) {
    contexto.DescripcionFiltro = descriptor;
  } else {
    // Both dates are made invalid because Ventas and Consulta decide by their validity alone;
    // values left by the dialog would still filter.
    desde = hasta = QDateTime();
  }
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  const FragmentoConsultaReporte ventas = Ventas(*s, alcance, desde, hasta);
  // An empty identifier means there are no figures to join, so the run stops with a reason instead
  // of delivering a query.
  const QString figuras = RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), ventas.SQL, ventas.Valores);
  if (figuras.isEmpty()) {
    contexto.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }
  ConsultaListadoReporte q;
  // Key 23 ranks from the largest quantity; the other key Prepara admits, 24, from the smallest.
  Consulta(*s, alcance, contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(23), desde, hasta,
           figuras, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaMasMenosVendidos> g_rama = std::make_shared<RamaMasMenosVendidos>();
// One registration serves both keys, since the direction is read from the context on each run.
const RegistroRamaReporte1 g_registro0({23, 24}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
