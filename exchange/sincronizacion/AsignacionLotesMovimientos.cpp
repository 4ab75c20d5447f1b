/*
 * Gives dated rows an upload lot, day after day, over the tables listed in Tablas.
 * AsignarLotesMovimientos checks the user, lets Elegir turn the answers into a lot and a range of
 * days, and hands both to Recorrer, on a connection of its own when one can be described and on
 * the caller's otherwise. Recorrer calls recorrerDia for each day, which runs the statements of
 * ComponerActualizacionLote in one transaction. The number prompt is shared by the whole process:
 * EstablecerPedirNumero stores it and the body set by Registrar copies it at each run.
 */
#include "sincronizacion/AsignacionLotesMovimientos.h"

#include <QDateTime>

#include "RegistroServicios.h"
#include "aplicacion/AplicacionActual.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosSeguridad.h"
#include "TrabajoConexionPropia.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/LoteTransporte.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProgresoEntreHilos.h"

namespace {
std::function<bool(qint32&)>& pedirNumero() {
  static std::function<bool(qint32&)> p;
  return p;
}
// Midnight at the start of the day. The statements take rows from this literal up to, but not
// including, the one of the next day, so a row of 23:59:59 still belongs to its day.
QString literalDia(const clsSQLSyntaxEngine& sx, const QDate& d) { return sx.Fecha(QDateTime(d, QTime(0, 0))); }
// Times a day starts again because the lot it read was closed by another
// station before it could hold it; each round finds a newer lot.
constexpr int kRondasDia = 20;
}  // namespace

// The same list drives the stamping and the search for a lot's earliest day, so a table added here
// takes part in both. It needs the columns idLoteTransporte and idCompania, and idSedeCompania too
// unless its third member is false; PagosCuenta has a statement of its own instead.
const std::vector<AsignacionLotesMovimientos::TablaLote>& AsignacionLotesMovimientos::Tablas() {
  static const std::vector<TablaLote> t = {
      {QStringLiteral("IngresoMercancia"), QStringLiteral("FechaValidacion")},
      {QStringLiteral("EgresoMercancia"), QStringLiteral("FechaValidacion")},
      {QStringLiteral("TrasladoMercancia"), QStringLiteral("FechaValidacion")},
      {QStringLiteral("AjusteInventario"), QStringLiteral("Fecha")},
      {QStringLiteral("Ventas"), QStringLiteral("FechaValidacion")},
      {QStringLiteral("Compras"), QStringLiteral("FechaCreacion")},
      {QStringLiteral("MovimientoCuenta"), QStringLiteral("Fecha")},
      {QStringLiteral("PagosCuenta"), QStringLiteral("Fecha")},
      {QStringLiteral("MovimientoCaja"), QStringLiteral("Fecha")},
      {QStringLiteral("MovimientoBancos"), QStringLiteral("Fecha")},
      {QStringLiteral("JornadaCaja"), QStringLiteral("FechaCierre")},
      // The events carry the company alone.
      {QStringLiteral("Eventos"), QStringLiteral("Fecha"), false},
  };
  return t;
}

QString AsignacionLotesMovimientos::compania() const {
  return Compania.isEmpty() ? Servicio<ServiciosSeguridad>()->CodigoCompania() : Compania;
}

QString AsignacionLotesMovimientos::sede() const {
  return Sede.isEmpty() ? Servicio<ServiciosSeguridad>()->SedeCompania() : Sede;
}

// A cancelled or refused choice returns false without a log line; a wrong user and a walk that
// could not run are logged first.
bool AsignacionLotesMovimientos::AsignarLotesMovimientos() {
  if (UsuarioActual::nombre().trimmed().compare(Seguridad::kUsuarioDEF, Qt::CaseInsensitive) != 0) {
    progreso_.AgregarLog(QStringLiteral("Sólo el usuario DEF puede asignar lotes a los movimientos"));
    return progreso_.LogOK(false);
  }
  Eleccion e;
  if (!Elegir(e)) return false;
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  // Without a connection string for a second connection the walk runs right here, on the caller's
  // thread and connection.
  if (cadena.isEmpty()) return Recorrer(db_, e);
  bool ok = false;
  // Resolved before the worker starts, so that its object receives the company and branch as plain
  // values.
  const QString codigoCompania = compania(), codigoSede = sede();
  // Carries the worker's progress calls over to the caller's object. It is captured by reference,
  // like ok and e, so all of them must outlive the body.
  ProgresoEntreHilos relevo(progreso_);
  IProgresoProceso* propio = &relevo;
  QString motivo;
  const bool corrio = TrabajoConexionPropia::Ejecutar(
      cadena, QStringLiteral("lotes_movimientos"),
      [&](clsDB& db) {
        AsignacionLotesMovimientos otra(db, *propio);
        otra.Compania = codigoCompania;
        otra.Sede = codigoSede;
        otra.AlEstampar = AlEstampar;
        // An exception has already rolled its day back; it ends the walk as
        // a failure, not the program.
        try {
          ok = otra.Recorrer(db, e);
        } catch (...) {
          ok = false;
        }
      },
      true, &motivo);
  // Here the reason comes from the attempt to run; when the body did run, ok holds the result of
  // the walk.
  if (!corrio) {
    progreso_.AgregarLog(motivo);
    return progreso_.LogOK(false);
  }
  return ok;
}

// Any answer other than 1 or 2 counts as a cancel. The second mode accepts a lot only if it is
// closed, not processed and of this company and branch.
bool AsignacionLotesMovimientos::Elegir(Eleccion& e) {
  const QDate hoy = Hoy ? Hoy() : Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  const qint32 opcion = progreso_.ElegirOpcion(
      QStringLiteral("Seleccionar movimientos"),
      {QStringLiteral("Todos los Movimientos sin Lote"), QStringLiteral("Movimientos de un lote es" "pecífico")}, 1, 0);
  if (opcion == 1) {
    // With 14 August as today, this walks from 1 January to 14 August of the same year, and lot 0
    // selects the rows that have none.
    e = {0, QDate(hoy.year(), 1, 1), hoy};
    return true;
  }
  if (opcion != 2) return false;
  qint32 numero = 0;
  // A prompt that was not set counts as cancelled. Numbers below 1 are refused because 0 already
  // means the rows without a lot.
  if (!PedirNumeroEntero || !PedirNumeroEntero(numero) || numero < 1) return false;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  bool exito = false;
  const bool hay = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idLoteTransporte FROM LoteTransporteSubida WHERE idLoteTransporte = ") +
          QString::number(numero) + QStringLiteral(" AND Cerrado = ") + sx.sTrue() + QStringLiteral(" AND Procesado = ") +
          sx.sFalse() + QStringLiteral(" AND idCompania = ") + sx.Strg(compania()) +
          QStringLiteral(" AND idSedeCompania = ") + sx.Strg(sede()),
      &exito);
  // Tells a failed query from an empty answer: the message below is shown only for a lot that was
  // not found.
  if (!exito) return false;
  if (!hay) {
    progreso_.Preguntar(QStringLiteral("No se encontró información en el correspondiente lote"), vb::Exclamation,
                        Seguridad::NombreProducto());
    return false;
  }
  // The first day begins as today because the search can only move it back; a lot without earlier
  // rows leaves a walk of today alone.
  e = {numero, hoy, hoy};
  return BuscarFechaMinimaLote(numero, e.desde);
}

// MIN over no rows gives one row with a null, which leaves FechaMin as it was. A return of false
// means the query failed, not that the table had nothing.
bool AsignacionLotesMovimientos::BuscarFechaMinimaTabla(qint32 idLote, const TablaLote& Tabla, QDate& FechaMin) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT MIN(") + Tabla.campoFecha + QStringLiteral(") FechaMin FROM ") +
                           Tabla.tabla + QStringLiteral(" WHERE idLoteTransporte = ") + QString::number(idLote)))
    return false;
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("FechaMin"))) {
    const QDate d = rs.Valor(QStringLiteral("FechaMin")).toDateTime().date();
    if (d.isValid() && d < FechaMin) FechaMin = d;
  }
  return true;
}

// FechaMin is both input and running minimum: starting at the 14th, tables whose earliest days are
// the 9th, none and the 3rd leave the 3rd.
bool AsignacionLotesMovimientos::BuscarFechaMinimaLote(qint32 idLote, QDate& FechaMin) {
  for (const TablaLote& t : Tablas())
    if (!BuscarFechaMinimaTabla(idLote, t, FechaMin)) return false;
  return true;
}

// idLote selects the rows and loteAbierto is written to them: 0 gives IS NULL, 57 gives = 57.
// Stamped rows stop matching the condition, so a repeated walk takes only what is left.
QString AsignacionLotesMovimientos::ComponerActualizacionLote(qint32 idLote, const TablaLote& Tabla, const QDate& Dia,
                                                              qint32 loteAbierto) const {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  const QString dia = literalDia(sx, Dia), siguiente = literalDia(sx, Dia.addDays(1));
  const QString lote = idLote > 0 ? QStringLiteral(" = ") + QString::number(idLote) : QStringLiteral(" IS NULL ");
  // EXISTS matches a payment once, however many of its details belong to this company and branch;
  // the day is that of the payment itself.
  if (Tabla.tabla == QStringLiteral("PagosCuenta"))
    // A payment carries the company and branch of its account movements.
    return QStringLiteral("UPDATE PagosCuenta SET idLoteTransporte = ") + QString::number(loteAbierto) +
           QStringLiteral(" WHERE idLoteTransporte") + lote + QStringLiteral(" AND Fecha >= ") + dia +
           QStringLiteral(" AND Fecha < ") + siguiente +
           QStringLiteral(" AND EXISTS (SELECT idPagosCuenta_Detalle FROM PagosCuenta_Detalle PCD INNER JOIN "
                          "MovimientoCuenta M ON PCD.idMovimientoCuenta = M.idMovimientoCuenta WHERE M.idCompania = ") +
           sx.Strg(compania()) + QStringLiteral(" AND M.idSedeCompania = ") + sx.Strg(sede()) +
           QStringLiteral(" AND PCD.idPagoCuenta = PagosCuenta.idPagoCuenta  )");
  QString s = QStringLiteral("UPDATE ") + Tabla.tabla + QStringLiteral(" SET idLoteTransporte = ") +
              QString::number(loteAbierto) + QStringLiteral(" WHERE idCompania = ") + sx.Strg(compania());
  if (Tabla.conSede) s += QStringLiteral(" AND idSedeCompania=") + sx.Strg(sede());
  return s + QStringLiteral(" AND idLoteTransporte ") + lote + QStringLiteral(" AND ") + Tabla.campoFecha +
         QStringLiteral(" >= ") + dia + QStringLiteral(" AND ") + Tabla.campoFecha + QStringLiteral(" < ") + siguiente;
}

// The statements are composed by a second object bound to db, so they follow the syntax of the
// connection that runs them and not that of db_. The prompt and the date source are not copied,
// since the walk needs neither.
bool AsignacionLotesMovimientos::Recorrer(clsDB& db, const Eleccion& e) {
  AsignacionLotesMovimientos enConexion(db, progreso_);
  enConexion.Compania = compania();
  enConexion.Sede = sede();
  enConexion.AlEstampar = AlEstampar;
  // The day as the program's default short date shows it.
  const QString mascara = AplicacionActual::mascaraFechaCorta();
  for (QDate dia = e.desde; dia.isValid() && dia <= e.hasta; dia = dia.addDays(1)) {
    progreso_.AgregarLog(QStringLiteral("Procesar fecha ") + FormatoValores::formatear(dia, mascara));
    qint32 cuenta = 0;
    if (!enConexion.recorrerDia(db, e, dia, cuenta)) return false;
    if (cuenta > 0) progreso_.AgregarLog(QStringLiteral(" (%1)").arg(cuenta), false);
    progreso_.LogOK(true);
  }
  return true;
}

// Returns true once the day is committed, even with no rows. On failure cuenta is 0, as nothing of
// the day was kept.
bool AsignacionLotesMovimientos::recorrerDia(clsDB& db, const Eleccion& e, const QDate& dia, qint32& cuenta) {
  // The day's rows, the close of the lot they took and the opening of the
  // next one are one transaction, with the lot's row held for writing from
  // its start: another station (or a posting) waits for the commit and then
  // finds the next lot, so no lot ever holds two days, and a killed station
  // leaves its day whole or untouched.
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QString c = compania(), s = sede();
  for (int ronda = 0; ronda < kRondasDia; ++ronda) {
    // Only a pair without any open lot opens one, before the day and in a
    // transaction of its own.
    const qint32 visto = LoteTransporte::LeerLoteAbierto(db, sx, c, s, false);
    // Negative is a failed read, zero means no open lot, and a positive value is the open lot.
    if (visto < 0) return false;
    if (visto == 0 && LoteTransporte::ObtenerLoteAbierto(db, sx, c, s) < 1) return false;
    bool otraVez = false;
    const auto cuerpo = [&]() {
      // Both are reset inside the body, so that a repeated run does not add to the count of one
      // that was rolled back.
      cuenta = 0;
      otraVez = false;
      const qint32 lote = LoteTransporte::TomarLoteAbierto(db, sx, c, s);
      // Closed by another station since it was read: the day starts again
      // on the next lot.
      otraVez = lote == 0;
      // Zero and negative both roll back, but only zero sets otraVez and leads to another round.
      if (lote < 1) return false;
      for (const TablaLote& t : Tablas()) {
        if (AlEstampar && !AlEstampar(dia, t.tabla)) return false;
        qint32 n = 0;
        if (!db.EjecutarSQL(ComponerActualizacionLote(e.lote, t, dia, lote), &n)) return false;
        if (n > 0) cuenta += n;
      }
      // A day without rows leaves the lot open for the next one. With rows on the 3rd and 5th and
      // lot 40 open, the 3rd takes and closes 40, the 4th leaves its successor open, and the 5th
      // takes that one.
      return cuenta == 0 || LoteTransporte::CerrarLoteTomado(db, sx, lote, c, s);
    };
    if (db.EjecutarTransaccion(cuerpo) == clsDB::FinTransaccion::Confirmada) return true;
    cuenta = 0;
    // Other failures would not be cured by a newer lot, so they end the day at once.
    if (!otraVez) return false;
  }
  return false;
}

void AsignacionLotesMovimientos::EstablecerPedirNumero(std::function<bool(qint32&)> pedir) {
  pedirNumero() = std::move(pedir);
}

// Each run builds a new object on the context's local database. Compania and Sede stay empty
// there, so the session's values apply.
void AsignacionLotesMovimientos::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::MontarHistoricoVCloud,
                                   [](ContextoProceso& c, const ArgumentosProceso&) {
                                     AsignacionLotesMovimientos a(c.Local, c.Progreso);
                                     a.PedirNumeroEntero = pedirNumero();
                                     return a.AsignarLotesMovimientos();
                                   });
}
