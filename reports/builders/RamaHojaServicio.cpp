/*
 * Turns one service order into a printable sheet: the order id is read and checked, the line
 * subreports are prepared in the run's slots, and last the one-row header query is built and
 * handed to the run. Preparar drives this order and Consulta writes the SQL, calling
 * PorcentajeEntero for the payment terms. The report number decides which subreports are used and
 * whether staff are listed. The class holds no state, so the single instance registered at the end
 * serves each run from its arguments alone. A step that fails makes Preparar return false before a
 * header is delivered.
 */
#include "RamaHojaServicio.h"

#include <limits>

#include <QList>

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/SubreporteReporte1.h"

namespace {

// One name serves three uses: reading the id from the call, passing it on to each subreport, and
// naming it in the refusal message. Changing it affects the caller and the subreports alike.
const QString kIdServicio = QStringLiteral("idServicio");
const QString kConPersonal = QStringLiteral("ConPersonal");

// The line reports the sheets place.
constexpr int kServicios = 80;
// The numbers do not follow the slots: supplies used (81) go to slot 3 and sales (82) to slot 2,
// as Preparar places them.
constexpr int kInsumos = 81;
constexpr int kVentas = 82;
constexpr int kRenglonesPresupuesto = 115;

// A whole-number expression as the dialect's integer type.
QString Entero(const clsSQLSyntaxEngine& s, const QString& expresion) {
  // MySQL names the signed integer type of a CAST differently, so the type depends on the engine.
  // The expression is pasted as it stands, and the parentheses of CAST keep it whole inside larger
  // arithmetic.
  return QStringLiteral("CAST(") + expresion +
         (s.SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" AS SIGNED)") : QStringLiteral(" AS INTEGER)"));
}

// Both parameters are set for every subreport, so a line report gets an explicit false rather than
// a missing staff flag.
SubreporteReporte1 Subreporte(int ranura, int numero, qint64 idOrden, bool conPersonal) {
  SubreporteReporte1 sub;
  sub.Ranura = ranura;
  sub.Numero = numero;
  sub.Parametros.Entero(kIdServicio, idOrden);
  sub.Parametros.Indicador(kConPersonal, conPersonal);
  return sub;
}

}  // namespace

// Builds SQL text and computes nothing here. For 0.125 the hundredths are 1250, the rest 50 and
// the base 12, which is even, so the result is 12. For 0.135 they are 1350, 50 and 13, which is
// odd, so it becomes 14. For 0.3333 the rest is 33 and the result stays 33. The fraction's text
// ends up in the result six times, so it must be a plain expression without a bound placeholder.
QString RamaHojaServicio::PorcentajeEntero(const clsSQLSyntaxEngine& s, const QString& fraccion) {
  // The fraction in hundredths of a percent, exact on both engines; then
  // the whole percent below it, plus one above half or at half when that
  // whole percent is odd.
  const QString centesimas = Entero(s, QStringLiteral("ROUND((") + fraccion + QStringLiteral(") * 10000, 0)"));
  const QString resto = QStringLiteral("(") + centesimas + QStringLiteral(" % 100)");
  // The rest is taken off before dividing, so the division has no remainder and the cast has
  // nothing to round: 1250 - 50 = 1200, then 12. Casting 1250 / 100 directly would leave the
  // result to each engine's own rounding or truncation.
  const QString base = Entero(s, QStringLiteral("(") + centesimas + QStringLiteral(" - ") + resto +
                                     QStringLiteral(") / 100"));
  // Exactly one unit or none is added. The test for an odd base matters only when the rest is
  // exactly 50; above that the unit is added whatever the base is.
  return Entero(s, QStringLiteral("(") + base + QStringLiteral(" + ") +
                       s.sIIF(resto + QStringLiteral(" > 50 OR (") + resto + QStringLiteral(" = 50 AND (") + base +
                                  QStringLiteral(" % 2) = 1)"),
                              QStringLiteral("1"), QStringLiteral("0")) +
                       QStringLiteral(")"));
}

void RamaHojaServicio::Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idOrden, const QString& totales,
                                ConsultaListadoReporte& q) {
  // The first number is 1 for the order sheet and 2 for both the quotation and the budget.
  const QString correo = SeleccionCompaniaReporte::CamposEmailReporte(
      s, numero == kOrden ? 1 : 2, QStringLiteral("C.idCliente"),
      QStringLiteral("A continuación le enviamos adjunto la cotización del servicio"),
      QStringLiteral("Cotización de Servicio"));
  // A share of 1 means all is paid at the start: the first term reads CONTADO and the second is
  // NULL. Otherwise the two terms show both shares, so 0.3 gives 30 and 70. Rounding half to even
  // keeps such pairs at 100: 0.125 and 0.875 give 12 and 88, where rounding both halves up would
  // give 13 and 88.
  const QString contado = QStringLiteral("S.PctAbono = 1");
  // The order keeps the first characters of the device or patient it is
  // for as its reference; the sheet the customer signs names it whole.
  q << QStringLiteral("SELECT ") + correo + QStringLiteral(", S.CodigoDia, ") +
           s.sIIF(QStringLiteral("S.idPaciente IS NULL"), QStringLiteral("S.Referencia"), QStringLiteral("S.idPaciente"),
                  QStringLiteral("AS Referencia")) +
           QStringLiteral(
               ", C.Descripcion AS cpo_CLIENTE_NOMBRE, C.Direccion AS "
               "cpoCLIENTE_DIRECCION, C.RIF AS cpoCLIENTE_RIF, C.Telefonos AS cpoCLIENTE_TELEFONOS, "
               "C.Representante AS cpo_Cliente_Representante, C.email AS cpo_CLIENTE_EMAIL, P.Telefonos AS "
               "cpoTELEFONOPERSONAL, ") +
           s.sIIF(QStringLiteral("C.Representante IS NULL"), s.Strg(QStringLiteral("EL CLIENTE")),
                  QStringLiteral("C.Representante"), QStringLiteral("AS cpoCLIENTE_REPRESENTANTE_FIRMA")) +
           QStringLiteral(", S.AgendaFecha AS cpo_FECHA_I, S.AgendaFinFecha AS cpo_FECHA_F, ") +
           s.Concat({QStringLiteral("S.idPersonal"), QStringLiteral("S.Correlativo")}) +
           QStringLiteral(
               " AS cpoCorrelativoPersonal, S.PieDocumento AS cpoPIEDOCUMENTO, S.TiempoDeEntrega AS "
               "cpoTIEMPOENTREGA, S.idPaciente AS cpoCODIGOPACIENTE, P.Cargo AS cpoCARGOPERSONAL, ") +
           s.sIIF(QStringLiteral("S.idPersonal = ") + s.Strg(QStringLiteral("DEF")),
                  s.Strg(QStringLiteral("EJECUTIVO DE VENTAS")), QStringLiteral("P.Nombre"),
                  QStringLiteral("AS cpoNombreVendedor")) +
           QStringLiteral(
               ", S.idOrden AS cpoDOCUMENTO_NUMERO, S.FechaCreacion AS cpo_FECHA, S.Descripcion AS "
               "cpoSERVICIO_CONCEPTO, ") +
           totales + QStringLiteral(", ") +
           s.sIIF(QStringLiteral("S.TieneVariasCuotas = ") + s.sTrue(), s.Strg(QStringLiteral("CREDITO")),
                  s.Strg(QStringLiteral("CONTADO")), QStringLiteral("AS cpoDESCCONDICIONESDEPAGO")) +
           QStringLiteral(", C.PersonaContacto AS cpoPersonaContacto, ") +
           s.sIIF(contado, s.Strg(QStringLiteral("CONTADO")),
                  s.Concat({s.FormatoNumero_Ceros(PorcentajeEntero(s, QStringLiteral("S.PctAbono")), {}, 1),
                            s.Strg(QStringLiteral("% DE INICIAL"))}),
                  QStringLiteral("AS cpoFORMADEPAGOINICIAL")) +
           QStringLiteral(", ") +
           s.sIIF(contado, QStringLiteral("NULL"),
                  s.Concat({s.FormatoNumero_Ceros(PorcentajeEntero(s, QStringLiteral("1 - S.PctAbono")), {}, 1),
                            s.Strg(QStringLiteral("% AL FINALIZAR"))}),
                  QStringLiteral("AS cpoFORMADEPAGORESTANTE")) +
           QStringLiteral(
               " FROM OrdenServicios AS S LEFT JOIN Clientes AS C ON S.idCliente = C.idCliente LEFT JOIN "
               "Personal P ON P.idPersonal = S.idPersonal");
  // The id is bound, and customer and staff are left joined, so an order whose customer or
  // salesperson row is absent still gives its header.
  q.Condicion(QStringLiteral("S.idOrden = ?"), {idOrden});
}

// The id and the dialect are checked before the slots are touched, so a refusal at that stage
// leaves them as they were.
bool RamaHojaServicio::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const int numero = llamada.Numero();
  qint64 id = 0;
  if (!llamada.Id(kIdServicio, id)) return false;
  // Order ids are the database's 32-bit identities.
  if (id < std::numeric_limits<qint32>::min() || id > std::numeric_limits<qint32>::max()) {
    // The id was read into 64 bits so that a number such as 2147483648 is refused here. Without
    // this test the cast to qint32 further down could turn it into another order's number.
    c.Motivo = QStringLiteral("El identificador ") + kIdServicio + QStringLiteral(" del reporte ") + c.ClaveReporte +
               QStringLiteral(" no es el número de una orden de servicio.");
    return false;
  }
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;

  // The order sheet and the budget list each line's staff; the quotation
  // does not.
  const bool conPersonal = numero != kCotizacion;
  // Collected first and prepared in one call, so that a failure is handled for the whole set and
  // not slot by slot.
  QList<SubreporteReporte1> subreportes;
  if (numero == kPresupuesto) {
    subreportes << Subreporte(1, kRenglonesPresupuesto, id, true);
  } else {
    // Supplies used always get a false staff flag, even on the order sheet, while services and
    // sales follow the report's own rule.
    subreportes << Subreporte(1, kServicios, id, conPersonal) << Subreporte(2, kVentas, id, conPersonal)
                << Subreporte(3, kInsumos, id, false);
  }
  // The sheet's controls show only its own slots: none is left of an
  // earlier report. A failure has emptied the slots already.
  llamada.VaciarRanuras();
  // This must come after the slots are emptied; the other way round, the subreports just prepared
  // would be lost.
  if (!llamada.PrepararSubreportes(subreportes)) return false;

  ConsultaListadoReporte q;
  // The totals arrive as ready SQL columns and are pasted into the header's SELECT list. The cast
  // loses nothing, because the range was checked above.
  Consulta(*s, numero, id, llamada.Reportes().Srv_TotalesServicios(static_cast<qint32>(id)), q);
  q.Entregar(c);
  // Visibility is set both ways, shown for the order and hidden for the quotation, though slot 3
  // is prepared for both. The budget fills slot 1 only and skips this step.
  if (numero != kPresupuesto) ConsultaListadoReporte::Visible(c.Diseno, QStringLiteral("SR3"), conPersonal);
  return true;
}

namespace {
// Builder II's entry of the service order sheets.
const RegistroRamaReporte2 g_registro({RamaHojaServicio::kOrden, RamaHojaServicio::kCotizacion,
                                       RamaHojaServicio::kPresupuesto},
                                      std::make_shared<RamaHojaServicio>());
}  // namespace
