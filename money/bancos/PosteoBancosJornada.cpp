/*
 * Posts one shift in stages that share posteos_: leer fills it with what is owed,
 * verificarReferencias takes entries out, the bank builder prepares the rest, and escribir stores
 * them in a single transaction. The order is fixed, since escribir makes one bank movement for
 * each entry left and then links its cash rows to it. Each entry carries the number of rows it
 * stands for, which escribir compares with the rows its updates touch, so a row added to the shift
 * or annulled after the reading makes the posting fail.
 */
#include "bancos/PosteoBancosJornada.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "caja/CajaVentas.h"
#include "caja/IVentanasCaja.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {

constexpr qint32 kTipoEventoPosteo = 63;
constexpr int kBancosNoDisponible = 63010;
constexpr int kPosteoCancelado = 63350;
constexpr int kPosteoFallido = 63351;
constexpr int kJornadaNoExiste = 63352;
constexpr int kPosteoRealizado = 63353;

// Already quoted, because it is spliced into the IN list as text and not bound as values.
QString operacionesBanco() { return QStringLiteral("'BCODEP', 'BCORET'"); }

}  // namespace

// Without a builder of its own the object takes the installed one, so that one must have been
// installed before this constructor runs.
PosteoBancosJornada::PosteoBancosJornada(clsDB& db, SesionCaja sesion,
                                         std::shared_ptr<IConstructorMovimientoBanco> bancos)
    : db_(db),
      sesion_(std::move(sesion)),
      bancos_(bancos ? std::move(bancos) : IConstructorMovimientoBanco::Instalado()) {}

QString PosteoBancosJornada::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::Posteada: return Core::CargarTextoRecurso(kPosteoRealizado);
    case Resultado::NoDisponible: return Core::CargarTextoRecurso(kBancosNoDisponible);
    case Resultado::Cancelada: return Core::CargarTextoRecurso(kPosteoCancelado);
    case Resultado::NoExiste: return Core::CargarTextoRecurso(kJornadaNoExiste);
    case Resultado::Fallida: return Core::CargarTextoRecurso(kPosteoFallido);
    // Leaves the switch for the empty text at the end, which callers read as nothing to say.
    case Resultado::YaPosteada: break;
  }
  return {};
}

PosteoBancosJornada::Resultado PosteoBancosJornada::Postear(qint32 idJornada) {
  // Emptied before the first check, so a call that ends early does not leave the previous shift's
  // movements in Posteos().
  posteos_.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCaja, BancosPendiente FROM JornadaCaja WHERE idJornada = ?"),
                        {idJornada}, {.soloAvance = true, .avisarError = false}))
    return Resultado::Fallida;
  if (rs.Eof()) return Resultado::NoExiste;
  // A quick answer that spares the questions. It is not the guard against posting twice: another
  // station may still post the shift after this read, and the conditional update in escribir
  // settles that.
  if (rs.Entero(QStringLiteral("BancosPendiente")) == 0) return Resultado::YaPosteada;
  const QString idCaja = rs.Texto(QStringLiteral("idCaja"));
  rs.Close();

  // Without the banks nothing is read: the shift waits for them as it is.
  if (!bancos_->Disponible()) return Resultado::NoDisponible;
  std::vector<qint32> etiquetas;
  if (!leer(idJornada, idCaja, etiquetas)) return Resultado::Fallida;
  // Every question of the banks before anything is written.
  if (!verificarReferencias()) return Resultado::Fallida;
  // One refusal ends the whole posting. The movements prepared before it have not been written, so
  // there is nothing to undo and the shift stays pending.
  for (Posteo& p : posteos_)
    if (!bancos_->Preparar(p.Pedido)) return Resultado::Cancelada;

  bool yaPosteada = false;
  if (!db_.vBeginTrans()) return Resultado::Fallida;
  bool ok = escribir(idJornada, idCaja, etiquetas, yaPosteada);
  // A commit that fails is treated like a failed statement and goes through the rollback below.
  if (ok) ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
  if (!ok) {
    db_.vRollBackTrans();
    // Both cases roll back; the flag, set by escribir, tells a shift that another station finished
    // from a real failure.
    return yaPosteada ? Resultado::YaPosteada : Resultado::Fallida;
  }
  return Resultado::Posteada;
}

// An empty vector means that no shift is waiting, while nullopt means that the table could not be
// read.
std::optional<std::vector<qint32>> PosteoBancosJornada::JornadasPendientes(const QString& idCaja) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idJornada FROM JornadaCaja WHERE idCaja = ? AND idCompania = ? AND "
                                       "idSedeCompania = ? AND BancosPendiente = 1 ORDER BY idJornada"),
                        {idCaja, sesion_.idCompania, sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  std::vector<qint32> jornadas;
  for (; !rs.Eof(); rs.MoveNext()) jornadas.push_back(rs.Entero(QStringLiteral("idJornada")));
  return jornadas;
}

// What the shift owes the banks, read before the banks are asked. Sums of
// 0 or less make no bank movement: their rows stay as they are.
bool PosteoBancosJornada::leer(qint32 idJornada, const QString& idCaja, std::vector<qint32>& etiquetas) {
  const QString vivo = QStringLiteral(" AND Anulado = ") + db_.Sintaxis().sFalse();
  // Keeps out rows that already point to a bank movement. The cash query further down leaves it
  // out on purpose.
  const QString sinPosteo = QStringLiteral(" AND idMovimientoBanco IS NULL");
  // By register and shift, as the shift's index has them.
  const QString delTurno = QStringLiteral("idCaja = ? AND idJornada = ?") + vivo;
  const QString jornada = QString::number(idJornada);
  // A sale's movements have no kind: the condition is false for them, never
  // unknown, so its negation below takes their cheques and transfers.
  const QString efectivo = QStringLiteral(
      "idPuntoVenta IS NULL AND ((idFormaDePago IS NOT NULL AND idFormaDePago IN (?, ?)) OR "
      "(idOperacionCaja IS NOT NULL AND idOperacionCaja IN (?, ?)))");
  // In the order of the four placeholders in efectivo. Wherever that condition is used, these
  // values go after the register and the shift, which come first in the statement.
  const QVariantList valoresEfectivo{CajaVentas::FormaDePagoEfectivo(), CajaVentas::FormaDePagoVuelto(),
                                     CajaVentas::OperacionApertura(), CajaVentas::OperacionCierre()};
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const OpcionesRs opciones{.soloAvance = true, .avisarError = false};
  clsRecordset rs;

  // The bank movements of the deposits and withdrawals made in the shift.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimientoBanco FROM MovimientoCaja WHERE ") + delTurno +
                            QStringLiteral(" AND idMovimientoBanco IS NOT NULL AND idOperacionCaja IN (") +
                            operacionesBanco() + QStringLiteral(") ORDER BY idMovimiento"),
                        {idCaja, idJornada}, opciones))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) etiquetas.push_back(rs.Entero(QStringLiteral("idMovimientoBanco")));
  rs.Close();

  // The takings of each card terminal.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idPuntoVenta, SUM(Monto) AS Suma, COUNT(*) AS Filas FROM "
                                       "MovimientoCaja WHERE ") +
                            delTurno + sinPosteo +
                            QStringLiteral(" AND idPuntoVenta IS NOT NULL GROUP BY idPuntoVenta ORDER BY idPuntoVenta"),
                        {idCaja, idJornada}, opciones))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto suma = rs.EsNulo(QStringLiteral("Suma")) ? Monto() : rs.MontoCampo(QStringLiteral("Suma"));
    // Sales of 80 and a refund of -80 on one terminal add up to 0: no entry is made, and both rows
    // keep a null bank movement.
    if (!(Monto() < suma)) continue;
    Posteo p;
    const QString punto = rs.Texto(QStringLiteral("idPuntoVenta"));
    p.Pedido.CodigoOperacion = IConstructorMovimientoBanco::MovimientoPredeterminadoPunto();
    p.Pedido.Monto = suma;
    p.Pedido.idPunto = punto;
    p.Pedido.InfoAdicional = punto + QStringLiteral(" #") + jornada + QStringLiteral(", Caja: ") + idCaja +
                             QStringLiteral(", Monto: ") + FormatoValores::formatear(suma, mascara);
    p.Pedido.CompletarInformacionEnPrompt = true;
    // Column and key let escribir find the same rows again: those of this terminal, within the
    // shift, still without a bank movement.
    p.Columna = QStringLiteral("idPuntoVenta");
    p.Clave = punto;
    // Counted by the same query that gave the sum, so amount and rows belong together.
    p.Filas = rs.Entero(QStringLiteral("Filas"));
    posteos_.push_back(std::move(p));
  }
  rs.Close();

  // The cash the shift hands over: its deposits made during the shift
  // (already posted) lower it, the closing's withdrawal is not in it and the
  // float's closing takes out what stays for the next shift.
  QVariantList valores{idCaja, idJornada};
  valores += valoresEfectivo;
  // The sum and the count cover different rows. With cash rows of 500 and 100 not yet posted and a
  // deposit of -200 that already has its bank movement, Suma is 400 but Filas is 2, because the
  // deposit's row keeps the link it has and is not updated again.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT SUM(Monto) AS Suma, SUM(CASE WHEN idMovimientoBanco IS NULL THEN 1 "
                                       "ELSE 0 END) AS Filas FROM MovimientoCaja WHERE ") +
                            delTurno + QStringLiteral(" AND ") + efectivo,
                        valores, opciones))
    return false;
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("Suma")) && Monto() < rs.MontoCampo(QStringLiteral("Suma"))) {
    Posteo p;
    const QString cuenta = CajaVentas(db_, sesion_).CuentaBancariaEfectivoCaja(idCaja);
    p.Pedido.CodigoOperacion = IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoEfectivo();
    p.Pedido.Monto = rs.MontoCampo(QStringLiteral("Suma"));
    p.Pedido.idCB = cuenta;
    p.Pedido.InfoAdicional = QStringLiteral("EFECTIVO JORNADA CAJA #") + jornada + QStringLiteral(", Caja: ") + idCaja;
    p.Pedido.CompletarInformacionEnPrompt = true;
    p.Pedido.RestringirCuentasSoloCaja = true;
    // Columna stays empty here, and that is how escribir recognises the cash entry and links its
    // rows by this condition instead of by a key.
    p.Condicion = efectivo;
    p.Valores = valoresEfectivo;
    p.Filas = rs.EsNulo(QStringLiteral("Filas")) ? 0 : rs.Entero(QStringLiteral("Filas"));
    posteos_.push_back(std::move(p));
  }
  rs.Close();

  // Each cheque or transfer with a destination account; a cash one is in
  // the cash deposit already.
  valores = {idCaja, idJornada};
  valores += valoresEfectivo;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento, idFormaDePago, Monto, CBDestino, Documento FROM "
                                       "MovimientoCaja WHERE ") +
                            delTurno + sinPosteo +
                            QStringLiteral(" AND idPuntoVenta IS NULL AND CBDestino IS NOT NULL AND NOT (") +
                            efectivo + QStringLiteral(") ORDER BY idMovimiento"),
                        valores, opciones))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto monto = rs.MontoCampo(QStringLiteral("Monto"));
    if (!(Monto() < monto)) continue;
    // Whatever is not a cheque is posted as a transfer, since the query has already taken out the
    // terminals and the cash.
    const bool cheque = rs.Texto(QStringLiteral("idFormaDePago")) == CajaVentas::FormaDePagoCheque();
    Posteo p;
    p.Pedido.CodigoOperacion = cheque ? IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoCHQ()
                                      : IConstructorMovimientoBanco::MovimientoPredeterminadoDepositoTransferencia();
    p.Pedido.Monto = monto;
    p.Pedido.idCB = rs.Texto(QStringLiteral("CBDestino"));
    p.Pedido.Documento = rs.Texto(QStringLiteral("Documento"));
    p.Pedido.InfoAdicional =
        (cheque ? QStringLiteral("CHEQUE JORNADA CAJA #") : QStringLiteral("DEP/TRANS JORNADA CAJA #")) + jornada;
    // The key is the row's own number, so each cheque or transfer has a bank movement to itself
    // and exactly one row to link.
    p.Columna = QStringLiteral("idMovimiento");
    p.Clave = rs.Entero(QStringLiteral("idMovimiento"));
    p.Filas = 1;
    p.VerificarReferencia = true;
    posteos_.push_back(std::move(p));
  }
  for (Posteo& p : posteos_) {
    // The shift's number made negative is its tag: shift 812 gives -812. escribir passes the same
    // value for the movements made during the shift, so both kinds can be found under one tag.
    p.Pedido.idMovimientoCaja = -idJornada;
    p.Pedido.BloquearControlDisponibilidad = true;
    p.Pedido.DeshabilitarBotonCancelar = true;
  }
  return true;
}

// The cheques and transfers whose number is in the bank already, each
// shown as the payments show it; those the user keeps out of the posting
// stay in their shift without a bank movement. False when the bank could
// not be read.
bool PosteoBancosJornada::verificarReferencias() {
  MovimientosCaja movimientos(db_, sesion_);
  std::vector<Posteo> quedan;
  for (Posteo& p : posteos_) {
    const QString referencia = p.Pedido.Documento.trimmed();
    // Terminals and cash are not looked up, and neither is a cheque or transfer without a number,
    // as there is nothing to compare.
    if (p.VerificarReferencia && !referencia.isEmpty()) {
      std::vector<IVentanasCaja::MovimientoBanco> encontrados;
      if (!movimientos.MovimientosBancoConReferencia(referencia, encontrados)) return false;
      if (!encontrados.empty() &&
          !RegistroServicios::obtener<IVentanasCaja>()->ConfirmarReferenciaDuplicada(nullptr, referencia, encontrados))
        continue;
    }
    quedan.push_back(std::move(p));
  }
  posteos_ = std::move(quedan);
  return true;
}

bool PosteoBancosJornada::escribir(qint32 idJornada, const QString& idCaja, const std::vector<qint32>& etiquetas,
                                   bool& yaPosteada) {
  // The pending mark is cleared first: a second station posting the same
  // shift waits here for this one, then finds nothing left to post.
  qint32 n = 0;
  if (!paso(Paso::Pendiente) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("UPDATE JornadaCaja SET BancosPendiente = 0 WHERE idJornada = ? AND BancosPendiente = 1"), &n,
          {idJornada}, {.avisarError = false}))
    return false;
  // The WHERE asks for the mark to be 1, so of two stations just the first changes a row. The
  // other gets 0 and stops before it writes any bank movement.
  if (n != 1) {
    yaPosteada = true;
    return false;
  }
  if (!etiquetas.empty()) {
    if (!paso(Paso::Etiquetas) ||
        !bancos_->EtiquetarJornada(db_, QList<qint32>(etiquetas.begin(), etiquetas.end()), -idJornada,
                                   sesion_.LoteAbierto(db_)))
      return false;
  }
  // Runs parallel to posteos_: bancos[k] is the bank movement of posteos_[k]. The linking below
  // relies on this, so no entry may be skipped or reordered in the loop.
  std::vector<qint32> bancos;
  for (const Posteo& p : posteos_) {
    if (!paso(Paso::Movimiento)) return false;
    bancos.push_back(bancos_->Escribir(db_, p.Pedido));
    // A number below 1 means that the movement was not written, and the whole shift is given up.
    if (bancos.back() < 1) return false;
  }
  // Exactly the rows that were summed point to each bank movement, or none
  // of it holds: one statement for the terminals, one for the cash and one
  // for the cheques and transfers.
  const QString enlazar = QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = ");
  const QString delTurno = QStringLiteral(
                               " WHERE idCaja = ? AND idJornada = ? AND idMovimientoBanco IS NULL AND Anulado = ") +
                           db_.Sintaxis().sFalse() + QStringLiteral(" AND ");
  // The statement must touch as many rows as were counted when reading. If a terminal's sum came
  // from 3 rows and a fourth was added since, the update links 4, the comparison fails and the
  // caller rolls everything back.
  const auto enlazarFilas = [&](const QString& sql, const QVariantList& valores, qint32 filas) {
    qint32 enlazados = 0;
    return paso(Paso::Enlace) && db_.EjecutarSQLParam(sql, &enlazados, valores, {.avisarError = false}) &&
           enlazados == filas;
  };
  // Builds one CASE statement for each column. Terminals P1 (3 rows, bank movement 901) and P2 (2
  // rows, 902) give two WHEN pairs and an IN list of two, with the values P1, 901, P2, 902,
  // register, shift, P1, P2, and 5 rows expected. The second turn does the same for cheques and
  // transfers by row number.
  for (const QString& columna : {QStringLiteral("idPuntoVenta"), QStringLiteral("idMovimiento")}) {
    QString casos, lista;
    QVariantList valores, claves;
    qint32 filas = 0;
    for (size_t k = 0; k < posteos_.size(); ++k) {
      if (posteos_[k].Columna != columna) continue;
      casos += QStringLiteral(" WHEN ? THEN ?");
      lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
      valores << posteos_[k].Clave << bancos[k];
      claves << posteos_[k].Clave;
      filas += posteos_[k].Filas;
    }
    // With no entry of this kind the statement would have a CASE without branches and an empty IN
    // list, which is not valid SQL.
    if (casos.isEmpty()) continue;
    // The values follow the text of the statement: the CASE pairs are already in, then come
    // register and shift, and the keys of the IN list go last.
    valores << idCaja << idJornada;
    valores += claves;
    if (!enlazarFilas(enlazar + QStringLiteral("CASE ") + columna + casos + QStringLiteral(" END") + delTurno +
                          columna + QStringLiteral(" IN (") + lista + QStringLiteral(")"),
                      valores, filas))
      return false;
  }
  for (size_t k = 0; k < posteos_.size(); ++k) {
    // Entries with a column were linked above; what is left is the cash deposit.
    if (!posteos_[k].Columna.isEmpty()) continue;
    // The bank movement goes first because its placeholder is in the SET, ahead of those of the
    // shift and of the condition.
    QVariantList valores{bancos[k], idCaja, idJornada};
    valores += posteos_[k].Valores;
    if (!enlazarFilas(enlazar + QStringLiteral("?") + delTurno + posteos_[k].Condicion, valores, posteos_[k].Filas))
      return false;
  }
  if (!paso(Paso::Evento)) return false;
  // The event's result is the result of the whole writing, so a posting that cannot be recorded is
  // rolled back with its bank movements.
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEventoPosteo, QStringLiteral("BCOJC"),
      QStringLiteral("Contabilización en bancos de la jornada de caja ") + QString::number(idJornada) +
          QStringLiteral(" (caja ") + idCaja + QStringLiteral(", ") + QString::number(posteos_.size()) +
          QStringLiteral(" movimientos bancarios)"),
      idJornada, idCaja, 0, &db_);
}
