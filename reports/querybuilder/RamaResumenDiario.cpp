#include "RamaResumenDiario.h"

#include <QDate>
#include <QDebug>
#include <QTime>

#include "CadenasReportes.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "JornadaCajaReporte.h"
#include "LlamadaReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/CondicionPeriodo.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/SeccionesResumenDiario.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The numbered texts the branch shows.
constexpr int kCadenaFlujoCaja = 36663;      // "¿Mostrar detalle del flujo de caja?"
constexpr int kCadenaRestringir = 36666;     // "¿Cómo desea restringir el reporte?"
constexpr int kCadenaManual = 36667;         // "Seleccion manual de intervalo de fechas."
constexpr int kCadenaJornadas = 36668;       // "Obtener intervalos de las jornadas de caja."
constexpr int kCadenaErrorJornadas = 36673;  // "Error al intentar obtener datos de las Jornadas de Caja"

// The answers of the kind-of-period question.
constexpr qint32 kCancelado = 0;
constexpr qint32 kPeriodoManual = 1;
constexpr qint32 kJornadaCaja = 2;

// The cash flow section, whose slot has no box in the sections dialog.
constexpr int kRanuraFlujoCaja = 8;

// The register every installation has; choosing one is only offered when
// there are others.
const QString kCajaPorOmision = QStringLiteral("DEF");

}  // namespace

QList<int> RamaResumenDiario::Secciones() { return {4, 30, 8, 60, 6, 7, 69, 42, 57, 101, kSeccionEventos}; }

QList<SubreporteReporte1> RamaResumenDiario::Subreportes(const Periodo& periodo) {
  QList<SubreporteReporte1> r;
  const QList<int> claves = Secciones();
  // A single day counts 0; the event log counts events per code from its
  // eighth day on.
  const qint64 dias = CondicionPeriodo::CantidadDias(periodo.desde, periodo.hasta);
  for (int i = 0; i < claves.size(); ++i) {
    SubreporteReporte1 s;
    s.Ranura = i + 1;
    s.Numero = claves[i];
    s.Captions = true;
    s.Parametros.Fecha(QStringLiteral("Desde"), periodo.desde);
    s.Parametros.Fecha(QStringLiteral("Hasta"), periodo.hasta);
    s.Parametros.Indicador(QStringLiteral("PeriodoExacto"), periodo.exacto);
    // Every section takes the register; those that know no register
    // (payments on account, bank movements, event log) ignore it.
    s.Parametros.Codigo(QStringLiteral("idCaja"), periodo.caja);
    if (claves[i] == kSeccionEventos) s.Parametros.Entero(QStringLiteral("CantidadDias"), dias);
    r << s;
  }
  return r;
}

QString RamaResumenDiario::Descripcion(const Periodo& periodo) {
  QString d = periodo.descriptor;
  if (!periodo.caja.isEmpty()) d += QStringLiteral("\r\nCaja: ") + periodo.caja;
  return d;
}

bool RamaResumenDiario::HayOtrasCajas(clsZelReportes& reportes) {
  clsDB* db = reportes.DB();
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!db || !s) return false;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, s->LimitarRegistrosSQL(1, QStringLiteral("SELECT idCaja FROM Cajas WHERE idCaja <> ?")),
                        {kCajaPorOmision}, {.soloAvance = true, .avisarError = false})) {
    qWarning().noquote() << "reportes: no se pudieron leer las cajas del resumen diario:" << db->UltimoError().text();
    return false;
  }
  return !rs.Eof();
}

bool RamaResumenDiario::Preguntar(clsZelReportes& reportes, const QString& texto) {
  if (reportes.ModoExpreso()) {
    qWarning().noquote() << "reportes (expreso): se responde No a" << texto;
    return false;
  }
  if (const clsDB* db = reportes.DB(); db && db->NivelTransaccion() > 0) {
    qWarning().noquote() << "reportes: no se pregunta con una transacción abierta:" << texto;
    return false;
  }
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, reportes.NombreProducto()) == vb::Yes;
}

bool RamaResumenDiario::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  IAplicacion* app = reportes.Aplicacion();
  if (!app || !reportes.DB() || !reportes.Sintaxis()) {
    c.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // The interval dialog; without one there is no period to ask.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  if (!intervalos) {
    c.SQL.clear();
    return false;
  }

  // A section this installation cannot prepare would fail the report after
  // every question: it is told before the first one.
  if (!llamada.SubreportesDisponibles(Secciones())) return false;

  const SeccionesResumenDiario::Estados secciones = SeccionesResumenDiario::Elegir(reportes, c.ClaveReporte);

  // Typed by hand or a cash day; a cancelled question cancels the report.
  const qint32 tipo = reportes.ModoExpreso()
                          ? kPeriodoManual
                          : DialogosInstalados::PromptOpciones(false, 2, 1, CadenasReportes::texto(kCadenaRestringir),
                                                               CadenasReportes::texto(kCadenaManual),
                                                               CadenasReportes::texto(kCadenaJornadas));
  if (tipo == kCancelado) return false;

  Periodo periodo;
  bool elegido = false;
  if (tipo == kJornadaCaja) {
    // The cash day's choice starts from today and gives back its opening,
    // closing and register.
    QDateTime desde(QDate::currentDate(), QTime(0, 0));
    QDateTime hasta = desde;
    QString caja;
    if (JornadaCajaReporte(reportes).SeleccionarJornadaCaja(desde, hasta, caja,
                                                            ConsultaListadoReporte::Alcance(c))) {
      periodo.desde = desde;
      periodo.hasta = hasta;
      periodo.exacto = true;
      periodo.caja = caja.trimmed();
      periodo.descriptor = CondicionPeriodo::DescriptorPeriodo(desde, hasta, true);
      elegido = true;
    } else {
      ServicioMensajes::MsgBox(CadenasReportes::texto(kCadenaErrorJornadas), vb::Exclamation,
                               reportes.NombreProducto());
    }
  }
  if (!elegido) {
    // The dialog's condition is not used: the sections bind the dates.
    QString condicion;
    QDateTime desde, hasta;
    if (!intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaCreacion"), condicion, periodo.descriptor, {}, 0,
                                       {}, desde, hasta, false, false))
      return false;
    if (!desde.isValid() || !hasta.isValid()) return false;
    periodo.desde = desde;
    periodo.hasta = hasta;
    // One register for a period typed by hand, when there is a choice;
    // closing the window keeps every register. A cash day that was not
    // obtained asks no register either.
    if (tipo != kJornadaCaja && !reportes.ModoExpreso() && HayOtrasCajas(reportes)) {
      QString codigo;
      if (app->Ficha_FormPedirElemento(codigo, QStringLiteral("idCaja"), QStringLiteral("SELECT idCaja FROM Cajas"),
                                       QStringLiteral("Caja"), false, QString(), false, false))
        periodo.caja = codigo.trimmed();
    }
  }

  // The eleven sections; on any failure the frame has emptied every slot.
  QList<SubreporteReporte1> subreportes = Subreportes(periodo);
  if (!llamada.PrepararSubreportes(subreportes)) return false;

  c.DescripcionFiltro = Descripcion(periodo);
  for (int i = 0; i < SeccionesResumenDiario::kSecciones; ++i)
    ConsultaListadoReporte::Visible(c.Diseno, SeccionesResumenDiario::Subreporte(i), secciones[static_cast<size_t>(i)]);
  // Asked once every section is prepared, with no transaction open.
  const bool flujo = Preguntar(reportes, CadenasReportes::texto(kCadenaFlujoCaja));
  ConsultaListadoReporte::Visible(c.Diseno, QStringLiteral("SR") + QString::number(kRanuraFlujoCaja), flujo);

  // The summary's design has no data of its own: it is marked bound, and
  // the run keeps the last section's query (it refuses an empty one).
  c.SQL = subreportes.last().SQL;
  c.Valores = subreportes.last().Valores;
  c.DatosEnlazados = true;
  return true;
}

namespace {
// Builder I picks it by its test's key.
const RegistroRamaReporte1 g_registro({5}, std::make_shared<RamaResumenDiario>());
}  // namespace
