/*
 * Produces the sections of a daily summary, one query per report key, all served by a single
 * branch object. Numero turns the module and key into a section number, which Declaracion uses to
 * declare parameters and Preparar to choose a query builder. The builders are given the dialect,
 * company scope and period as arguments and append text and bound values to a
 * ConsultaListadoReporte, so values must be added in the order of their placeholders. Two sections
 * work differently: the sales totals come as finished SQL from an injected callable, and the
 * salesperson section needs figures computed before its query is built.
 */
#include "RamaSeccionesResumenDiario.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <optional>
#include <utility>

#include "ConsultaListadoReporte.h"
#include "PeriodoSeccionResumen.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kTotalesVentas = 4;
constexpr int kOperacionesCaja = 6;
constexpr int kFormasDePago = 7;
constexpr int kPorVendedor = 8;
constexpr int kPorUsuario = 30;
constexpr int kMovimientosBancarios = 69;
// A new section needs an entry here, a registration at the end of the file and a case in Preparar.
// Without the case it would fall into the default and list bank movements.
constexpr int kClaves[] = {kTotalesVentas, kOperacionesCaja,
                           kFormasDePago,  kPorVendedor,
                           kPorUsuario,    kMovimientosBancarios};

// Returns the section number, or -1 for another module or an unlisted key; callers test the sign,
// so section numbers must not be negative.
int Numero(const QString &modulo, const QString &clave) {
  if (modulo != QLatin1String("REPORTES"))
    return -1;
  for (int n : kClaves)
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n))
      return n;
  return -1;
}

} // namespace

// The callable may be empty: Preparar tests it before use, and only the sales totals section
// depends on it.
RamaSeccionesResumenDiario::RamaSeccionesResumenDiario(TotalesVenta totales)
    : totales_(std::move(totales)) {}

bool RamaSeccionesResumenDiario::Prepara(const QString &modulo,
                                         const QString &clave) const {
  return Numero(modulo, clave) >= 0;
}

DeclaracionParametros
RamaSeccionesResumenDiario::Declaracion(const QString &modulo,
                                        const QString &clave) const {
  DeclaracionParametros d;
  const int n = Numero(modulo, clave);
  if (n >= 0)
    PeriodoSeccionResumen::Declarar(d, false);
  // The receipt of a payment asks for that payment's bank movements.
  if (n == kMovimientosBancarios)
    d.Toma(QStringLiteral("idPagoCuenta"), ParametrosReporte::Tipo::Entero);
  return d;
}

void RamaSeccionesResumenDiario::VentasPorPersona(
    const clsSQLSyntaxEngine &s, const AlcanceCompania &alcance,
    const PeriodoSeccionResumen &periodo, bool porUsuario,
    ConsultaListadoReporte &q) {
  // The column chosen here is selected, grouped by and used to break ties in the order, so the
  // three places must keep using the same expression.
  const QString persona = porUsuario ? QStringLiteral("Ventas.RealizadoPor")
                                     : QStringLiteral("Ventas.idUsuario");
  // Net is the subtotal less both discounts: 100 with discounts of 10 and 5 gives 85. The
  // expression is repeated in ORDER BY to put the highest net first.
  const QString neto = QStringLiteral(
      "Sum(Ventas.SubTotal - (Ventas.Descuentos + Ventas.OtroDescuento))");
  q << QStringLiteral("SELECT ") + persona +
           QStringLiteral(" AS cpoUSUARIO, Sum(Ventas.SubTotal) AS "
                          "cpoSUMA_SUBTOTAL, Sum(Ventas.Descuentos + "
                          "Ventas.OtroDescuento) AS cpoSUMA_DESCUENTOS, ") +
           neto +
           QStringLiteral(" AS cpoSUMA_NETO, Sum(Ventas.Impuestos) AS "
                          "cpoSUMA_IMPUESTOS, Sum(Ventas.GranTotal) AS "
                          "cpoSUMA_GRANTOTAL, Max(Ventas.GranTotal) AS "
                          "cpoMAX_GRANTOTAL, Count(Ventas.idVenta) AS "
                          "cpoCUENTA_VENTAS FROM Ventas");
  CondicionesVentas(s, alcance, periodo, q);
  q << QStringLiteral(" GROUP BY ") + persona + QStringLiteral(" ORDER BY ") +
           neto + QStringLiteral(" DESC, ") + persona;
}

// Defines which sales count, for both the per-user and the per-salesperson sections, so a change
// here moves both. The conditions name the table as Ventas, without an alias, and any query that
// reuses them must expose it under that name. The period's values are bound before the register's.
void RamaSeccionesResumenDiario::CondicionesVentas(
    const clsSQLSyntaxEngine &s, const AlcanceCompania &alcance,
    const PeriodoSeccionResumen &periodo, ConsultaListadoReporte &q) {
  q.CondicionAlcance(alcance, QStringLiteral("Ventas"), true, true);
  // Completed or paid in advance, and not annulled.
  q.Condicion(QStringLiteral("(Ventas.VentaRealizada = ") + s.sTrue() +
              QStringLiteral(" OR Ventas.CobroAdelantado = ") + s.sTrue() +
              QLatin1Char(')'));
  q.Condicion(QStringLiteral("Ventas.Anulado = ") + s.sFalse());
  q.Condicion(periodo.Condicion(QStringLiteral("Ventas.FechaCreacion")),
              periodo.Valores());
  // The register is matched through a subquery instead of a join, so a sale with two movements in
  // the same register still gives one row and its amounts are not doubled.
  if (!periodo.Caja().isEmpty())
    q.Condicion(QStringLiteral("Ventas.idVenta IN (SELECT MCV.idVenta FROM "
                               "MovimientoCaja MCV WHERE MCV.Anulado = ") +
                    s.sFalse() + QStringLiteral(" AND MCV.idCaja = ?)"),
                {periodo.Caja()});
}

// The ventas argument is not run as a query; it only lends its conditions and their values. The
// inner SELECT gives one row per sale and person, and the outer one adds those rows up per person.
void RamaSeccionesResumenDiario::VentasPorVendedor(
    const clsSQLSyntaxEngine &s, const ConsultaListadoReporte &ventas,
    const QString &figuras, ConsultaListadoReporte &q) {
  // Each line counts for the waiter who took it (a line moved from another
  // account keeps its own), the one rule of the waiters' figures: a sale
  // is split among the waiters of its lines, each share the lines'
  // figures as the sale's discount, taxes and rounding spread over them,
  // so the shares add up to the sale. A sale without lines counts whole
  // for its own salesperson.
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  // A line without its own salesperson falls back to the one on the sale. The GROUP BY repeats
  // this expression, so such lines merge with those that name the same person directly.
  const QString persona =
      QStringLiteral("COALESCE(MI.idVendedor, Ventas.idUsuario)");
  const QString condiciones = ventas.SoloCondiciones();
  // The conditions are appended after an existing WHERE term in both halves of the union, so they
  // need a leading AND, and no AND at all when there are none.
  const QString donde = condiciones.trimmed().isEmpty()
                            ? QString()
                            : QStringLiteral(" AND ") + condiciones;
  // Count and Max work on shares, not on whole sales. If a sale of 100 is split 60 to one person
  // and 40 to another, each counts one sale, with 60 and 40 as the candidates for their maximum.
  // The counts can therefore add up to more than the number of sales, while the amounts still add
  // up.
  q << QStringLiteral(
           "SELECT X.Persona AS cpoUSUARIO, Sum(X.SubTotal) AS "
           "cpoSUMA_SUBTOTAL, Sum(X.Descuentos) AS cpoSUMA_DESCUENTOS, "
           "Sum(X.SubTotal - X.Descuentos) AS cpoSUMA_NETO, Sum(X.Impuestos) "
           "AS cpoSUMA_IMPUESTOS, Sum(X.GranTotal) AS cpoSUMA_GRANTOTAL, "
           "Max(X.GranTotal) AS cpoMAX_GRANTOTAL, Count(X.idVenta) AS "
           "cpoCUENTA_VENTAS FROM (SELECT Ventas.idVenta AS idVenta, ") +
           persona + QStringLiteral(" AS Persona, Sum(") +
           RenglonesVentaTemporal::Importe(mi, r) +
           QStringLiteral(") AS SubTotal, Sum(") +
           RenglonesVentaTemporal::Descuentos(mi, r) +
           QStringLiteral(") AS Descuentos, Sum(") +
           RenglonesVentaTemporal::Impuesto(mi, r) +
           QStringLiteral(") AS Impuestos, Sum(") +
           RenglonesVentaTemporal::Total(mi, r) +
           QStringLiteral(") AS GranTotal FROM Ventas INNER JOIN "
                          "MovimientoInventario_A MI ON MI.idVenta = "
                          "Ventas.idVenta");
  // The run identifier is bound here, ahead of the sales values, because the joined text comes
  // before the WHERE in the statement.
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  // The halves cannot overlap: the first needs a line that is not removed, the second requires
  // that none exists. A sale whose lines are all removed thus falls in the second half and counts
  // whole. The conditions appear once in each half, so their values are passed twice, in the same
  // order.
  q.Agregar(QStringLiteral(" WHERE MI.Quitado = ") + s.sFalse() + donde +
                QStringLiteral(" GROUP BY Ventas.idVenta, ") + persona +
                QStringLiteral(
                    " UNION ALL SELECT Ventas.idVenta, Ventas.idUsuario, "
                    "Ventas.SubTotal, Ventas.Descuentos + "
                    "Ventas.OtroDescuento, Ventas.Impuestos, Ventas.GranTotal "
                    "FROM Ventas WHERE NOT EXISTS (SELECT 1 FROM "
                    "MovimientoInventario_A MIS WHERE MIS.idVenta = "
                    "Ventas.idVenta AND MIS.Quitado = ") +
                s.sFalse() + QLatin1Char(')') + donde,
            ventas.Valores() + ventas.Valores());
  q << QStringLiteral(") X GROUP BY X.Persona ORDER BY Sum(X.SubTotal - "
                      "X.Descuentos) DESC, X.Persona");
}

// Groups by cash day, operation and description. Since the description may contain the additional
// text, one operation with the texts A, A and B on the same day gives two rows, not one.
void RamaSeccionesResumenDiario::OperacionesCaja(
    const clsSQLSyntaxEngine &s, const AlcanceCompania &alcance,
    const PeriodoSeccionResumen &periodo, ConsultaListadoReporte &q) {
  // A movement of a purchase paid from the register is described by the
  // purchase; the others by their kind and their additional text.
  const QString descripcion = s.sIIF(
      QStringLiteral("MovimientoCaja.idOperacionCaja IS NULL"),
      s.Strg(QStringLiteral("OTRAS OPERACIONES (VENTAS, DEVOLUCIONES)")),
      s.sIIF(QStringLiteral("CO.idCompra IS NULL"),
             s.Concat({QStringLiteral("COALESCE(OperacionCaja.Descripcion, ") +
                           s.StrgNulo() + QLatin1Char(')'),
                       s.Strg(QStringLiteral(": ")),
                       QStringLiteral("COALESCE(MovimientoCaja.InfoAdic, ") +
                           s.StrgNulo() + QLatin1Char(')')}),
             QStringLiteral("CO.Descripcion")));
  // Amounts are split by sign and the negative ones turned positive: movements of -30 and 50 give
  // 30 in cpoDEBE and 50 in cpoHABER. A zero amount goes to the second column and changes nothing.
  q << QStringLiteral("SELECT MovimientoCaja.idJornada AS cpoIDJORNADACAJA, "
                      "MovimientoCaja.idOperacionCaja AS "
                      "cpoIDOPERACIONCAJA, ") +
           descripcion + QStringLiteral(" AS cpoDESCRIPCION_OPERACION, ") +
           s.sIIF(QStringLiteral("MovimientoCaja.Monto < 0"),
                  QStringLiteral("MovimientoCaja.Monto * -1"),
                  QStringLiteral("0"), {}, QStringLiteral("Sum")) +
           QStringLiteral(" AS cpoDEBE, ") +
           s.sIIF(QStringLiteral("MovimientoCaja.Monto >= 0"),
                  QStringLiteral("MovimientoCaja.Monto"), QStringLiteral("0"),
                  {}, QStringLiteral("Sum")) +
           QStringLiteral(" AS cpoHABER FROM MovimientoCaja LEFT JOIN "
                          "OperacionCaja ON OperacionCaja.idOperacionCaja = "
                          "MovimientoCaja.idOperacionCaja LEFT JOIN Compras CO "
                          "ON CO.idCompra = MovimientoCaja.idCompra");
  q.CondicionAlcance(alcance, QStringLiteral("MovimientoCaja"), true, false);
  // Openings and closings of a cash day are no operations of it.
  q.Condicion(QStringLiteral("(MovimientoCaja.idOperacionCaja IS NULL OR "
                             "MovimientoCaja.idOperacionCaja NOT IN (") +
              s.Strg(QStringLiteral("APERTURA")) + QStringLiteral(", ") +
              s.Strg(QStringLiteral("CIERRE")) + QStringLiteral("))"));
  // Each condition with a placeholder brings its own values, so the period must stay ahead of the
  // register in both text and list.
  q.Condicion(periodo.Condicion(QStringLiteral("MovimientoCaja.Fecha")),
              periodo.Valores());
  q.Condicion(QStringLiteral("MovimientoCaja.Anulado = ") + s.sFalse());
  if (!periodo.Caja().isEmpty())
    q.Condicion(QStringLiteral("MovimientoCaja.idCaja = ?"), {periodo.Caja()});
  // The description is not an aggregate, so its full expression has to be repeated in the
  // grouping.
  q << QStringLiteral(" GROUP BY MovimientoCaja.idJornada, "
                      "MovimientoCaja.idOperacionCaja, ") +
           descripcion;
}

// Totals the register movements by payment form, over the same kind of period and register filter
// as the cash operations. The balance is the signed sum: movements of -30 and 50 give 30, 50 and a
// balance of 20.
void RamaSeccionesResumenDiario::FormasDePago(
    const clsSQLSyntaxEngine &s, const AlcanceCompania &alcance,
    const PeriodoSeccionResumen &periodo, ConsultaListadoReporte &q) {
  q << QStringLiteral("SELECT MC.idFormaDePago AS cpoCODIGO, FP.Descripcion AS "
                      "cpoDESCRIPCION, ") +
           s.sIIF(QStringLiteral("MC.Monto < 0"),
                  QStringLiteral("MC.Monto * -1"), QStringLiteral("0"), {},
                  QStringLiteral("Sum")) +
           QStringLiteral(" AS cpoDEBE, ") +
           s.sIIF(QStringLiteral("MC.Monto >= 0"), QStringLiteral("MC.Monto"),
                  QStringLiteral("0"), {}, QStringLiteral("Sum")) +
           QStringLiteral(" AS cpoHABER, Sum(MC.Monto) AS cpoSALDO FROM "
                          "MovimientoCaja MC LEFT JOIN FormasDePago FP ON "
                          "FP.idFormaDePago = MC.idFormaDePago");
  q.CondicionAlcance(alcance, QStringLiteral("MC"), true, false);
  // The system's own payment forms are left out, and so are movements of
  // no known form.
  q.Condicion(QStringLiteral("FP.Sistema = ") + s.sFalse());
  q.Condicion(periodo.Condicion(QStringLiteral("MC.Fecha")), periodo.Valores());
  q.Condicion(QStringLiteral("MC.Anulado = ") + s.sFalse());
  if (!periodo.Caja().isEmpty())
    q.Condicion(QStringLiteral("MC.idCaja = ?"), {periodo.Caja()});
  // FP.Predeterminado is not selected; it is in the grouping because the order uses it.
  q << QStringLiteral(
      " GROUP BY MC.idFormaDePago, FP.Descripcion, FP.Predeterminado ORDER BY "
      "FP.Predeterminado, MC.idFormaDePago");
}

// Appends the SELECT and FROM shared by both bank listings, so it has to run on an empty query
// before any condition is added. The table alias M is what the callers' conditions and order rely
// on.
void RamaSeccionesResumenDiario::ColumnasMovimientosBancarios(
    const clsSQLSyntaxEngine &s, ConsultaListadoReporte &q) {
  q << QStringLiteral("SELECT M.idMovimiento AS cpoCodigo, M.idCB AS "
                      "cpoCuenta, M.Monto AS cpoMonto, M.Fecha AS cpoFecha, "
                      "M.Documento AS cpoReferencia, ") +
           s.Concat({QStringLiteral("M.idOperacionBanco"),
                     s.Strg(QStringLiteral(": ")),
                     QStringLiteral("COALESCE(M.InfoAdic, ") + s.StrgNulo() +
                         QLatin1Char(')')}) +
           QStringLiteral(
               " AS cpoDescripcion, M.Beneficiario FROM MovimientoBancos M");
}

void RamaSeccionesResumenDiario::MovimientosBancariosPago(
    const clsSQLSyntaxEngine &s, qint64 idPagoCuenta,
    ConsultaListadoReporte &q) {
  ColumnasMovimientosBancarios(s, q);
  // The payment names its movements: no period and no company choice.
  q.Condicion(QStringLiteral("M.idPagoCuenta = ?"), {idPagoCuenta});
  q << QStringLiteral(" ORDER BY M.Fecha, M.idMovimiento");
}

// The period's register is not applied here, unlike in the cash and sales sections: choosing one
// does not narrow the bank movements.
void RamaSeccionesResumenDiario::MovimientosBancarios(
    const clsSQLSyntaxEngine &s, const AlcanceCompania &alcance,
    const PeriodoSeccionResumen &periodo, ConsultaListadoReporte &q) {
  ColumnasMovimientosBancarios(s, q);
  q.CondicionAlcance(alcance, QStringLiteral("M"), true, false);
  q.Condicion(periodo.Condicion(QStringLiteral("M.Fecha")), periodo.Valores());
  q << QStringLiteral(" ORDER BY M.Fecha, M.idMovimiento");
}

bool RamaSeccionesResumenDiario::Preparar(clsZelReportes &reportes,
                                          ContextoCorridaReporte &contexto) {
  const int n = Numero(contexto.Modulo, contexto.ClaveReporte);
  const clsSQLSyntaxEngine *s = reportes.Sintaxis();
  if (n < 0 || !s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const QString idPago = QStringLiteral("idPagoCuenta");
  // Handled before the period is read, so a payment's movements can be listed in a run that
  // carries no period.
  if (n == kMovimientosBancarios && contexto.Parametros.Tiene(idPago)) {
    // The type is checked first so that LeerEntero is only called on a value held as an integer.
    if (contexto.Parametros.TipoDe(idPago) != ParametrosReporte::Tipo::Entero) {
      contexto.Motivo =
          QStringLiteral("El identificador idPagoCuenta del reporte ") +
          contexto.ClaveReporte + QStringLiteral(" no es un número entero.");
      return false;
    }
    ConsultaListadoReporte q;
    MovimientosBancariosPago(*s, contexto.Parametros.LeerEntero(idPago), q);
    q.Entregar(contexto);
    return true;
  }
  const std::optional<PeriodoSeccionResumen> periodo =
      PeriodoSeccionResumen::Leer(contexto.Parametros);
  if (!periodo) {
    contexto.Motivo = QStringLiteral("sin período");
    return false;
  }
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  ConsultaListadoReporte q;
  switch (n) {
  case kTotalesVentas: {
    if (!totales_) {
      contexto.Motivo = QStringLiteral("sin servicio de totales de ventas");
      return false;
    }
    SeleccionCompaniaReporte::Condicion ventas{
        periodo->Condicion(QStringLiteral("Ventas.FechaCreacion")),
        periodo->Valores()};
    QString salida;
    // An empty statement counts as a failure even if the call returned true, so the context never
    // receives blank SQL from here.
    if (!totales_(reportes, ventas, salida, periodo->Caja(), true) ||
        salida.isEmpty())
      return false;
    contexto.SQL = salida;
    // This route bypasses Entregar and writes the context directly. Values left there would not
    // correspond to placeholders in the new statement, so the list is emptied.
    contexto.Valores.clear();
    return true;
  }
  case kPorVendedor: {
    ConsultaListadoReporte ventas;
    // The order matters: the conditions are collected first, the figures are computed for exactly
    // those sales, and the listing then reuses the same conditions with the identifier of that
    // computation. Different conditions in the two steps would leave sales and figures out of
    // step.
    CondicionesVentas(*s, alcance, *periodo, ventas);
    const QString figuras = RenglonesVentaTemporal::Corrida(
        reportes, QStringLiteral("Ventas"), ventas.SoloCondiciones(),
        ventas.Valores());
    // An empty identifier means the figures were not computed, and the listing is not built.
    if (figuras.isEmpty()) {
      contexto.Motivo = RenglonesVentaTemporal::kNoCalculadas;
      return false;
    }
    VentasPorVendedor(*s, ventas, figuras, q);
    break;
  }
  case kPorUsuario:
    VentasPorPersona(*s, alcance, *periodo, true, q);
    break;
  case kOperacionesCaja:
    OperacionesCaja(*s, alcance, *periodo, q);
    break;
  case kFormasDePago:
    FormasDePago(*s, alcance, *periodo, q);
    break;
  // Numero returns only listed keys and the other five have their own case, so this is reached for
  // the bank movements alone.
  default:
    MovimientosBancarios(*s, alcance, *periodo, q);
    break;
  }
  // Common exit for the sections that filled q; the sales totals have already returned.
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaSeccionesResumenDiario> g_rama =
    std::make_shared<RamaSeccionesResumenDiario>(
        [](clsZelReportes &r, const SeleccionCompaniaReporte::Condicion &ventas,
           QString &salida, const QString &caja, bool preguntar) {
          // Passes the call on to the service of the current run, so the shared branch keeps no
          // reference to any one clsZelReportes.
          return r.Srv_TotalesVenta(ventas, salida, caja, preguntar);
        });
// Each key gets its own RamaConstructorReporte1, but all of them wrap the same g_rama, which must
// be defined first. Data kept in that object would be shared by all six sections.
const RegistroRamaReporte1
    g_registro0({4}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro1({7}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro2({8}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro3({30}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro4({6}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro5({69}, std::make_shared<RamaConstructorReporte1>(g_rama));
} // namespace
