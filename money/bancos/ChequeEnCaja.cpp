/*
 * Finds a collected cheque that still waits in a register, takes it out when a bank movement
 * deposits it, and puts it back when that movement is undone. The link is the idMovimientoBanco
 * column of MovimientoCaja: null means waiting, and a bank movement's id means deposited. Buscar
 * only reads and can run beforehand, while Sacar and Devolver make several writes without opening
 * a transaction, so the caller must supply one and roll it back on false. Each call clears the
 * stored reason and sets it again when it refuses or fails.
 */
#include "bancos/ChequeEnCaja.h"

#include <QVariant>

#include <vector>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {

QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

ChequeEnCaja::ChequeEnCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

bool ChequeEnCaja::fallar(const QString& motivo) {
  motivo_ = motivo;
  return false;
}

ChequeEnCaja::Busqueda ChequeEnCaja::Buscar(const QString& documento, const ::Monto& monto, Cheque& cheque) {
  motivo_.clear();
  cheque = Cheque();
  // Normalized the same way as the column in the query, so " ab12 " finds a cheque stored as
  // "AB12".
  const QString numero = documento.trimmed().toUpper();
  if (numero.isEmpty()) return Busqueda::Ninguno;
  // Cheques as the payments store them, collected (a positive amount), not
  // annulled and not taken by any bank movement yet: in an open shift, or
  // in a closed one whose posting is still to deposit them.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento, idCaja, idSedeCompania, Documento, idBanco, Monto, "
                                       "idJornada FROM MovimientoCaja WHERE idFormaDePago = ? AND "
                                       "UPPER(TRIM(Documento)) = ? AND idMovimientoBanco IS NULL AND Monto > 0 AND "
                                       "Anulado = ") +
                            db_.Sintaxis().sFalse() + QStringLiteral(" AND idCompania = ? ORDER BY idMovimiento"),
                        {CajaVentas::FormaDePagoCheque(), numero, sesion_.idCompania},
                        {.soloAvance = true, .avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo buscar el cheque %1 en las cajas: %2")
                  .arg(numero, db_.UltimoError().text());
    return Busqueda::Fallida;
  }
  std::vector<Cheque> encontrados;
  for (; !rs.Eof(); rs.MoveNext()) {
    Cheque c;
    c.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    c.idCaja = rs.Texto(QStringLiteral("idCaja"));
    c.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania"));
    c.Documento = rs.Texto(QStringLiteral("Documento"));
    c.idBanco = rs.Texto(QStringLiteral("idBanco"));
    c.Monto = rs.MontoCampo(QStringLiteral("Monto"));
    // A row gets its idJornada when the shift is closed, so null means the shift is still open.
    // Sacar follows a different path for each case.
    c.TurnoAbierto = rs.EsNulo(QStringLiteral("idJornada"));
    encontrados.push_back(std::move(c));
  }
  if (encontrados.empty()) return Busqueda::Ninguno;
  // The number alone cannot tell two cheques apart, for instance from different banks, so none is
  // picked for the user.
  if (encontrados.size() > 1) {
    motivo_ = QStringLiteral("Hay %1 cheques número %2 en las cajas sin depositar. Cada uno se deposita al cerrar "
                             "la jornada de su caja; si ya depositó alguno, registre el depósito con el número de "
                             "la planilla del banco.")
                  .arg(QString::number(encontrados.size()), numero);
    return Busqueda::Rechazado;
  }
  const Cheque& c = encontrados.front();
  // A cheque is deposited whole: one of 500 is refused for a deposit of 450, and the message names
  // the 500 and the register that holds it.
  if (!(c.Monto == monto)) {
    motivo_ = QStringLiteral("El cheque %1 está en la caja %2 por %3. Registre su depósito por ese monto, o déjelo "
                             "en la caja para que se deposite al cerrar la jornada.")
                  .arg(numero, c.idCaja, enMoneda(c.Monto));
    return Busqueda::Rechazado;
  }
  cheque = c;
  return Busqueda::Encontrado;
}

// Here idBanco is the id of the bank movement, whereas cheque.idBanco is the bank named on the
// cheque.
bool ChequeEnCaja::Sacar(const Cheque& cheque, qint32 idBanco) {
  motivo_.clear();
  SesionCaja sesion = sesion_;
  // The lock and the new row must belong to the branch where the cheque was collected, which may
  // differ from the session's. A row without a branch keeps the session's.
  if (!cheque.idSedeCompania.isEmpty()) sesion.idSedeCompania = cheque.idSedeCompania;
  // The register first, as every writer of its money takes it: a closing
  // of that register waits for this deposit, or went first and the cheque
  // is no longer in an open shift.
  if (cheque.TurnoAbierto) {
    const QString motivo = BloqueoCaja(db_, sesion, cache_).Tomar(cheque.idCaja);
    if (!motivo.isEmpty()) return fallar(motivo);
  }
  qint32 n = 0;
  // Buscar ran earlier and held no lock, so its conditions are repeated in the write itself. If
  // another station deposited or annulled the cheque, or closed its shift, the row no longer
  // matches and n is 0.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = ? WHERE idMovimiento = ? "
                                           "AND idMovimientoBanco IS NULL AND Anulado = ") +
                                db_.Sintaxis().sFalse() +
                                (cheque.TurnoAbierto ? QStringLiteral(" AND idJornada IS NULL") : QString()),
                            &n, {idBanco, cheque.idMovimiento}, {.avisarError = false}))
    return fallar(db_.UltimoError().text());
  if (n != 1)
    return fallar(QStringLiteral("El cheque %1 de la caja %2 cambió mientras se registraba el depósito (otra "
                                 "estación lo depositó o cerró la caja). Vuelva a intentarlo.")
                      .arg(cheque.Documento, cheque.idCaja));
  // For a closed shift the link is enough: the posting skips cheques that already have a movement,
  // and no money leaves an open register.
  if (!cheque.TurnoAbierto) return true;
  FilaMovimientoCaja f;
  f.idCaja = cheque.idCaja;
  f.idFormaDePago = CajaVentas::FormaDePagoCheque();
  f.idBanco = cheque.idBanco;
  f.Documento = cheque.Documento;
  f.InfoAdic = QStringLiteral("DEPOSITO CHEQUE ") + cheque.Documento + QStringLiteral(" DESDE CAJA: ") + cheque.idCaja;
  f.Entrada = false;
  f.idOperacionCaja = OperacionDeposito();
  // The exit mirrors the collection: a cheque of 500 adds a row of -500, so the register's cheques
  // add up to 0 for it.
  f.Monto = -cheque.Monto;
  if (!MovimientosCaja(db_, sesion, cache_).AgregarFila(f)) return fallar(db_.UltimoError().text());
  // Read straight after the insert, before another statement can change the last id.
  const qint32 salida = static_cast<qint32>(db_.UltimoIdInsertado());
  // The exit row carries the same movement id as the cheque, which is how Devolver finds both.
  if (salida < 1 ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = ? WHERE idMovimiento = ?"),
                            &n, {idBanco, salida}, {.avisarError = false}) ||
      n != 1)
    return fallar(db_.UltimoError().text());
  return true;
}

// Reverses Sacar for one bank movement: the exit rows are annulled and the cheques are unlinked. A
// movement with no register rows has nothing to return and succeeds.
bool ChequeEnCaja::Devolver(qint32 idBanco) {
  motivo_.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento, idCaja, idSedeCompania, idOperacionCaja, idJornada, "
                                       "Documento FROM MovimientoCaja WHERE idMovimientoBanco = ? AND Anulado = ") +
                            db_.Sintaxis().sFalse(),
                        {idBanco}, {.soloAvance = true, .avisarError = false}))
    return fallar(db_.UltimoError().text());
  struct Salida {
    qint32 id;
    QString idCaja;
    QString idSede;
  };
  std::vector<Salida> salidas;
  bool hay = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    hay = true;
    // The other linked rows are the cheques themselves, released together by the last statement.
    // One taken from a closed shift has no exit row at all.
    if (rs.Texto(QStringLiteral("idOperacionCaja")) != OperacionDeposito()) continue;
    // An exit already counted in a closed shift cannot be annulled. This is found while reading,
    // before any row is changed.
    if (!rs.EsNulo(QStringLiteral("idJornada")))
      return fallar(QStringLiteral("El cheque %1 salió de la caja %2 con este depósito y esa jornada ya se cerró.")
                        .arg(rs.Texto(QStringLiteral("Documento")), rs.Texto(QStringLiteral("idCaja"))));
    salidas.push_back({rs.Entero(QStringLiteral("idMovimiento")), rs.Texto(QStringLiteral("idCaja")),
                       rs.Texto(QStringLiteral("idSedeCompania"))});
  }
  // The exits were copied out first, so the query is finished before the locks and updates begin.
  rs.Close();
  if (!hay) return true;
  for (const Salida& s : salidas) {
    SesionCaja sesion = sesion_;
    if (!s.idSede.isEmpty()) sesion.idSedeCompania = s.idSede;
    const QString motivo = BloqueoCaja(db_, sesion, cache_).Tomar(s.idCaja);
    if (!motivo.isEmpty()) return fallar(motivo);
    qint32 n = 0;
    // The shift is checked again under the lock, since it may have closed after the rows were
    // read.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET Anulado = ") + db_.Sintaxis().sTrue() +
                                  QStringLiteral(" WHERE idMovimiento = ? AND idJornada IS NULL"),
                              &n, {s.id}, {.avisarError = false}) ||
        n != 1)
      return fallar(db_.UltimoError().text());
  }
  // The cheques themselves wait for the bank again.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = NULL WHERE "
                                           "idMovimientoBanco = ? AND idFormaDePago = ? AND Monto > 0"),
                            nullptr, {idBanco, CajaVentas::FormaDePagoCheque()}, {.avisarError = false}))
    return fallar(db_.UltimoError().text());
  return true;
}
