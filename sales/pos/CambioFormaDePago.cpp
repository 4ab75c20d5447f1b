/*
 * Reads the payment forms and decides how a cash movement may be paid or corrected. A choice is
 * filled by CargarFormaDePago, completed by the window and checked by Verificar, which needs no
 * database. AplicarCorreccion then stores it: it finds the register, opens a transaction, takes
 * the register's lock, asks Corregible again, updates the row, logs the event and commits. Every
 * failure after the transaction begins leaves through one rollback path.
 */
#include "pos/CambioFormaDePago.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "comunes/ConsultasDocumento.h"

namespace {
constexpr qint32 kTipoEventoCambio = 19;

// Blank text becomes a typed NULL, so an unused point, account or number is stored as absent and
// not as an empty code. Other text is kept untrimmed: the trim only serves the test.
QVariant textoONulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

// Takes the first column of each row, whatever its name. An empty list can mean no rows or a
// failed query, and only ok tells them apart.
QStringList columna(clsDB& db, const QString& sql, bool* ok = nullptr) {
  QStringList r;
  clsRecordset rs;
  const bool abierta = db.AbrirRs(rs, sql);
  if (ok) *ok = abierta;
  if (!abierta) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(rs.NombreCampo(0));
  return r;
}
}  // namespace

void CambioFormaDePago::Eleccion::GuardarPuntoOCuenta(const QString& texto) {
  // Only the field of the current form is written. The other keeps its value, but NuevoPunto and
  // NuevaCuenta return nothing for it.
  if (RequiereBanco)
    cuenta = texto;
  else
    punto = texto;
}

CambioFormaDePago::CambioFormaDePago(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

std::optional<QStringList> CambioFormaDePago::FormasOfrecidas(const QString& idCaja, bool modoAvance) {
  bool ok = false;
  QStringList formas = columna(db_, ConsultasDocumento::SQLFormasDePagoCaja(db_, idCaja, modoAvance), &ok);
  if (!ok) return std::nullopt;
  return formas;
}

int CambioFormaDePago::FormaInicial(const QStringList& formas, bool modoAvance) {
  if (formas.isEmpty()) return -1;
  if (modoAvance) return 0;
  // With cash third in the list the result is 2; when cash is absent indexOf gives -1 and the
  // first entry, 0, is taken.
  const int efectivo = formas.indexOf(CajaVentas::FormaDePagoEfectivo());
  return efectivo >= 0 ? efectivo : 0;
}

CambioFormaDePago::Carga CambioFormaDePago::CargarFormaDePago(const QString& codigo, Eleccion& e) {
  const QString c = ReglasCampos::acomodarCodigo(codigo, 12);
  if (c.isEmpty()) return Carga::Vacia;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM FormasDePago WHERE idFormaDePago = ") +
                           db_.Sintaxis().Strg(c, false)))
    return Carga::ErrorTabla;
  if (rs.Eof()) return Carga::NoExiste;
  // Built apart and assigned at the end, so a failed load keeps the earlier choice whole, while a
  // successful one also clears its number, point and account.
  Eleccion nueva;
  nueva.codigo = rs.Texto(QStringLiteral("idFormaDePago"));
  nueva.RequiereBanco = rs.Logico(QStringLiteral("RequiereBanco"));
  nueva.RequiereTarjeta = rs.Logico(QStringLiteral("RequiereTarjeta"));
  nueva.RequiereNumero = rs.Logico(QStringLiteral("RequiereNumero"));
  nueva.UtilizaPunto = rs.Logico(QStringLiteral("UtilizaPunto"));
  e = nueva;
  return Carga::Cargada;
}

QStringList CambioFormaDePago::PuntosDePago(const QString& idCaja, const Eleccion& e) {
  if (!e.UtilizaPunto) return {};
  // No ok is passed, so a failed query looks the same to the caller as a form without points.
  return columna(db_, ConsultasDocumento::SQLPuntosDePagoCaja(db_, idCaja, sesion_.idCompania, e.codigo,
                                                              e.RequiereTarjeta));
}

bool CambioFormaDePago::CuentasDestino(IListaSeleccion& lista) {
  CajaVentas caja(db_, sesion_);
  return caja.LlenarCuentasBancarias(lista, true, true, true, true, true, true);
}

CambioFormaDePago::Rechazo CambioFormaDePago::Verificar(const QString& textoForma, const Eleccion& e,
                                                          bool modoAvance, const QString& textoMonto, Monto* monto) {
  // The form's text is trimmed and upper-cased before the comparison, so a cheque typed in lower
  // case still needs its number, and a number made of spaces counts as missing.
  if (textoForma.trimmed().toUpper() == CajaVentas::FormaDePagoCheque() && e.numero.trimmed().isEmpty())
    return Rechazo::FaltaNumeroCheque;
  if (modoAvance) {
    const std::optional<Monto> m = ReglasCampos::leerMonto(textoMonto.trimmed());
    // Unreadable text and an amount of 0 are refused alike, and *monto is then left untouched.
    // Outside advance mode the amount is not even read.
    if (!m || *m <= Monto()) return Rechazo::MontoAvanceInvalido;
    if (monto) *monto = *m;
  }
  return Rechazo::Ninguno;
}

QString CambioFormaDePago::CajaDelMovimiento(qint32 idMovimiento) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCaja FROM MovimientoCaja WHERE idMovimiento = ?"), {idMovimiento}))
    return {};
  return rs.Eof() ? QString() : rs.Texto(QStringLiteral("idCaja"));
}

CambioFormaDePago::Correccion CambioFormaDePago::Corregible(qint32 idMovimiento) {
  clsRecordset rs;
  // The left joins keep a movement whose operation or form has no master row; COALESCE then counts
  // it as not written by the system.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT m.idJornada, m.idMovimientoBanco, COALESCE(o.Sistema, 0) AS OpSistema, "
                                       "COALESCE(f.Sistema, 0) AS FormaSistema FROM MovimientoCaja m LEFT JOIN "
                                       "OperacionCaja o ON o.idOperacionCaja = m.idOperacionCaja LEFT JOIN "
                                       "FormasDePago f ON f.idFormaDePago = m.idFormaDePago WHERE m.idMovimiento = ?"),
                        {idMovimiento}, {.avisarError = false}))
    return Correccion::Fallida;
  if (rs.Eof()) return Correccion::NoExiste;
  // The order decides the answer when several reasons hold: a movement both in a closed shift and
  // posted to a bank is reported as JornadaCerrada.
  if (!rs.EsNulo(QStringLiteral("idJornada"))) return Correccion::JornadaCerrada;
  // The bank already holds what was posted under the old form.
  if (!rs.EsNulo(QStringLiteral("idMovimientoBanco"))) return Correccion::Depositado;
  // Openings, closings, change, deposits, transfers, account payments: the
  // operation that wrote the row decided its form, and a second row of the
  // same operation often mirrors it.
  if (rs.Logico(QStringLiteral("OpSistema")) || rs.Logico(QStringLiteral("FormaSistema")))
    return Correccion::DelSistema;
  // Hecha here means only that nothing prevents the correction; nothing has been written.
  return Correccion::Hecha;
}

CambioFormaDePago::Correccion CambioFormaDePago::AplicarCorreccion(qint32 idMovimiento, const Eleccion& e,
                                                                   const QString& autorizadoPor,
                                                                   const Anterior& anterior, QString* motivo) {
  if (e.codigo.isEmpty()) return Correccion::Fallida;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // To be used only once the transaction is open, since it rolls back. The callers' error text is
  // evaluated as an argument, so it is read before the rollback runs.
  auto fallo = [&](Correccion c, const QString& por) {
    if (motivo) *motivo = por;
    db_.vRollBackTrans();
    return c;
  };
  // A movement never changes register: the lock comes first, then what
  // the movement is now and why it may not be changed.
  const QString idCaja = CajaDelMovimiento(idMovimiento);
  // Returns directly, as no transaction exists yet. A failed read also gives an empty register and
  // ends as NoExiste.
  if (idCaja.isEmpty()) return Correccion::NoExiste;
  if (!db_.vBeginTrans()) {
    if (motivo) *motivo = db_.UltimoError().text();
    return Correccion::Fallida;
  }
  if (!paso(Paso::Bloqueo)) return fallo(Correccion::Fallida, db_.UltimoError().text());
  // Tomar answers with the reason it could not take the lock; an empty text means the lock is
  // held.
  const QString bloqueo = BloqueoCaja(db_, sesion_).Tomar(idCaja);
  if (!bloqueo.isEmpty()) return fallo(Correccion::CajaCerrada, bloqueo);
  if (!paso(Paso::Lectura)) return fallo(Correccion::Fallida, db_.UltimoError().text());
  // Read again behind the lock, because the movement may have changed since the window opened.
  const Correccion antes = Corregible(idMovimiento);
  if (antes != Correccion::Hecha)
    return fallo(antes, antes == Correccion::Fallida ? db_.UltimoError().text() : QString());
  // The same conditions once more in the statement itself: a closing that
  // got in first leaves no row to change.
  qint32 n = 0;
  const QString sql =
      QStringLiteral("UPDATE MovimientoCaja SET idFormaDePago = ?, idPuntoVenta = ?, CBDestino = ?, Documento = ? "
                     "WHERE idMovimiento = ? AND idJornada IS NULL AND idMovimientoBanco IS NULL AND NOT EXISTS "
                     "(SELECT 1 FROM OperacionCaja o WHERE o.idOperacionCaja = MovimientoCaja.idOperacionCaja AND "
                     "o.Sistema = ") +
      s.sTrue() + QStringLiteral(")");
  const bool ok = paso(Paso::Cambio) &&
                  db_.EjecutarSQLParam(sql, &n,
                                       {e.codigo, textoONulo(e.NuevoPunto()), textoONulo(e.NuevaCuenta()),
                                        textoONulo(e.numero), idMovimiento},
                                       {.avisarError = false});
  if (!ok) return fallo(Correccion::Fallida, db_.UltimoError().text());
  // The statement ran but matched no row, so one of its conditions stopped holding after the
  // check; this is told as a closed shift.
  if (n != 1) return fallo(Correccion::JornadaCerrada, {});
  // At most one of the two is filled, since RequiereBanco selects between them. A form with
  // neither leaves the text after the slash empty: form A at point 1 changed to form B gives
  // "Anterior: A/1, Nuevo: B/".
  const QString nuevoPunto = !e.NuevoPunto().isEmpty() ? e.NuevoPunto() : e.NuevaCuenta();
  const QString descripcion = QStringLiteral("Caja: ") + idCaja + QStringLiteral(", Código: ") +
                              QString::number(idMovimiento) + QStringLiteral(", Anterior: ") + anterior.forma +
                              QStringLiteral("/") + anterior.punto + QStringLiteral(", Nuevo: ") + e.codigo +
                              QStringLiteral("/") + nuevoPunto;
  // Written through the same db_ before the commit, so the correction and its event are kept or
  // dropped together.
  if (!paso(Paso::Evento) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoCambio, QStringLiteral("CFP"), descripcion,
                                                       idMovimiento, idCaja, 0, &db_, autorizadoPor))
    return fallo(Correccion::Fallida, QStringLiteral("No se pudo registrar el evento del cambio."));
  // A commit that fails also goes through the rollback, so the connection is not left inside the
  // transaction.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false))
    return fallo(Correccion::Fallida, db_.UltimoError().text());
  return Correccion::Hecha;
}
