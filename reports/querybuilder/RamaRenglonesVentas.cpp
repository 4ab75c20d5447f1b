/*
 * Builds the listing of sold lines in two passes: Preparar asks what to list, has the figures of
 * the chosen sales calculated by RenglonesVentaTemporal, and then writes one query that joins
 * those figures to the lines. The static helpers each append their part to the same
 * ConsultaListadoReporte, so they run in a fixed order: Base, the filter conditions, the period,
 * the kind of line and, last, Orden. The filter description grows alongside the questions and
 * reaches the context only when the query is complete. A registration at the end ties the branch
 * to its report number.
 */
#include "RamaRenglonesVentas.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>
#include <optional>

#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "IIntervalos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {

// Used both for the key test in Prepara and for the registration below, so the two cannot drift
// apart.
constexpr int kReporte = 11;
const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

bool RamaRenglonesVentas::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kReporte);
}

DeclaracionParametros RamaRenglonesVentas::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaRenglonesVentas::Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, bool costos,
                               const QString& figuras, ConsultaListadoReporte& q) {
  // These aliases must match the FROM clause below: MI is the sale line, and R is the joined
  // figures that the amount expressions read.
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  const QString neto = RenglonesVentaTemporal::Neto(mi, r);
  const QString impuesto = RenglonesVentaTemporal::Impuesto(mi, r);
  // The outer parentheses let the margin multiply the whole profit. With a net of 150, a cost of
  // 90 and a CAP cost of 10, the profit is 50 and the margin 50 * 1.0 / 100 = 0.5.
  const QString ganancia = QStringLiteral("(") + neto + QStringLiteral(" - MI.CostoTotalNeto - MI.CostoCAPNeto)");
  // The margin is a ratio over the whole cost; a line without cost (by unit
  // or in total) has none, so nothing is ever divided by zero. The division
  // is of decimals on every engine.
  const QString margen =
      s.sIIF(QStringLiteral("(MI.CostoUnitario + MI.CostoCAPUnitario) = 0 OR (MI.CostoTotalNeto + MI.CostoCAPNeto) = 0"),
             QStringLiteral("NULL"), QStringLiteral("(") + ganancia + QStringLiteral(" * 1.0) / (MI.CostoTotalNeto + MI.CostoCAPNeto)"));
  // A line with a personal description still prints the item's description from Items, with the
  // mark in front; the personal text itself is not read here.
  const QString descripcion = s.sIIF(QStringLiteral("MI.TieneDescripcionPersonal = ") + s.sTrue(),
                                     s.Concat({s.Strg(QStringLiteral("(CAMBIADO) ")), QStringLiteral("I.Descripcion")}),
                                     QStringLiteral("I.Descripcion"));
  // Stands in for cost, profit and margin when costos is false, so the query keeps the same column
  // names for every user.
  const QString nulo = QStringLiteral("NULL");

  q << QStringLiteral(
           "SELECT V.FechaCreacion AS cpoVFECHAHORA, V.FechaCreacion AS cpoFECHAHORA, V.idUsuario AS cpoREALIZADOPOR, "
           "V.idVenta AS cpoCODIGOVENTA, MI.idItem AS cpoCODIGOITEM, MI.Cant AS cpoCANT, MIP.Descripcion AS "
           "cpoDESCRIPCIONTALLA, ") +
           descripcion +
           QStringLiteral(" AS cpoDESCRIPCION, I.idMarca AS cpoMARCA, I.idDepartamento AS cpoDEPARTAMENTO, ") +
           (costos ? QStringLiteral("MI.CostoTotalNeto") : nulo) + QStringLiteral(" AS cpoCOSTOTOTAL, ") +
           (costos ? QStringLiteral("MI.CostoCAPNeto") : nulo) +
           QStringLiteral(" AS cpoCOSTOCAPTOTAL, ") + RenglonesVentaTemporal::Importe(mi, r) +
           QStringLiteral(" AS cpoPRECIOTOTALBRUTO, ") + RenglonesVentaTemporal::Descuentos(mi, r) +
           QStringLiteral(" AS cpoDESCUENTO, ") + neto + QStringLiteral(" AS cpoTOTALNETO, ") +
           (costos ? ganancia : nulo) + QStringLiteral(" AS cpoGANANCIA, ") + impuesto +
           QStringLiteral(" AS cpoIMPUESTO, ") + RenglonesVentaTemporal::Total(mi, r) +
           QStringLiteral(" AS cpoTOTALMASIMPUESTO, MI.PrecioModificadoManual AS cpoPRECIOMODIFICADOMANUAL, ") +
           (costos ? margen : nulo) + QStringLiteral(" AS cpoTOTALMARGEN");
  // Every line of a sale with its item; the pattern's sold cells only (kind
  // 1), so a line with a pattern is one row and one without stays.
  q << QStringLiteral(
      " FROM Ventas V INNER JOIN MovimientoInventario_A MI ON V.idVenta = MI.idVenta LEFT JOIN Items I ON I.idItem = "
      "MI.idItem LEFT JOIN MovimientoInventario_Patrones_A MIP ON (MI.idMovimientoInventario = "
      "MIP.idMovimientoInventario AND MIP.TipoCantidad = 1)");
  // Has to follow the FROM text directly, before any condition. The identifier of the run goes in
  // as a bound value and ties R to this run's figures.
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  q.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  q.Condicion(QStringLiteral("V.Anulado <> ") + s.sTrue());
  q.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  // A completed sale can still hold annulled or removed lines, so the line's own flags are tested
  // apart from the sale's.
  q.Condicion(QStringLiteral("MI.Anulado = ") + s.sFalse());
  q.Condicion(QStringLiteral("MI.Quitado = ") + s.sFalse());
}

void RamaRenglonesVentas::CondicionesFiltro(clsZelReportes& reportes, const FiltroItems& f, ConsultaListadoReporte& q) {
  // A class is the wider choice: a department chosen with it is not used.
  if (f.clase.Elegida())
    q.Condicion(QStringLiteral("(I.idDepartamento IN (SELECT idDepartamento FROM Departamentos WHERE "
                               "ClaseDepartamento = ?))"),
                {f.clase.texto.trimmed()});
  else if (f.departamento.Elegida())
    q.Condicion(QStringLiteral("(I.idDepartamento = ?)"), {f.departamento.texto.trimmed()});
  if (f.marca.Elegida()) q.Condicion(QStringLiteral("(I.idMarca = ?)"), {f.marca.texto.trimmed()});
  if (f.deposito.Elegida()) q.Condicion(QStringLiteral("(MI.idDeposito = ?)"), {f.deposito.texto.trimmed()});
  for (const FragmentoConsultaReporte& rango : AyudasConsultasReporte(reportes).RangoItems(f, QStringLiteral("I")))
    q.Condicion(rango);
}

QString RamaRenglonesVentas::CondicionRenglones(const clsSQLSyntaxEngine& s, Renglones r, ConsultaListadoReporte& q) {
  switch (r) {
    // Tests the discount stored on the line, not the amount shown as cpoDESCUENTO, which is worked
    // out from the run's figures.
    case Renglones::ConDescuento:
      q.Condicion(QStringLiteral("MI.DescuentoTotalNeto <> 0"));
      return QStringLiteral("Solo renglones con descuento") + kCRLF;
    case Renglones::PrecioModificado:
      q.Condicion(QStringLiteral("MI.PrecioModificadoManual = ") + s.sTrue());
      return QStringLiteral("Solo renglones con precios modificados manualmente") + kCRLF;
    // For example, a price of 10 with a discount of 3 gives 7, which is listed against a cost of 8
    // but not against a cost of 7. The CAP cost takes no part.
    case Renglones::BajoCosto:
      // The unit price less its discount against the unit cost alone.
      q.Condicion(QStringLiteral("(MI.PrecioUnitario - MI.DescuentoUnitario) < MI.CostoUnitario"));
      return QStringLiteral("Solo renglones con precios por debajo del costo") + kCRLF;
    case Renglones::Todos:
      break;
  }
  return {};
}

// Starts with a space because it is appended as raw text after the last condition; nothing may be
// added to the query after it.
QString RamaRenglonesVentas::Orden() {
  // By sale, and its lines in the order they were written.
  return QStringLiteral(" ORDER BY V.idVenta, MI.idMovimientoInventario");
}

bool RamaRenglonesVentas::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis() || !reportes.DB()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  clsDB& db = *reportes.DB();
  if (QString motivo; !Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(contexto.Parametros, motivo)) {
    contexto.Motivo = motivo;
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The kind of line; an unattended run lists every line.
  const qint32 tipo = contexto.Expreso
                          ? 1
                          : DialogosInstalados::PromptOpciones(
                                false, 4, 1, QStringLiteral("Filtrar Reporte"), QStringLiteral("Todos los renglones"),
                                QStringLiteral("Renglones con descuento"),
                                QStringLiteral("Renglones con precios modificados"),
                                QStringLiteral("Renglones con precios por debajo del costo"));
  // Any other answer ends the run without a reason in Motivo. The limits also guard the cast to
  // Renglones further down.
  if (tipo < 1 || tipo > 4) return false;

  // 2. One item, or the items dialog's filters.
  QString descriptor;
  // A code made only of blanks counts as no item, and the items dialog is asked instead.
  const QString item = contexto.Parametros.LeerCodigo(QString::fromLatin1(kItem)).trimmed();
  std::optional<FiltroItems> filtro;
  if (!item.isEmpty()) {
    descriptor = QStringLiteral("Artículo: ") + item + kCRLF;
  } else {
    // The supplier, stock and listing boxes mean nothing for sold lines.
    PeticionDepositos::Preparacion p;
    p.agruparPorDepositosFijo = false;
    p.habilitarExistencia = false;
    p.habilitarIncluirCantidadCero = false;
    FiltroItems f;
    const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;
    // Declined ("No Filtrar"): every item.
    if (PeticionDepositos::Pedir(db, inventario, contexto.Expreso, p, f) && !f.ReporteLibre()) {
      // Kept only when the dialog was accepted with some filter set; otherwise the optional stays
      // empty and no item condition is added.
      filtro = f;
      descriptor = f.Descriptor(kCRLF, kCRLF);
    } else {
      descriptor = QStringLiteral("(Todos los elementos)") + kCRLF;
    }
  }

  // 3. The period; declined, the whole history.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  // The condition text the dialog returns is not used; the two dates are bound as values instead.
  QString condicionDialogo, periodo;
  QDateTime desde, hasta;
  const bool conPeriodo = intervalos->form_qryIntervalo(QStringLiteral("V.FechaCreacion"), condicionDialogo, periodo,
                                                        QStringLiteral("&No Filtrar"), 0, {}, desde, hasta, false,
                                                        false) &&
                          desde.isValid() && hasta.isValid();
  // The description gets its line break only when the dialog's text does not already end in one,
  // so no blank line appears.
  if (conPeriodo && !periodo.isEmpty()) descriptor += periodo.endsWith(kCRLF) ? periodo : periodo + kCRLF;

  // 4. The lines' figures of the sales listed: each sale's discount and
  // taxes spread over its lines.
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  // Company, sale state and period repeat those of the listing, so the figures cover the sales
  // listed. The item, the filters and the kind of line are left out, since the spreading works on
  // whole sales.
  ConsultaListadoReporte ventas;
  ventas.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  ventas.Condicion(QStringLiteral("V.Anulado <> ") + s.sTrue());
  ventas.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  if (conPeriodo) ventas.CondicionPeriodo(QStringLiteral("V.FechaCreacion"), desde, hasta);
  const QString figuras =
      RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), ventas.SoloCondiciones(), ventas.Valores());
  // An empty identifier means there are no figures to join, so the run stops with a reason.
  if (figuras.isEmpty()) {
    contexto.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }

  // 5. The listing, with the choices made.
  ConsultaListadoReporte q;
  Base(s, alcance, reportes.Permiso336(), figuras, q);
  if (!item.isEmpty()) q.Condicion(QStringLiteral("(MI.idItem = ?)"), {item});
  if (filtro) CondicionesFiltro(reportes, *filtro, q);
  // Must use the same dates as the figures above; a wider period here would bring in sales that
  // the run did not calculate.
  if (conPeriodo) q.CondicionPeriodo(QStringLiteral("V.FechaCreacion"), desde, hasta);
  // The enum's values are the option numbers of the first question, so answer 2 becomes
  // ConDescuento and adds both its condition and its line of description.
  descriptor += CondicionRenglones(s, static_cast<Renglones>(tipo), q);

  q << Orden();
  q.Entregar(contexto);
  contexto.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaRenglonesVentas> g_rama = std::make_shared<RamaRenglonesVentas>();
// Relies on g_rama being declared first: objects of one source file are initialized in order, so
// the pointer is already set here.
const RegistroRamaReporte1 g_registro0({kReporte}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
