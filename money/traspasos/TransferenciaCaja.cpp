/*
 * Moves cash between two registers in two stages. Transferir asks for the amount and the
 * destination and ends in Registrar, which can also be called alone and so checks the amount
 * again, asks for the right and writes both movements and the event in one transaction. The open
 * state seen during the questions only ends a hopeless dialogue early; the check that decides is
 * the one made while taking the locks.
 */
#include "traspasos/TransferenciaCaja.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/IDialogosCaja.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {

// Numbers of the texts that cadena() loads. kTransferir and kALaSiguienteCaja are the two halves
// of one sentence, with the amount between them.
constexpr int kSoloUnaCaja = 63401;
constexpr int kMontoATransferir = 63402;
constexpr int kTituloDestino = 63403;
constexpr int kTransferir = 63404;
constexpr int kALaSiguienteCaja = 63405;
constexpr int kConExito = 63406;
constexpr int kNoRegistrada = 63407;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }
QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

TransferenciaCaja::TransferenciaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), cache_(cache) {}

QString TransferenciaCaja::DescripcionEvento(const QString& idOrigen, const QString& idDestino, const Monto& monto) {
  return QStringLiteral("Transferencia de ") + enMoneda(monto) + QStringLiteral(" desde ") + idOrigen +
         QStringLiteral(" hacia ") + idDestino;
}

// A failed read gives nullopt and a read without rows an empty list. The database is told not to
// report the error itself, which leaves the message to the caller.
std::optional<std::vector<TransferenciaCaja::Opcion>> TransferenciaCaja::OtrasCajas(const QString& idOrigen) {
  clsRecordset rs;
  // The default register of workstations without one takes no cash.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCaja, Descripcion FROM Cajas WHERE idCaja <> ? AND idCaja <> ? ORDER "
                                       "BY idCaja"),
                        {idOrigen, CajaVentas::CodigoPredeterminado()}, {.avisarError = false}))
    return std::nullopt;
  std::vector<Opcion> r;
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({rs.Texto(QStringLiteral("idCaja")), rs.Texto(QStringLiteral("Descripcion"))});
  return r;
}

TransferenciaCaja::Resultado TransferenciaCaja::Transferir(const QString& idOrigen, const QString& titulo,
                                                           const Elegir& elegir) {
  const std::optional<std::vector<Opcion>> otras = OtrasCajas(idOrigen);
  // A list that cannot be read ends like an empty one, with the same message.
  if (!otras || otras->empty()) {
    dialogos_.Avisar(cadena(kSoloUnaCaja), titulo);
    return Resultado::SinOtraCaja;
  }
  CajaVentas caja(db_, sesion_, cache_);
  // Asked before the amount, so a closed source ends the dialogue without any question.
  if (!caja.EstadoCaja(idOrigen, false, false)) return Resultado::CajaCerrada;
  Monto monto;
  // An amount of zero or less counts as a cancelled prompt.
  if (!dialogos_.PedirMonto(cadena(kMontoATransferir), Monto(), monto) || monto <= Monto())
    return Resultado::Cancelada;
  QString destino;
  if (otras->size() == 1)
    destino = otras->front().idCaja;
  else {
    const QString texto =
        cadena(kTransferir) + QLatin1Char(' ') + enMoneda(monto) + QLatin1Char(' ') + cadena(kALaSiguienteCaja);
    // `elegir` gets the list already read, while the application's prompt takes a query and fills
    // `destino` itself.
    if (elegir) {
      destino = elegir(*otras, cadena(kTituloDestino), texto);
    } else if (!Core::PedirElementoLista(
                   QStringLiteral("SELECT idCaja, Descripcion FROM Cajas WHERE idCaja <> ") +
                       db_.Sintaxis().Strg(idOrigen, false) + QStringLiteral(" ORDER BY idCaja"),
                   destino, texto, {}, false, cadena(kTituloDestino), &db_)) {
      // A prompt that was not accepted must leave no code behind, as an empty one is what cancels
      // below.
      destino.clear();
    }
  }
  if (destino.isEmpty()) return Resultado::Cancelada;
  if (!caja.EstadoCaja(destino, false, false)) {
    dialogos_.Avisar(BloqueoCaja::TextoCajaCerrada(destino), titulo);
    return Resultado::CajaCerrada;
  }
  return Registrar(idOrigen, destino, monto, titulo);
}

TransferenciaCaja::Resultado TransferenciaCaja::Registrar(const QString& idOrigen, const QString& idDestino,
                                                          const Monto& monto, const QString& titulo) {
  // A transfer to the same register would only write two rows that cancel out, so it is refused
  // along with amounts not above 0, without a message.
  if (monto <= Monto() || idOrigen == idDestino) return Resultado::Cancelada;
  QString autorizadoPor;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, sesion_.usuario, QString(), true, true,
                                                        &autorizadoPor))
    return Resultado::SinPermiso;
  if (autorizadoPor.isEmpty()) autorizadoPor = sesion_.usuario;

  QString error;
  bool cerrada = false;
  bool ok = db_.vBeginTrans();
  // No transaction was opened, so there is nothing to roll back; the reason is told at the end
  // like the others.
  if (!ok) {
    error = db_.UltimoError().text();
  } else {
    // Both locks, the lower code first, before any row: whoever comes
    // second waits for the whole of the first.
    BloqueoCaja bloqueo(db_, sesion_, cache_);
    // From C2 to C1 this is false and C1 is locked first; from C1 to C2 it is true and C1 is again
    // first.
    const bool origenPrimero = idOrigen < idDestino;
    ok = paso(Paso::Bloqueo);
    // Stops at the first register that refuses, whose text becomes the reason; the second lock is
    // then not tried.
    for (const QString& c : {origenPrimero ? idOrigen : idDestino, origenPrimero ? idDestino : idOrigen}) {
      if (!ok) break;
      error = bloqueo.Tomar(c);
      ok = error.isEmpty();
      cerrada = !ok;
    }
    // Moving 100 from C1 to C2 stores -100 in C1 with Entrada true and +100 in C2 with Entrada
    // false. The flag runs against the sign in both rows, and must stay so for the shift totals.
    FilaMovimientoCaja salida;
    salida.idCaja = idOrigen;
    salida.idFormaDePago = CajaVentas::FormaDePagoEfectivo();
    salida.InfoAdic = QStringLiteral("TRANS HACIA ") + idDestino;
    salida.Entrada = true;
    salida.idOperacionCaja = OperacionSalida();
    salida.Monto = -monto;
    // Only the cash form is shared by both rows; every other field set above has to be replaced in
    // the copy.
    FilaMovimientoCaja entrada = salida;
    entrada.idCaja = idDestino;
    entrada.InfoAdic = QStringLiteral("TRANS DESDE ") + idOrigen;
    entrada.Entrada = false;
    entrada.idOperacionCaja = OperacionEntrada();
    entrada.Monto = monto;
    MovimientosCaja movimientos(db_, sesion_, cache_);
    // Each step tests `ok` first, so nothing more is written after a failure and the commit is
    // reached only when all the steps before it succeeded.
    ok = ok && paso(Paso::Salida) && movimientos.AgregarFila(salida);
    ok = ok && paso(Paso::Entrada) && movimientos.AgregarFila(entrada);
    ok = ok && paso(Paso::Evento) &&
         Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("TRCA"),
                                                         DescripcionEvento(idOrigen, idDestino, monto), 0, QString(),
                                                         0, &db_, autorizadoPor);
    ok = ok && paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) {
      // Read before the rollback, which could replace the database's last error. The text of a
      // refused lock takes precedence.
      if (error.isEmpty()) error = db_.UltimoError().text();
      db_.vRollBackTrans();
    }
  }
  // Both registers are dropped from the cache whatever the outcome, so the next reading does not
  // rest on what was kept during the attempt.
  cache_.Olvidar(idOrigen);
  cache_.Olvidar(idDestino);
  // Messages wait until here because a window left open inside the transaction would keep both
  // registers locked for the other stations.
  if (ok) {
    dialogos_.Informar(cadena(kConExito), titulo);
    return Resultado::Realizada;
  }
  // The general text serves when neither a lock nor the database gave a reason, as when AlPaso
  // refuses a step.
  dialogos_.Avisar(error.isEmpty() ? cadena(kNoRegistrada) : error, titulo);
  return cerrada ? Resultado::CajaCerrada : Resultado::Fallida;
}
