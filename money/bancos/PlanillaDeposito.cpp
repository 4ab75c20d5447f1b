/*
 * Lists the unnumbered cash deposits and writes a slip number on one of them.
 * AplicarNumeroPlanilla turns down bad input and missing rights first, then looks the deposit up,
 * and only then opens a transaction that moves the account's version and updates the deposit. The
 * lookup and the update share one condition, so a deposit that stops being pending between them is
 * left untouched.
 */
#include "bancos/PlanillaDeposito.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "bancos/IConstructorMovimientoBanco.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

PlanillaDeposito::PlanillaDeposito(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

bool PlanillaDeposito::permitido(bool avisar) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoMovimientos, sesion_.usuario, QString(), false,
                                                          avisar);
}

std::optional<std::vector<PlanillaDeposito::Pendiente>> PlanillaDeposito::CargarDepositosPendientes() {
  if (!permitido(false)) return std::nullopt;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql = s.LimitarRegistrosSQL(
      kLimitePendientes,
      QStringLiteral("SELECT idMovimiento, idCB, idOperacionBanco, Fecha, Monto FROM MovimientoBancos WHERE "
                     "idOperacionBanco = ? AND Documento IS NULL AND Anulado = ") +
          s.sFalse() + QStringLiteral(" AND idCompania = ? ORDER BY idMovimiento DESC"));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql,
                        {IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoEfectivo(), sesion_.idCompania},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  std::vector<Pendiente> filas;
  // A null amount is listed as zero, so the deposit still appears and can be numbered.
  for (; !rs.Eof(); rs.MoveNext())
    filas.push_back({rs.Entero(QStringLiteral("idMovimiento")), rs.FechaHora(QStringLiteral("Fecha")),
                     rs.Texto(QStringLiteral("idCB")), rs.Texto(QStringLiteral("idOperacionBanco")),
                     rs.EsNulo(QStringLiteral("Monto")) ? ::Monto() : rs.MontoCampo(QStringLiteral("Monto"))});
  return filas;
}

PlanillaDeposito::Resultado PlanillaDeposito::AplicarNumeroPlanilla(qint32 idMovimiento, const QString& numero) {
  const QString n = NormalizarNumero(numero);
  if (n.isEmpty()) return Resultado::NumeroVacio;
  // The length is measured on the normalised number: 50 characters surrounded by spaces pass, 51
  // do not.
  if (n.size() > kLargoNumero) return Resultado::NumeroLargo;
  if (!permitido(true)) return Resultado::SinPermiso;

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // This text serves both the read below and the update inside the transaction. Its placeholders
  // take the values of claves in the same order, so the two must be changed together.
  const QString deposito = QStringLiteral(
                               "idMovimiento = ? AND idOperacionBanco = ? AND Documento IS NULL AND "
                               "Anulado = ") +
                           s.sFalse() + QStringLiteral(" AND idCompania = ?");
  const QVariantList claves{idMovimiento, IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoEfectivo(),
                            sesion_.idCompania};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCB FROM MovimientoBancos WHERE ") + deposito, claves,
                        {.soloAvance = true, .avisarError = false}))
    return Resultado::Fallido;
  if (rs.Eof()) return Resultado::YaNumerado;
  const QString idCB = rs.Texto(QStringLiteral("idCB"));
  rs.Close();
  // The server's clock, read once for the whole operation.
  const QDateTime ahora = sesion_.Ahora();

  bool yaNumerado = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Cleared inside the body, so that if the body is run more than once the flag speaks of the
    // last run.
    yaNumerado = false;
    if (!paso(Paso::Lote)) return false;
    const qint32 lote = sesion_.LoteAbierto(db_);
    // The account's version moves, so that a closing confirmed before this
    // reconciliation does not go through unseen.
    qint32 filas = 0;
    if (!paso(Paso::Bloqueo) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE CuentasBancos SET RWVS = RWVS + 1 WHERE idCB = ?"), &filas, {idCB},
                              {.avisarError = false}))
      return false;
    // Without an open lot the deposit gets a null of integer type, not 0. The four values follow
    // the SET list, and claves must come after them because the WHERE stands last in the
    // statement.
    QVariantList valores{n, sesion_.usuario.toUpper(), ahora,
                         lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int))};
    valores += claves;
    if (!paso(Paso::Numero) ||
        !db_.EjecutarSQLParam(
            QStringLiteral("UPDATE MovimientoBancos SET Documento = ?, Conciliado = ") + s.sTrue() +
                QStringLiteral(", ConciliadoPor = ?, FechaConciliado = ?, idLoteTransporte = ?, RWVS = RWVS + 1 "
                               "WHERE ") +
                deposito,
            &filas, valores, {.avisarError = false}))
      return false;
    // No row matched: another station numbered or annulled the deposit after the read above.
    // Returning false gives up the account's version change too, and the flag lets the caller tell
    // this from a database failure.
    if (filas != 1) {
      yaNumerado = true;
      return false;
    }
    return paso(Paso::Confirmacion);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Aplicado;
  return yaNumerado ? Resultado::YaNumerado : Resultado::Fallido;
}
