/*
 * Lists the cash movements that paid sales, with each amount spread over columns by payment form.
 * Preparar checks the key and the database, reads the period and register from the run's values,
 * has Consulta write the SELECT and its conditions into a query object, and hands that object to
 * the run. Consulta is static and works from its arguments alone. The payment codes in
 * kFormasPropias drive both their own columns and the "others" column, so the two cannot disagree.
 */
#include "RamaFlujoCajaVentas.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <optional>

#include <QStringList>

#include "ConsultaListadoReporte.h"
#include "PeriodoSeccionResumen.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kFlujoCajaVentas = 42;

// The payment forms with a column of their own; every other code, and a
// movement without one, is counted under "others".
const char* const kFormasPropias[] = {"EFECTIVO", "CHQ", "TDEBITO", "TCREDITO"};

}  // namespace

bool RamaFlujoCajaVentas::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kFlujoCajaVentas);
}

DeclaracionParametros RamaFlujoCajaVentas::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Prepara(modulo, clave)) PeriodoSeccionResumen::Declarar(d, false);
  return d;
}

void RamaFlujoCajaVentas::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                   const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q) {
  const QString forma = QStringLiteral("MovimientoCaja.idFormaDePago");
  const QString monto = QStringLiteral("MovimientoCaja.Monto");
  const auto texto = [&s](const QString& campo) {
    return QStringLiteral("COALESCE(") + campo + QStringLiteral(", ") + s.StrgNulo() + QLatin1Char(')');
  };

  // The user who made the sale at the workstation of the movement; a blank
  // part keeps the other one readable.
  const QString estacion = s.Concat({texto(QStringLiteral("Ventas.RealizadoPor")), s.Strg(QStringLiteral("@")),
                                     texto(QStringLiteral("EstacionesDeTrabajo.Nombre"))});
  // A sale not yet issued as a document shows "C:" and its own number.
  const QString documento =
      s.sIIF(QStringLiteral("Documentos.idFactura IS NULL"),
             s.Concat({s.Strg(QStringLiteral("C:")), s.FormatoNumero_Ceros(QStringLiteral("Ventas.idVenta"))}),
             FormatoNumeroDocumento::SQL(s, QStringLiteral("Documentos.PrefijoNumero"),
                                         QStringLiteral("Documentos.Numero")));

  // cpoMONTOVENTA is the total of the whole sale and repeats on each of its movements. A sale of
  // 100 paid with 60 in cash and 40 by credit card gives two rows that both show 100, so adding
  // this column over the rows would count the sale twice.
  QString columnas = estacion + QStringLiteral(" AS cpoESTACION, Ventas.idVenta AS cpoCODIGOVENTA, ") +
                     s.FormatoFecha(QStringLiteral("Ventas.FechaValidacion")) + QStringLiteral(" AS cpoFECHA, ") +
                     documento + QStringLiteral(" AS cpoNUMERODOCUMENTO, ") + forma +
                     QStringLiteral(" AS cpoFORMADEPAGO, Ventas.GranTotal AS cpoMONTOVENTA");
  // Paired with kFormasPropias by position, and the loop's 4 is the length of both. A new form
  // needs its code and its alias at the same index, and a higher limit.
  const char* const alias[] = {"cpoMONTOEFECTIVO", "cpoMONTOCHQ", "cpoMONTOTDEBITO", "cpoMONTOTCREDITO"};
  QStringList propias;
  for (int i = 0; i < 4; ++i) {
    const QString codigo = s.Strg(QString::fromLatin1(kFormasPropias[i]));
    propias << codigo;
    // The column whose code matches takes the amount and the others take 0: a movement of 40 with
    // code TCREDITO gives 0, 0, 0, 40 here and 0 in cpoMONTOOTROS.
    columnas += QStringLiteral(", ") + s.sIIF(forma + QStringLiteral(" = ") + codigo, monto, QStringLiteral("0")) +
                QStringLiteral(" AS ") + QLatin1String(alias[i]);
  }
  // The NULL test is needed because in SQL a NULL code is never true under NOT IN: without it, a
  // movement with no payment form would show 0 in all five columns and its amount would be lost.
  columnas += QStringLiteral(", ") +
              s.sIIF(QStringLiteral("(") + forma + QStringLiteral(" IS NULL OR ") + forma +
                         QStringLiteral(" NOT IN (") + propias.join(QStringLiteral(", ")) + QStringLiteral("))"),
                     monto, QStringLiteral("0")) +
              QStringLiteral(" AS cpoMONTOOTROS");

  // A sale issued in several documents is shown by its first one, so each
  // of its movements stays one row.
  q << QStringLiteral("SELECT ") + columnas +
           QStringLiteral(
               " FROM ((Ventas INNER JOIN MovimientoCaja ON Ventas.idVenta = MovimientoCaja.idVenta) LEFT JOIN "
               "Documentos ON Documentos.idFactura = (SELECT MIN(DV.idFactura) FROM Documentos DV WHERE DV.idVenta "
               "= Ventas.idVenta)) LEFT JOIN EstacionesDeTrabajo ON MovimientoCaja.Estacion = "
               "EstacionesDeTrabajo.idEstacion");
  // The conditions must come after the FROM text and before ORDER BY. Those written here test
  // Ventas and MovimientoCaja; one on Documentos or EstacionesDeTrabajo could drop the rows the
  // LEFT JOINs keep, such as a sale with no document yet.
  q.CondicionAlcance(alcance, QStringLiteral("Ventas"), true, true);
  q.Condicion(periodo.Condicion(QStringLiteral("MovimientoCaja.Fecha")), periodo.Valores());
  // An empty register adds no condition, so the movements of every register are listed.
  if (!periodo.Caja().isEmpty()) q.Condicion(QStringLiteral("MovimientoCaja.idCaja = ?"), {periodo.Caja()});
  // An annulled movement paid nothing.
  q.Condicion(QStringLiteral("MovimientoCaja.Anulado = ") + s.sFalse());
  // Validated sales that are not annulled.
  q.Condicion(QStringLiteral("Ventas.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("Ventas.Anulado = ") + s.sFalse());
  q << QStringLiteral(" ORDER BY Ventas.idVenta, MovimientoCaja.idMovimiento");
}

bool RamaFlujoCajaVentas::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  // The key is tested again here, so a call with another report's key composes nothing.
  if (!Prepara(contexto.Modulo, contexto.ClaveReporte) || !s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const std::optional<PeriodoSeccionResumen> periodo = PeriodoSeccionResumen::Leer(contexto.Parametros);
  if (!periodo) {
    contexto.Motivo = QStringLiteral("sin período");
    return false;
  }
  ConsultaListadoReporte q;
  Consulta(*s, ConsultaListadoReporte::Alcance(contexto), *periodo, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const RegistroRamaReporte1 g_registro({42}, std::make_shared<RamaConstructorReporte1>(
                                                std::make_shared<RamaFlujoCajaVentas>()));
}  // namespace
