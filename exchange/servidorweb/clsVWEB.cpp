/*
 * Answers which web-shop roles this installation has and builds the exchange notices for the
 * current company and branch. Every flag getter goes through CargarIndicadores, which fills the
 * mutable cache on the first question and then lets CargarIndicadorSede compare the session's
 * branch with the one it last read. The notices ask EsServidorVWeb first and run their queries
 * only on the server. A notice whose query fails is empty and asks for no error message, so it
 * can't hold up the page that shows it.
 */
#include "servidorweb/clsVWEB.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {
// Without a running application or its functions object, a newly built clsZelVuzazir supplies its
// default mask.
QString mascaraFecha() {
  if (Aplicacion* a = AplicacionActual::get())
    if (clsZelVuzazir* z = a->Zel()) return z->sDefaultMascaraFecha;
  return clsZelVuzazir().sDefaultMascaraFecha;
}
}  // namespace

clsVWEB::clsVWEB(clsDB& db) : db_(db) {}

// The cast also gives null when the application holds another implementation of the interface, so
// callers have to test the result.
clsVWEB* clsVWEB::Actual() {
  Aplicacion* a = AplicacionActual::get();
  return a ? dynamic_cast<clsVWEB*>(a->clsVWEB()) : nullptr;
}

QString clsVWEB::TextoTransmisionEnCurso() {
  return QStringLiteral("Actualmente hay una transmisión de datos en curso desde la tienda o punto VelmoraCloud.");
}

QString clsVWEB::TextoAvisoLoteAntiguo() {
  return QStringLiteral(
      "Es necesario haber recibido la data actualizada de la tienda antes de realizar cierres o consultas "
      "importantes.");
}

// A failed query counts as a missing variable, and no error is shown for it.
bool clsVWEB::ExisteVariable(const QString& id) const {
  // Only the row's existence counts, whatever it holds.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVariable FROM Valores WHERE idVariable = ?"), {id},
                        {.avisarError = false}))
    return false;
  return !rs.Eof();
}

// VWEBS01 is only looked up when VWEB exists, while VWEBS02 is looked up regardless. These answers
// hold for the life of the object: a variable added to Valores later is not seen until a new
// instance is created.
void clsVWEB::CargarIndicadores() const {
  if (!cargado_) {
    esServidorVWeb_ = ExisteVariable(QStringLiteral("VWEB"));
    srvDistribucionEntradaArticulos_ = esServidorVWeb_ && ExisteVariable(QStringLiteral("VWEBS01"));
    srvProcesarPedidosTiendaVirtual_ = ExisteVariable(QStringLiteral("VWEBS02"));
    cargado_ = true;
  }
  CargarIndicadorSede();
}

// The session's branch is fetched at every call, but the query runs only when the company or
// branch differs from the one remembered.
void clsVWEB::CargarIndicadorSede() const {
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  if (sedeCargada_ && d.idCompania == companiaLeida_ && d.idCompaniaSede == sedeLeida_) return;
  // Read once for each company and branch, also when the query fails.
  sedeCargada_ = true;
  companiaLeida_ = d.idCompania;
  sedeLeida_ = d.idCompaniaSede;
  // Cleared before the query, so that the early returns below leave false and not the previous
  // branch's value.
  cliDistribucionEntradaArticulos_ = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT PtoVelmoraRecibeCompraProductos, PtoVelmoraRecibePedidosInventario "
                                       "FROM CompaniasSede WHERE idCompania = ? AND idCompaniaSede = ?"),
                        {d.idCompania, d.idCompaniaSede}))
    return;
  if (rs.Eof()) return;
  cliDistribucionEntradaArticulos_ = rs.Logico(QStringLiteral("PtoVelmoraRecibeCompraProductos")) ||
                                     rs.Logico(QStringLiteral("PtoVelmoraRecibePedidosInventario"));
}

bool clsVWEB::EsServidorVWeb() const {
  CargarIndicadores();
  return esServidorVWeb_;
}

bool clsVWEB::SrvDistribucionEntradaArticulos() const {
  CargarIndicadores();
  return srvDistribucionEntradaArticulos_;
}

bool clsVWEB::CliDistribucionEntradaArticulos() const {
  CargarIndicadores();
  return cliDistribucionEntradaArticulos_;
}

bool clsVWEB::SrvProcesarPedidosTiendaVirtual() const {
  CargarIndicadores();
  return srvProcesarPedidosTiendaVirtual_;
}

// An empty result covers both a cancelled dialog and a list that could not be offered.
QString clsVWEB::SeleccionarPuntoVWeb(const QString& prompt) {
  const QString texto = prompt.isEmpty() ? QStringLiteral("Favor seleccione un Punto") : prompt;
  QString clave;
  if (!Core::PedirElementoLista(QStringLiteral("SELECT idPunto, Descripcion FROM Puntos ORDER BY idPunto"), clave,
                                texto, QString(), false, QString(), &db_))
    return {};
  return clave;
}

QString clsVWEB::TextoUltimoLoteRecibido() const {
  if (!EsServidorVWeb()) return {};
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // The server's clock comes with the lot, so its age is counted on the
  // server's calendar.
  const QString sql = sx.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT L.Fecha Fecha, L.Lote Lote, ") + sx.AhoraServidor() +
             QStringLiteral(" Ahora FROM vwebLotesRecibidos L INNER JOIN CandidatosPuntos CP ON "
                            "(L.idPunto = CP.PuntoAsignado AND L.InstanciaDB = CP.InstanciaDB) INNER JOIN Puntos P "
                            "ON CP.PuntoAsignado = P.idPunto AND P.idCompania = ? AND P.idSedeCompania = ? "
                            "ORDER BY L.Fecha DESC"));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {d.idCompania, d.idCompaniaSede}, {.avisarError = false})) return {};
  if (rs.Eof()) return {};
  const QDateTime fecha = rs.FechaHora(QStringLiteral("Fecha"));
  const QDateTime ahora = rs.FechaHora(QStringLiteral("Ahora"));
  // Calendar days are counted, not spans of 24 hours. A lot of day 1 at 23:00 seen on day 3 at
  // 01:00 is 2 days old and gets the age and the warning; one of the day before gives 1 and gets
  // neither. A missing date counts as 0.
  const qint64 dias = fecha.isValid() && ahora.isValid() ? fecha.date().daysTo(ahora.date()) : 0;
  QString t = QStringLiteral("Ultimo Lote Recibido: #") + QString::number(rs.Largo(QStringLiteral("Lote"))) +
              QStringLiteral(" de fecha ") + FormatoValores::formatear(fecha, mascaraFecha());
  if (dias > 1) t += QStringLiteral(" (hace ") + QString::number(dias) + QStringLiteral(" días)");
  t += u'.';
  if (dias > 1) t += QStringLiteral("\r\n") + TextoAvisoLoteAntiguo();
  return t;
}

// One matching session is enough, as the notice names neither the point nor the session. A session
// without an expiry counts as still active.
QString clsVWEB::TextoSesionActiva() const {
  if (!EsServidorVWeb()) return {};
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // A session past its expiry is over, whatever row the service left.
  const QString sql = sx.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT PS.idSesion FROM PuntosSesiones PS INNER JOIN Puntos P ON PS.idPunto = P.idPunto "
                        "AND P.idCompania = ? AND P.idSedeCompania = ? WHERE (PS.Expira IS NULL OR PS.Expira > ") +
             sx.AhoraServidor() + u')');
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {d.idCompania, d.idCompaniaSede}, {.avisarError = false})) return {};
  return rs.Eof() ? QString() : TextoTransmisionEnCurso();
}
