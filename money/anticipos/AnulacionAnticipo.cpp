/*
 * Voids an advance in two stages: Anular talks to the cashier, and the private anular runs the
 * transaction. leer finds the movement and its register beforehand, outside any transaction, so
 * the facts are counted again once the lock is held. Inside, the order is lock, checks, register
 * rows, account row, event and commit, and a step that fails rolls all of it back. anular shows no
 * message of its own: it hands a result and a reason in motivo to Anular.
 */
#include "anticipos/AnulacionAnticipo.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "anticipos/IAutorizacionCaja.h"
#include "caja/BloqueoCaja.h"
#include "caja/IDialogosCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"

namespace {

constexpr int kNoCalifica = 63250;
constexpr int kSeguroAnular = 63251;
constexpr int kAnulado = 63252;
constexpr int kNoSePudoAnular = 63253;
constexpr int kContadoEnOtraParte = 63258;

constexpr qint32 kTipoEvento = 19;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }
// The same literal stands in BotonHabilitado; if the two differ, the button is enabled for
// movements that leer turns down.
QString ingresoACuenta() { return QStringLiteral("INGRESOCTA"); }

}  // namespace

AnulacionAnticipo::AnulacionAnticipo(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos,
                                     IAutorizacionCaja& autorizacion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), autorizacion_(autorizacion), cache_(cache) {}

// A query that fails and a movement that does not match both give false, and a is then left as it
// was. No lock is held yet, so the answer can be out of date when anular runs.
bool AnulacionAnticipo::leer(qint32 idMovimiento, Anticipo& a) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCaja, idMovimientoCuenta FROM MovimientoCaja WHERE idMovimiento = ? "
                                       "AND idJornada IS NULL AND idMovimientoCuenta > 0 AND idOperacionCaja = ?"),
                        {idMovimiento, ingresoACuenta()}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  a.idCaja = rs.Texto(QStringLiteral("idCaja"));
  a.idMovimientoCuenta = rs.Entero(QStringLiteral("idMovimientoCuenta"));
  return true;
}

bool AnulacionAnticipo::Califica(qint32 idMovimiento) {
  Anticipo a;
  return leer(idMovimiento, a);
}

AnulacionAnticipo::Resultado AnulacionAnticipo::Anular(qint32 idMovimiento, const QString& titulo) {
  Anticipo a;
  if (!leer(idMovimiento, a)) {
    dialogos_.Avisar(cadena(kNoCalifica), titulo);
    return Resultado::NoCalifica;
  }
  QString autorizadoPor;
  // The right and the confirmation are both settled before vBeginTrans, so no transaction stays
  // open while a person decides. The name obtained here goes on to the event.
  if (!autorizacion_.Autorizar(kPermisoAnular, true, &autorizadoPor)) return Resultado::SinPermiso;
  if (!dialogos_.Confirmar(cadena(kSeguroAnular), titulo, false)) return Resultado::Cancelado;

  QString motivo;
  const Resultado r = anular(idMovimiento, a, autorizadoPor, motivo);
  // Done whatever the result, also after a rollback, because the lock step worked with this same
  // cache.
  cache_.Olvidar(a.idCaja);
  switch (r) {
    case Resultado::Anulado:
      dialogos_.ActualizarVisor();
      dialogos_.Informar(cadena(kAnulado), titulo);
      break;
    case Resultado::CajaCerrada:
      dialogos_.Avisar(motivo, titulo);
      break;
    default:
      dialogos_.Avisar(
          motivo.isEmpty() ? cadena(kNoSePudoAnular) : cadena(kNoSePudoAnular) + QStringLiteral("\n\n") + motivo,
          titulo);
      break;
  }
  return r;
}

AnulacionAnticipo::Resultado AnulacionAnticipo::anular(qint32 idMovimiento, const Anticipo& a,
                                                       const QString& autorizadoPor, QString& motivo) {
  if (!db_.vBeginTrans()) {
    motivo = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  // The database's error is read before the rollback, which could replace it; a text given in por
  // is used instead of it.
  auto fallo = [&](Resultado r, const QString& por) {
    if (motivo.isEmpty()) motivo = por.isEmpty() ? db_.UltimoError().text() : por;
    db_.vRollBackTrans();
    return r;
  };
  auto cuenta = [&](const QString& sql, const QVariantList& valores, qint32& n) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, sql, valores, {.avisarError = false}) || rs.Eof()) return false;
    n = rs.Entero(rs.NombreCampo(0));
    return true;
  };

  if (!paso(Paso::Bloqueo)) return fallo(Resultado::Fallido, {});
  const QString bloqueo = BloqueoCaja(db_, sesion_, cache_).Tomar(a.idCaja);
  // Tomar answers with an empty text when the lock is held, otherwise with the reason, which
  // Anular shows alone.
  if (!bloqueo.isEmpty()) return fallo(Resultado::CajaCerrada, bloqueo);

  // Behind the lock nobody closes the shift meanwhile: the advance is
  // still in it, its account movement still unused, and no other register
  // or closed shift carries it.
  qint32 abierto = 0, sinUsar = 0, fuera = 0;
  if (!paso(Paso::Verificacion) ||
      !cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimiento = ? AND idJornada IS NULL"),
              {idMovimiento}, abierto) ||
      !cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idMovimientoCuenta = ? AND Cancelado = 0"),
              {a.idMovimientoCuenta}, sinUsar) ||
      !cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoCuenta = ? AND (idCaja <> ? OR "
                             "idJornada IS NOT NULL)"),
              {a.idMovimientoCuenta, a.idCaja}, fuera))
    return fallo(Resultado::Fallido, {});
  // Counts of 1, 1 and 0 let the voiding go on. A movement closed since leer gives abierto 0, and
  // an account movement already used gives sinUsar 0; motivo stays empty then, so Anular shows
  // just the general text.
  if (abierto != 1 || sinUsar != 1) {
    db_.vRollBackTrans();
    return Resultado::Fallido;
  }
  if (fuera != 0) return fallo(Resultado::Fallido, cadena(kContadoEnOtraParte));

  qint32 n = 0;
  // Deletes by account movement and not by idMovimiento, so several register rows of one advance
  // go together: 2 rows are accepted here, 0 is a failure. The account movement below must be
  // exactly one row.
  if (!paso(Paso::BorradoCaja) ||
      !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCaja WHERE idMovimientoCuenta = ? AND idCaja = ? AND "
                                           "idJornada IS NULL"),
                            &n, {a.idMovimientoCuenta, a.idCaja}, {.avisarError = false}) ||
      n < 1)
    return fallo(Resultado::Fallido, {});
  if (!paso(Paso::BorradoCuenta) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("DELETE FROM MovimientoCuenta WHERE idMovimientoCuenta = ? AND Cancelado = 0"), &n,
          {a.idMovimientoCuenta}, {.avisarError = false}) ||
      n != 1)
    return fallo(Resultado::Fallido, {});
  // Receives db_ and runs before the commit; an event that cannot be stored rolls back both
  // deletes.
  if (!paso(Paso::Evento) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(
          kTipoEvento, QStringLiteral("AAC"),
          QStringLiteral("Caja: ") + a.idCaja + QStringLiteral(", Anulación de abono, Movimiento: ") +
              QString::number(idMovimiento) + QStringLiteral(", Movimiento de cuenta: ") +
              QString::number(a.idMovimientoCuenta),
          idMovimiento, a.idCaja, 0, &db_, autorizadoPor))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo registrar el evento de la anulación."));
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido, {});
  return Resultado::Anulado;
}
