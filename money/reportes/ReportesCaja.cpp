/*
 * Prepares the register's reports and passes them to the report service or to ReporteJornada.
 * Movimientos turns the chosen scope into a Consulta, which ReporteMovimientos completes with two
 * descriptions and sends through reporte, the exit shared with the sales reports. ConsultaJornadas
 * supplies the SQL from which the user picks a shift, and ReimprimirJornada prints the picked one
 * through ImprimirJornada. When a report has nowhere to go, dialogos_ tells the user if one was
 * given.
 */
#include "reportes/ReportesCaja.h"

#include <QVariant>

#include "IServicioReportes.h"
#include "caja/CajaVentas.h"
#include "caja/IDialogosCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "reportes/ReporteJornada.h"
#include "seguridad/Seguridad.h"

namespace {

constexpr int kApertura = 35301;
constexpr int kCierre = 35302;
constexpr int kMovimientos = 35303;
constexpr int kCaja = 35304;
constexpr int kSaldoInicial = 35305;
constexpr int kJornada = 63300;
constexpr int kIncluirGastos = 63301;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

ReportesCaja::ReportesCaja(clsDB& db, SesionCaja sesion, IServicioReportes* servicio, IDialogosCaja* dialogos)
    : db_(db), sesion_(std::move(sesion)), servicio_(servicio), dialogos_(dialogos) {}

QString ReportesCaja::TextoSinReportes(const QString& titulo) {
  // The title is the program's own text, never typed by anybody.
  return cadena(kSinReportes).replace(QStringLiteral("%1"), titulo);
}

// The scopes have an order of precedence: a valid interval, then a closed shift, then the
// movements since the last closing. Each sets its own parameters beside the company and branch.
// nullopt comes only from a failed look-up of the last closing.
std::optional<ReportesCaja::Consulta> ReportesCaja::Movimientos(const QString& idCaja, const QString& nombreCaja,
                                                                qint32 idJornada, const QDateTime& desde,
                                                                const QDateTime& hasta, const QString& descriptorFecha) {
  Consulta c;
  c.Descripcion1 = nombreCaja;
  ParametrosReporte& p = c.Parametros;
  p.Codigo(QStringLiteral("idCompania"), sesion_.idCompania);
  p.Codigo(QStringLiteral("idSedeCompania"), sesion_.idSedeCompania);
  if (desde.isValid() && hasta.isValid()) {
    p.Codigo(QStringLiteral("idCaja"), idCaja);
    p.Fecha(QStringLiteral("Desde"), QDateTime(desde.date(), QTime(0, 0)));
    // Both limits move to midnight, the upper one to the day after, so the last day fits whole: 3
    // March 10:30 to 5 March becomes 3 March 00:00 to 6 March 00:00.
    p.Fecha(QStringLiteral("Hasta"), QDateTime(hasta.date().addDays(1), QTime(0, 0)));
    c.Descripcion2 = descriptorFecha;
  } else if (idJornada > 0) {
    p.Entero(QStringLiteral("idJornada"), idJornada);
    c.Descripcion2 = cadena(kJornada) + QStringLiteral(" ") + QString::number(idJornada);
  } else {
    qint32 idCierre = -1, limite = 1;
    QString caja = idCaja;
    QDateTime fecha;
    Monto monto;
    if (!CajaVentas(db_, sesion_)
             .UltimoMovimientoOperacionCaja(idCierre, caja, fecha, limite, CajaVentas::OperacionCierre(), false, monto))
      return std::nullopt;
    p.Codigo(QStringLiteral("idCaja"), idCaja);
    // The movements after the last closing, not yet in a shift.
    p.Entero(QStringLiteral("DespuesDeMovimiento"), idCierre);
  }
  return c;
}

// A service given to the constructor replaces the installed one; instalado keeps the latter alive
// while the reference is in use. False covers both an unavailable service and a report it did not
// accept.
bool ReportesCaja::reporte(qint16 numero, const QString& titulo, const ParametrosReporte& parametros) {
  const std::shared_ptr<IServicioReportes> instalado = servicio_ ? nullptr : Servicio<IServicioReportes>();
  IServicioReportes& reportes = servicio_ ? *servicio_ : *instalado;
  if (!reportes.Disponible()) {
    // Asked for, it says why nothing comes out.
    if (dialogos_) dialogos_->Informar(TextoSinReportes(titulo), Seguridad::NombreProducto());
    return false;
  }
  IServicioReportes::Solicitud s;
  s.Numero = numero;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  s.Parametros = parametros;
  return reportes.Reporte(s);
}

bool ReportesCaja::ReporteMovimientos(const QString& titulo, const Consulta& c) {
  // Works on a copy, so the caller's Consulta stays unchanged.
  ParametrosReporte p = c.Parametros;
  p.TextoMostrado(QStringLiteral("Descripcion1"), c.Descripcion1);
  p.TextoMostrado(QStringLiteral("Descripcion2"), c.Descripcion2);
  return reporte(kReporteMovimientos, titulo, p);
}

bool ReportesCaja::ReporteVentas(int indice) {
  // An index outside 0 to 2 sends nothing and returns false.
  switch (indice) {
    case 0: return reporte(kReporteResumenVentas, QStringLiteral("Resumen de Ventas"));
    case 1: return reporte(kReporteArticuloCliente, QStringLiteral("Facturación artículo cliente"));
    case 2: return reporte(kReporteArticulosVendidos, QStringLiteral("Articulos vendidos"));
    default: return false;
  }
}

// One row is enough to answer, so the query is limited to it. nullopt means the query failed,
// which a caller must not read as an empty list.
std::optional<bool> ReportesCaja::TieneJornadasCerradas(const QString& idCaja) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        db_.Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT idJornada FROM JornadaCaja WHERE idCaja = ? AND idCompania = ? "
                                              "AND idSedeCompania = ?")),
                        {idCaja, sesion_.idCompania, sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  return !rs.Eof();
}

// The search window is handed SQL text without separate values, so the codes are written in as
// literals through Strg. idJornada stays first because the chosen key is read from the first
// column; the highest shift number heads the list.
QString ReportesCaja::ConsultaJornadas(const QString& idCaja) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT idJornada, ") +
         s.FormatoNumero_Ceros(QStringLiteral("idJornada"), QStringLiteral("Codigo")) +
         QStringLiteral(", FechaApertura AS ") + s.nC(cadena(kApertura)) + QStringLiteral(", ") +
         s.FormatoFecha(QStringLiteral("FechaCierre"), s.nC(cadena(kCierre))) +
         QStringLiteral(", NumeroMovimientos AS ") + s.nC(cadena(kMovimientos)) +
         QStringLiteral(", SaldoAnterior AS ") + s.nC(cadena(kSaldoInicial)) + QStringLiteral(", idCaja AS ") +
         s.nC(cadena(kCaja)) + QStringLiteral(" FROM JornadaCaja WHERE idCaja = ") + s.Strg(idCaja, false) +
         QStringLiteral(" AND idCompania = ") + s.Strg(sesion_.idCompania, false) +
         QStringLiteral(" AND idSedeCompania = ") + s.Strg(sesion_.idSedeCompania, false) +
         QStringLiteral(" ORDER BY idJornada DESC");
}

bool ReportesCaja::ReimprimirJornada(const QString& idCaja, qint32 idJornada, IDialogosCaja& dialogos, int anchoTexto,
                                     IImpresoraNoFiscalCaja* fiscal, IVistaTextoCaja* vista) {
  ReporteJornada::Opciones o;
  o.idJornada = idJornada;
  o.Reimpresion = true;
  // Without the variable that permits it, no question is asked and IncluirGastos stays true. The
  // question goes to the dialogos passed in, while the notice in ImprimirJornada uses dialogos_,
  // which may be null.
  if (ReporteJornada::SinGastosPermitido(db_))
    o.IncluirGastos = dialogos.Confirmar(cadena(kIncluirGastos), Seguridad::NombreProducto(), false);
  return ImprimirJornada(idCaja, o, anchoTexto, fiscal, vista);
}

bool ReportesCaja::ImprimirJornada(const QString& idCaja, const ReporteJornada::Opciones& o, int anchoTexto,
                                   IImpresoraNoFiscalCaja* fiscal, IVistaTextoCaja* vista) {
  const ReporteJornada::Destino d = ReporteJornada(db_, sesion_).Emitir(idCaja, o, anchoTexto, fiscal, servicio_, vista);
  // Only a missing destination is announced here; a failed report returns false as well, but
  // without a message from this method.
  if (d == ReporteJornada::Destino::SinDestino && dialogos_)
    dialogos_->Informar(TextoSinReportes(ReporteJornada::Titulo(o)), Seguridad::NombreProducto());
  return d != ReporteJornada::Destino::SinDestino && d != ReporteJornada::Destino::Fallido;
}
