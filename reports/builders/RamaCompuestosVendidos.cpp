#include "RamaCompuestosVendidos.h"

#include <memory>

#include <QDate>
#include <QTime>

#include "CadenasReportes.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "formato/FormatoValores.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/JornadaCajaReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

constexpr int kCadenaRestringir = 36666;  // "¿Cómo desea restringir el reporte?"
constexpr int kCadenaManual = 36667;      // "Seleccion manual de intervalo de fechas."
constexpr int kCadenaJornadas = 36668;    // "Obtener intervalos de las jornadas de caja."

constexpr qint32 kJornadaCaja = 2;

}  // namespace

QString RamaCompuestosVendidos::DescriptorJornada(const QDateTime& apertura, const QDateTime& cierre) {
  const QString mascara = clsZelVuzazir().sDefaultMascaraFecha;
  return QStringLiteral("Jornada Caja desde el ") + FormatoValores::formatear(apertura, mascara) +
         QStringLiteral(" hasta el ") + FormatoValores::formatear(cierre, mascara);
}

bool RamaCompuestosVendidos::PedirIntervaloFechasJornadas(LlamadaReporte1& llamada, Periodo& periodo) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  // An unattended run types its dates: it cannot choose a cash day.
  const bool expreso = c.Expreso || reportes.ModoExpreso();
  const qint32 opcion = expreso ? 1
                                : DialogosInstalados::PromptOpciones(false, 2, 1, CadenasReportes::texto(kCadenaRestringir),
                                                                     CadenasReportes::texto(kCadenaManual),
                                                                     CadenasReportes::texto(kCadenaJornadas));
  if (opcion <= 0) return false;

  if (opcion == kJornadaCaja) {
    // The day's opening and closing (now, for a day still open) and its
    // register; the closing moment itself is in.
    QDateTime desde(QDate::currentDate(), QTime(0, 0));
    QDateTime hasta = desde;
    QString caja;
    if (!JornadaCajaReporte(reportes).SeleccionarJornadaCaja(desde, hasta, caja, ConsultaListadoReporte::Alcance(c)))
      return false;
    periodo.descriptor = DescriptorJornada(desde, hasta);
    periodo.desde = desde;
    periodo.hasta = hasta.addSecs(1);
    periodo.caja = caja.trimmed();
    return true;
  }

  // Dates typed by hand: whole days; the dialog's condition is not used,
  // but the period is asked over the column the query bounds (a period of
  // days over no column is refused by the dialog).
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  if (!intervalos) return false;
  QString condicion, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("V.FechaValidacion"), condicion, descriptor, {}, 0, {}, desde,
                                     hasta, false, false))
    return false;
  if (!desde.isValid() || !hasta.isValid()) return false;
  periodo.descriptor = descriptor;
  periodo.desde = QDateTime(desde.date(), QTime(0, 0));
  periodo.hasta = QDateTime(hasta.date().addDays(1), QTime(0, 0));
  periodo.caja.clear();
  return true;
}

void RamaCompuestosVendidos::Consulta(const QString& inventario, const Periodo& periodo,
                                      const FragmentoConsultaReporte& caja, ConsultaListadoReporte& q) {
  q << QStringLiteral(
      "SELECT MIC.idItem cpoIdItem, MICI.Descripcion cpoDescripcionItem, MIC.idUnidad cpoUnidadItem, MIC.Cant "
      "cpoUnidadesCombo, IUM.NombreCompletoPrincipal cpoUnidadAbreviatura, MI.idItem cpoidCompuesto, MII.Descripcion "
      "cpoDescripcionCompuesto, Sum(MI.Cant) cpoSumaCantidadCompuesto, SUM(MIC.Cant * MI.Cant) cpoSumaCantidadItem");
  q << QStringLiteral(" FROM MovimientoInventario_CompuestoDetalle_A MIC");
  q << QStringLiteral(
      " INNER JOIN MovimientoInventario_A MI ON (MIC.idMovimientoInventario = MI.idMovimientoInventario AND MI.idVenta "
      "IS NOT NULL AND MI.Valido=1 AND MI.Anulado<>1 ) ");
  q << QStringLiteral(" INNER JOIN ItemsUnidades IUM ON (IUM.idItem = MIC.idItem AND IUM.idUnidad = MIC.idUnidad)");
  q << QStringLiteral(" INNER JOIN Items MICI ON (IUM.idItem = MICI.idItem)");
  // The sale: validated in the period, realised, not annulled, of the
  // report's inventory and, for a cash day, paid at its register.
  q.Agregar(QStringLiteral(" INNER JOIN Ventas V ON (MI.idVenta = V.idVenta AND V.FechaValidacion >= ? AND "
                           "V.FechaValidacion < ? AND V.VentaRealizada=1 AND V.Anulado<>1"),
            {periodo.desde, periodo.hasta});
  if (!inventario.trimmed().isEmpty()) q.Agregar(QStringLiteral(" AND V.Inv = ?"), {inventario});
  if (!caja.Vacio()) q.Agregar(caja.SQL, caja.Valores);
  q << QStringLiteral(" ) ");
  q << QStringLiteral(" INNER JOIN Items MII ON (MI.idItem = MII.idItem)");
  q << QStringLiteral(
      " GROUP BY MIC.idItem, MICI.Descripcion, MIC.idUnidad, MIC.Cant, IUM.NombreCompletoPrincipal, MI.idItem, "
      "MII.Descripcion");
  // The design groups by component; within it every line has its place.
  q << QStringLiteral(" ORDER BY MIC.idItem, MIC.idUnidad, MIC.Cant, MI.idItem");
}

bool RamaCompuestosVendidos::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  Periodo periodo;
  if (!PedirIntervaloFechasJornadas(llamada, periodo)) return false;

  const FragmentoConsultaReporte caja =
      AyudasConsultasReporte(reportes).CondicionCajaVentas(periodo.caja, QStringLiteral("V.idVenta"));
  ConsultaListadoReporte q;
  Consulta(ConsultaListadoReporte::Alcance(c).CompaniaInventario, periodo, caja, q);
  c.DescripcionFiltro = periodo.descriptor;
  q.Entregar(c);
  return true;
}

namespace {
// Key 7 of builder III.
const RegistroRamaReporte3 g_registro({RamaCompuestosVendidos::kCompuestos}, std::make_shared<RamaCompuestosVendidos>());
}  // namespace
