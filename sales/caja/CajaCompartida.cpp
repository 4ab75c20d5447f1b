/*
 * Finds the newest opening of a register and warns when another station made it and no closing
 * followed. Aviso works out the text and marks the opening as announced; Avisar shows that text in
 * a message box. Because asking uses up the notice, the order of the checks matters in both.
 */
#include "caja/CajaCompartida.h"

#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"

CajaCompartida::CajaCompartida(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

QString CajaCompartida::Texto(const QString& idCaja, const QString& estacion) {
  return QStringLiteral("La caja %1 está abierta en la estación %2, y esta estación cobrará en la misma jornada: "
                        "un solo cierre recogerá las ventas de ambas.\r\n\r\nConviene que cada estación tenga su "
                        "propia caja: créela en \"Cajas\" y asígnela a este equipo.")
      .arg(idCaja, estacion);
}

QString CajaCompartida::Aviso(const QString& id) {
  CajaVentas caja(db_, sesion_, cache_);
  const QString idCaja = id.trimmed().isEmpty() ? caja.CajaEstacion(false) : id;
  const QString esta = sesion_.idEstacion.trimmed();
  // Without a code of its own the station cannot be compared with the one that opened the
  // register.
  if (esta.isEmpty()) return {};
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idMovimiento, Estacion FROM MovimientoCaja WHERE idOperacionCaja = ? AND idCaja = ? "
                        "AND idCompania = ? AND idSedeCompania = ? ORDER BY idMovimiento DESC"));
  if (!db_.AbrirRsParam(rs, sql,
                        {CajaVentas::OperacionApertura(), idCaja, sesion_.idCompania, sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  const qint32 idApertura = rs.Entero(QStringLiteral("idMovimiento"));
  const QString otra = rs.EsNulo(QStringLiteral("Estacion")) ? QString() : rs.Texto(QStringLiteral("Estacion")).trimmed();
  if (otra.isEmpty() || otra.compare(esta, Qt::CaseInsensitive) == 0) return {};
  qint32 idCierre = -1, uno = 1;
  QString c = idCaja;
  QDateTime fecha;
  Monto monto;
  // Movement keys serve as the order of events: opening 120 with closing 97 is still open, with
  // closing 131 it is over, and a register never closed gives -1. A failed reading stays silent
  // too.
  if (!caja.UltimoMovimientoOperacionCaja(idCierre, c, fecha, uno, CajaVentas::OperacionCierre(), false, monto) ||
      idCierre > idApertura)
    return {};
  // Last of the checks on purpose: asked earlier, it would spend the shift's only notice on a case
  // that then returns nothing.
  if (!cache_.PrimeraVezApertura(esta, idCaja, idApertura)) return {};
  // The station as the stations' list names it; its code when it has no
  // name.
  QString nombre = otra;
  clsRecordset n;
  if (db_.AbrirRsParam(n, QStringLiteral("SELECT Nombre FROM EstacionesDeTrabajo WHERE idEstacion = ?"), {otra},
                       {.soloAvance = true, .avisarError = false}) &&
      !n.Eof() && !n.EsNulo(QStringLiteral("Nombre")) && !n.Texto(QStringLiteral("Nombre")).trimmed().isEmpty())
    nombre = n.Texto(QStringLiteral("Nombre")).trimmed();
  return Texto(idCaja, nombre);
}

bool CajaCompartida::Avisar(const QString& idCaja) {
  // Tested before Aviso is called, since Aviso would mark the opening as announced although
  // nothing could be shown.
  if (db_.NivelTransaccion() > 0) return false;
  const QString texto = Aviso(idCaja);
  if (texto.isEmpty()) return false;
  ServicioMensajes::MsgBox(texto, vb::Information, kTitulo);
  return true;
}
