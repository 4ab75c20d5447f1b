#include "RamaResumenJornadasCaja.h"

#include <memory>

#include <QDebug>

#include "IIntervalos.h"
#include "RegistroRamaReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

// The codes of the payment forms and of the cash operations the summary
// tells apart.
const QString kEfectivo = QStringLiteral("EFECTIVO");
const QString kDebito = QStringLiteral("TDEBITO");
const QString kCredito = QStringLiteral("TCREDITO");
const QString kApertura = QStringLiteral("APERTURA");
const QString kCierre = QStringLiteral("CIERRE");
const QString kRetiro = QStringLiteral("RETIROCAJA");

}  // namespace

void RamaResumenJornadasCaja::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                       const QDateTime& desde, const QDateTime& hasta, bool separar,
                                       ConsultaListadoReporte& q) {
  const QString monto = QStringLiteral("MC.Monto");
  const QString cero = QStringLiteral("0");
  const QString suma = QStringLiteral("SUM");
  const auto forma = [&s](const QString& codigo) { return QStringLiteral("MC.idFormaDePago = ") + s.Strg(codigo); };
  // The money a column takes: the amount of the movements that meet the
  // condition (or, with enContra, of those that do not).
  const auto columna = [&](const QString& condicion, const QString& alias, bool enContra = false) {
    return QStringLiteral(", ") +
           s.sIIF(condicion, enContra ? cero : monto, enContra ? monto : cero, alias, suma);
  };

  q << QStringLiteral("SELECT JC.idJornada cpoCodigoJornada, JC.FechaCierre cpoFechaCierreJornada ");
  if (separar) q << QStringLiteral(", MC.Entrada");
  q << columna(forma(kEfectivo), QStringLiteral("cpoSumaMontoEfectivo"));
  q << columna(forma(kDebito), QStringLiteral("cpoSumaMontoTDebito"));
  q << columna(forma(kCredito), QStringLiteral("cpoSumaMontoTCredito"));
  q << columna(QStringLiteral("MC.idFormaDePago IN ") + s.ListaString({kCredito, kDebito}),
               QStringLiteral("cpoSumaMontoTDebitoTCredito"));
  // A form that is none of the three, or none at all, is "other": the IN
  // test is not true for it.
  q << columna(QStringLiteral(" MC.idFormaDePago IN ") + s.ListaString({kEfectivo, kDebito, kCredito}),
               QStringLiteral("cpoSumaMontoOtros"), true);
  q << QStringLiteral(", SUM( MC.Monto ) cpoTotalJornada ");
  // Each count is of the documents, not of the movements that paid them.
  q << columna(QStringLiteral("MC.idVenta IS NOT NULL"), QStringLiteral("cpoSumaMontoVentas"));
  q << QStringLiteral(", COUNT(DISTINCT MC.idVenta) cpoNumeroVentas");
  q << columna(QStringLiteral("MC.idCompra IS NOT NULL"), QStringLiteral("cpoSumaMontoCompras"));
  q << QStringLiteral(", COUNT(DISTINCT MC.idCompra) cpoNumeroCompras");
  q << columna(QStringLiteral("MC.idMovimientoCuenta IS NOT NULL"), QStringLiteral("cpoSumaMontoAbonos"));
  q << QStringLiteral(", COUNT(DISTINCT MC.idMovimientoCuenta) cpoNumeroAbonos");
  q << columna(QStringLiteral("MC.idCuenta IS NOT NULL"), QStringLiteral("cpoSumaMontoPagos"));
  q << QStringLiteral(", COUNT(DISTINCT MC.idCuenta) cpoNumeroPagos");

  q << QStringLiteral(" FROM MovimientoCaja MC INNER JOIN JornadaCaja JC ON (MC.idJornada = JC.idJornada AND "
                      "MC.Anulado = ") +
           s.sFalse() + QStringLiteral(") ");
  // The cash days of the company and branch; cash days have no inventory.
  q.CondicionAlcance(alcance, QStringLiteral("JC"), true, false);
  // A day still open has no closing date and so no place in the period.
  q.CondicionPeriodo(QStringLiteral("JC.FechaCierre"), desde, hasta);
  // Opening, closing and withdrawals are not the day's business; a
  // movement without an operation is.
  q.Condicion(QStringLiteral("( MC.idOperacionCaja IS NULL OR ( MC.idOperacionCaja <> ") + s.Strg(kApertura) +
              QStringLiteral(" AND MC.idOperacionCaja <> ") + s.Strg(kCierre) +
              QStringLiteral(" AND MC.idOperacionCaja <> ") + s.Strg(kRetiro) + QStringLiteral(")) "));
  q << QStringLiteral(" GROUP BY JC.idJornada, JC.FechaCierre");
  if (separar) q << QStringLiteral(", MC.Entrada ");
  q << QStringLiteral(" ORDER BY JC.idJornada");
  if (separar) q << QStringLiteral(", MC.Entrada DESC");
}

bool RamaResumenJornadasCaja::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  // Both questions are asked before anything is read, and never while a
  // transaction is open.
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. The period of the closing date.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  if (!intervalos) return false;
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("JC.FechaCierre"), condicionDialogo, descriptor, {}, 0, {},
                                     desde, hasta, false, false))
    return false;
  if (!desde.isValid() || !hasta.isValid()) return false;

  // 2. One line per day, or entries and exits apart; No by default, and in
  // an unattended run.
  const QString pregunta = QStringLiteral("¿Desea separar las entradas y salidas de caja en dos lineas por jornada?");
  bool separar = false;
  if (c.Expreso || reportes.ModoExpreso())
    qWarning().noquote() << "reportes (expreso): se responde No a" << pregunta;
  else
    separar = ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2,
                                       QStringLiteral("Opciones del Reporte")) == vb::Yes;

  ConsultaListadoReporte q;
  Consulta(*s, ConsultaListadoReporte::Alcance(c), desde, hasta, separar, q);
  c.DescripcionFiltro = descriptor;
  q.Entregar(c);
  return true;
}

namespace {
// Key 8 of builder III.
const RegistroRamaReporte3 g_registro({RamaResumenJornadasCaja::kResumen}, std::make_shared<RamaResumenJornadasCaja>());
}  // namespace
