/*
 * Undoes a payment on account, either as a dialogue through Anular or silently through Ejecutar,
 * both ending in transaccion. Leer gathers the payment's state for the messages and the question;
 * transaccion takes from it only the RWVS stamp and reads the rows again. There the payment is
 * marked first, then its companion, the bank and cash movements, the account movements and the
 * vouchers, and a refusal at any step rolls all of it back. The outcome travels as a Resultado,
 * with the reason of a refusal in motivo.
 */
#include "cuentas/AnulacionPagoCuenta.h"

#include <QVariant>

#include <map>
#include <set>

#include "caja/BloqueoCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/DerechosCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "seguridad/Seguridad.h"

namespace {

// A lot of 0 or less is written as a NULL of integer type, so that a row stamped without an open
// lot names none: 12 gives 12, 0 gives NULL.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

// What the void gives back to one movement: what the payment settled on it
// and the withholdings it carried, or what the companion consumed of it.
struct Devolucion {
  // Pagado and the two withholdings add up the payment's own detail rows, Consumido those of its
  // companion; a movement found in both gets all of it in one update.
  Monto Pagado, RetencionIVA, RetencionOtros, Consumido;
};

}  // namespace

AnulacionPagoCuenta::AnulacionPagoCuenta(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

// numeroJornada is used by BancoCerrado alone. Anulado and Cancelado end in the empty string
// because neither is a refusal, and Anular shows its own text for success.
QString AnulacionPagoCuenta::Mensaje(Resultado r, qint32 numeroJornada) {
  switch (r) {
    case Resultado::NoExiste:
      return QStringLiteral("El pago no existe.");
    case Resultado::YaAnulado:
      return QStringLiteral("Este pago ya fue anulado");
    case Resultado::VersionAnterior:
      return QString::fromUtf8("No se puede anular este pago porque el mismo fue generado con una versión anterior de ") +
             Seguridad::NombreProducto();
    case Resultado::BancoCerrado:
      return QString::fromUtf8(
                 "No se puede anular este pago porque está relacionado con un movimiento bancario cuya jornada ya fue "
                 "cerrada, intente primero deshacer la jornada bancaria número ") +
             QString::number(numeroJornada);
    case Resultado::CajaCerrada:
      return QString::fromUtf8(
          "No se puede anular este pago porque está relacionado con un movimiento de caja cuya jornada ya fue "
          "cerrada.");
    case Resultado::SinPermiso:
      return DerechosCuenta::TextoPermisoDenegado();
    case Resultado::Conflicto:
      return QStringLiteral("Conflicto de concurrencia");
    case Resultado::Fallido:
      return QStringLiteral("No se pudo anular el pago.");
    case Resultado::Anulado:
    case Resultado::Cancelado:
      break;
  }
  return {};
}

// An empty Jornada means that there are no movements, nullopt that the answer is unknown. The
// caller must keep the two apart, or a failed query would pass for a payment with nothing closed.
std::optional<AnulacionPagoCuenta::Jornada> AnulacionPagoCuenta::JornadaCerradaPago(qint32 tipo, qint32 idPagoCuenta) {
  QString sql;
  if (tipo == 0) {
    // Without the banks installed no payment has bank movements.
    if (!db_.ExisteTabla(QStringLiteral("MovimientoBancos"))) return Jornada{};
    sql = QStringLiteral("SELECT idJornada AS J FROM MovimientoBancos WHERE idPagoCuenta = ? ORDER BY idMovimiento");
  } else if (tipo == 1) {
    // In MovimientoCaja the payment's key sits in idCuenta, whereas in MovimientoCuenta the column
    // of that name holds the code of the account kind.
    sql = QStringLiteral("SELECT idJornada AS J FROM MovimientoCaja WHERE idCuenta = ? ORDER BY idMovimiento");
  } else {
    return std::nullopt;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {idPagoCuenta}, {.avisarError = false})) return std::nullopt;
  Jornada j;
  for (; !rs.Eof(); rs.MoveNext()) {
    j.HayMovimiento = true;
    // An idJornada that is not null marks a closed movement. Values NULL, 12, 15 give
    // HayMovimiento and Cerrada true and Numero 12, as later closings do not replace the first.
    if (!rs.EsNulo(QStringLiteral("J")) && !j.Cerrada) {
      j.Cerrada = true;
      j.Numero = rs.Entero(QStringLiteral("J"));
    }
  }
  return j;
}

std::optional<AnulacionPagoCuenta::Pago> AnulacionPagoCuenta::Leer(qint32 idPagoCuenta) {
  Pago p;
  p.idPagoCuenta = idPagoCuenta;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Anulado, RWVS, idCliente, idProveedor, idPersonal FROM PagosCuenta "
                                       "WHERE idPagoCuenta = ?"),
                        {idPagoCuenta}, {.avisarError = false}))
    return std::nullopt;
  // With no such row the Pago goes back with only its key filled; Anular recognises this state and
  // asks the table again before it says that the payment does not exist.
  if (rs.Eof()) return p;
  p.Anulado = rs.Logico(QStringLiteral("Anulado"));
  p.RWVS = rs.Entero(QStringLiteral("RWVS"));
  // The account kind: the one of the movements it settled, else its party.
  const QString cliente = rs.Texto(QStringLiteral("idCliente"));
  const QString proveedor = rs.Texto(QStringLiteral("idProveedor"));
  const QString personal = rs.Texto(QStringLiteral("idPersonal"));
  clsRecordset k;
  if (!db_.AbrirRsParam(k,
                        QStringLiteral("SELECT MC.idCuenta FROM PagosCuenta_Detalle PD INNER JOIN MovimientoCuenta MC "
                                       "ON PD.idMovimientoCuenta = MC.idMovimientoCuenta WHERE PD.idPagoCuenta = ? "
                                       "ORDER BY PD.idPagosCuenta_Detalle"),
                        {idPagoCuenta}, {.avisarError = false}))
    return std::nullopt;
  if (!k.Eof()) {
    // The first detail row decides; a code that PorCodigo does not know leaves Clase empty and
    // lets the party columns below decide.
    if (const DatosClaseCuenta* d = DatosClaseCuenta::PorCodigo(k.Texto(QStringLiteral("idCuenta")))) p.Clase = d->clase;
  }
  if (!p.Clase) {
    if (!cliente.isEmpty())
      p.Clase = ClaseCuenta::Cobrar;
    else if (!proveedor.isEmpty())
      p.Clase = ClaseCuenta::Pagar;
    else if (!personal.isEmpty())
      p.Clase = ClaseCuenta::Personal;
  }
  clsRecordset c;
  if (!db_.AbrirRsParam(c,
                        QStringLiteral("SELECT idPagoCuenta FROM PagosCuenta WHERE RebajaCreditoidPagoCuenta = ? AND "
                                       "RebajaCredito = ") +
                            db_.Sintaxis().sTrue(),
                        {idPagoCuenta}, {.avisarError = false}))
    return std::nullopt;
  // Voided companions count here as well, while transaccion accepts only one that is not voided,
  // so a payment can pass this check and still be refused there.
  p.TieneCompanero = !c.Eof();
  const std::optional<Jornada> bancos = JornadaCerradaPago(0, idPagoCuenta);
  const std::optional<Jornada> caja = JornadaCerradaPago(1, idPagoCuenta);
  if (!bancos || !caja) return std::nullopt;
  p.Bancos = *bancos;
  p.Caja = *caja;
  return p;
}

// A payment whose account kind is unknown is denied, because the rights are looked up by kind.
// Cash and bank are tested one after the other, so a payment with both needs both rights.
bool AnulacionPagoCuenta::permitido(const Pago& p) const {
  if (!p.Clase) return false;
  const DerechosCuenta& d = DerechosCuenta::De(*p.Clase);
  const QString& u = sesion_.usuario;
  if (p.Caja.HayMovimiento && !DerechosCuenta::Tiene(d.PagoPorCaja, u)) return false;
  if (p.Bancos.HayMovimiento && !DerechosCuenta::Tiene(d.PagoPorBanco, u)) return false;
  if (!p.Caja.HayMovimiento && !p.Bancos.HayMovimiento) return DerechosCuenta::PuedePagar(*p.Clase, u);
  return true;
}

AnulacionPagoCuenta::Resultado AnulacionPagoCuenta::Anular(qint32 idPagoCuenta) {
  const QString titulo = Seguridad::NombreProducto();
  auto avisar = [&](Resultado r, qint32 numero = 0, const QString& detalle = {}) {
    QString texto = Mensaje(r, numero);
    // For refusals such as Conflicto, transaccion puts the standard message itself in motivo;
    // without the comparison the user would read the same sentence twice.
    if (!detalle.isEmpty() && detalle != texto) texto += QStringLiteral("\n\n") + detalle;
    ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
    return r;
  };
  const std::optional<Pago> p = Leer(idPagoCuenta);
  if (!p) return avisar(Resultado::Fallido, 0, db_.UltimoError().text());
  if (!p->Clase && p->RWVS == 0 && !p->Anulado && !p->TieneCompanero) {
    // No such payment, or one that names nobody.
    clsRecordset rs;
    // If the row does exist, or this query fails, control goes on and the missing companion
    // refuses the payment as VersionAnterior.
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT idPagoCuenta FROM PagosCuenta WHERE idPagoCuenta = ?"),
                         {idPagoCuenta}, {.avisarError = false}) &&
        rs.Eof())
      return avisar(Resultado::NoExiste);
  }
  if (p->Anulado) return avisar(Resultado::YaAnulado);
  if (!p->TieneCompanero) return avisar(Resultado::VersionAnterior);
  if (p->Bancos.Cerrada) return avisar(Resultado::BancoCerrado, p->Bancos.Numero);
  if (p->Caja.Cerrada) return avisar(Resultado::CajaCerrada);
  if (!permitido(*p)) {
    DerechosCuenta::AvisarPermisoDenegado();
    return Resultado::SinPermiso;
  }
  // Asked before the transaction begins, so that it holds no row or register while the user
  // thinks. A payment changed meanwhile is caught by the RWVS stamp read earlier.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea anular este pago?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, titulo) != vb::Yes)
    return Resultado::Cancelado;

  QString motivo;
  qint32 numero = 0;
  const Resultado r = transaccion(idPagoCuenta, p->RWVS, motivo, numero);
  if (r == Resultado::Anulado) {
    ServicioMensajes::MsgBox(QString::fromUtf8("Pago anulado con éxito"), vb::Information, titulo);
    return r;
  }
  return avisar(r, numero, motivo);
}

// Asks for neither right nor confirmation; both are Anular's part, so a caller settles them
// beforehand.
AnulacionPagoCuenta::Resultado AnulacionPagoCuenta::Ejecutar(qint32 idPagoCuenta, qint32 rwvsOfrecido,
                                                             QString& motivo) {
  qint32 numero = 0;
  const Resultado r = transaccion(idPagoCuenta, rwvsOfrecido, motivo, numero);
  if (r != Resultado::Anulado && motivo.isEmpty()) motivo = Mensaje(r, numero);
  return r;
}

// The caller gets the reason in motivo and, in numero, the bank closing that blocked the void.
// Marking the payment comes first because its row is what two stations voiding the same payment
// compete for; the later one is stopped before it touches anything else.
AnulacionPagoCuenta::Resultado AnulacionPagoCuenta::transaccion(qint32 idPagoCuenta, qint32 rwvsOfrecido,
                                                                QString& motivo, qint32& numero) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString verdadero = s.sTrue();
  const QString falso = s.sFalse();
  // The server's clock and the lot, once for the whole void; the lot
  // inside the transaction that stamps the rows, so that it cannot be
  // closed in between.
  const QDateTime ahora = sesion_.Ahora();
  if (!db_.vBeginTrans()) {
    motivo = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  const QVariant lote = loteONulo(sesion_.LoteAbierto(db_));
  // The registers whose lock the void takes; what this station keeps of
  // them is forgotten at the end, whatever the end.
  std::set<QString> cajas;
  auto olvidar = [&] {
    for (const QString& caja : cajas) cache_.Olvidar(caja);
  };
  auto fallo = [&](Resultado r, const QString& por = {}) {
    // The error text is taken before the rollback, which runs on the same connection and could
    // replace it. A motivo that already holds text is kept.
    if (motivo.isEmpty()) motivo = por.isEmpty() && r == Resultado::Fallido ? db_.UltimoError().text() : por;
    db_.vRollBackTrans();
    olvidar();
    return r;
  };
  // n receives the number of rows changed, on which the steps below base their conflict checks.
  // The two voucher updates pass null instead, as a payment without vouchers is normal and zero
  // rows is no failure.
  auto ejecutar = [&](const QString& sql, const QVariantList& valores, qint32* n) {
    return db_.EjecutarSQLParam(sql, n, valores, {.avisarError = false});
  };
  qint32 n = 0;

  // 1. The payment the user was offered, still not voided and unchanged.
  if (!paso(Paso::Pago) ||
      !ejecutar(QStringLiteral("UPDATE PagosCuenta SET Anulado = ") + verdadero +
                    QStringLiteral(", FechaAnulacion = ?, idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idPagoCuenta = ? "
                                   "AND Anulado = ") +
                    falso + QStringLiteral(" AND RWVS = ?"),
                {ahora, lote, idPagoCuenta, rwvsOfrecido}, &n))
    return fallo(Resultado::Fallido);
  // With RWVS 7 offered, the first void writes 8; a second one still holding 7 matches no row and
  // gets n = 0.
  if (n != 1) {
    // Voided meanwhile, or changed: nothing of this void is written.
    clsRecordset rs;
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT Anulado FROM PagosCuenta WHERE idPagoCuenta = ?"), {idPagoCuenta},
                         {.avisarError = false}) &&
        !rs.Eof() && rs.Logico(QStringLiteral("Anulado")))
      return fallo(Resultado::YaAnulado, Mensaje(Resultado::YaAnulado));
    return fallo(Resultado::Conflicto, Mensaje(Resultado::Conflicto));
  }

  // 2. Its credit-reduction companion; without one the payment is older
  // than the pairing and cannot be undone this way.
  if (!paso(Paso::Companero) ||
      !ejecutar(QStringLiteral("UPDATE PagosCuenta SET Anulado = ") + verdadero +
                    QStringLiteral(", FechaAnulacion = ?, idLoteTransporte = ?, RWVS = RWVS + 1 WHERE "
                                   "RebajaCreditoidPagoCuenta = ? AND RebajaCredito = ") +
                    verdadero + QStringLiteral(" AND Anulado = ") + falso,
                {ahora, lote, idPagoCuenta}, &n))
    return fallo(Resultado::Fallido);
  if (n < 1) return fallo(Resultado::VersionAnterior, Mensaje(Resultado::VersionAnterior));

  // 3. Every bank movement, each in an open period: the first closed one
  // names its closing.
  if (!paso(Paso::Bancos)) return fallo(Resultado::Fallido);
  if (db_.ExisteTabla(QStringLiteral("MovimientoBancos"))) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimiento, idJornada, Anulado FROM MovimientoBancos WHERE "
                                         "idPagoCuenta = ? ORDER BY idMovimiento"),
                          {idPagoCuenta}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    std::vector<qint32> abiertos;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The closing is tested before Anulado, so even a voided movement blocks the void if its
      // period is closed.
      if (!rs.EsNulo(QStringLiteral("idJornada"))) {
        numero = rs.Entero(QStringLiteral("idJornada"));
        return fallo(Resultado::BancoCerrado, Mensaje(Resultado::BancoCerrado, numero));
      }
      if (!rs.Logico(QStringLiteral("Anulado"))) abiertos.push_back(rs.Entero(QStringLiteral("idMovimiento")));
    }
    // The updates wait until the whole list has been read, so one closed movement refuses the void
    // before any of its neighbours is written. The WHERE repeats both conditions, and an n other
    // than 1 tells that the row changed after the read.
    for (qint32 id : abiertos) {
      if (!ejecutar(QStringLiteral("UPDATE MovimientoBancos SET Anulado = ") + verdadero +
                        QStringLiteral(", FechaAnulacion = ?, idLoteTransporte = ? WHERE idMovimiento = ? AND "
                                       "idJornada IS NULL AND Anulado = ") +
                        falso,
                    {ahora, lote, id}, &n))
        return fallo(Resultado::Fallido);
      if (n != 1) return fallo(Resultado::BancoCerrado, Mensaje(Resultado::BancoCerrado, numero));
    }
  }

  // 4. Every cash movement, behind the lock of its register: a closing
  // read before this void finds the register changed, and one that got
  // there first left the movement stamped.
  if (!paso(Paso::Caja)) return fallo(Resultado::Fallido);
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimiento, idCaja, idJornada, Anulado FROM MovimientoCaja WHERE "
                                         "idCuenta = ? ORDER BY idMovimiento"),
                          {idPagoCuenta}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    std::vector<qint32> abiertos;
    for (; !rs.Eof(); rs.MoveNext()) {
      if (!rs.EsNulo(QStringLiteral("idJornada")))
        return fallo(Resultado::CajaCerrada, Mensaje(Resultado::CajaCerrada));
      if (rs.Logico(QStringLiteral("Anulado"))) continue;
      abiertos.push_back(rs.Entero(QStringLiteral("idMovimiento")));
      cajas.insert(rs.Texto(QStringLiteral("idCaja")));
    }
    BloqueoCaja bloqueo(db_, sesion_, cache_);
    // The set names each register once however many movements it has, and gives them in sorted
    // order, so two voids that share registers ask for the locks in the same sequence and do not
    // wait for each other in a circle.
    for (const QString& caja : cajas) {
      const QString razon = bloqueo.Tomar(caja);
      if (!razon.isEmpty()) return fallo(Resultado::CajaCerrada, Mensaje(Resultado::CajaCerrada));
    }
    for (qint32 id : abiertos) {
      if (!ejecutar(QStringLiteral("UPDATE MovimientoCaja SET Anulado = ") + verdadero +
                        QStringLiteral(", FechaAnulacion = ?, idLoteTransporte = ? WHERE idMovimiento = ? AND "
                                       "idJornada IS NULL AND Anulado = ") +
                        falso,
                    {ahora, lote, id}, &n))
        return fallo(Resultado::Fallido);
      if (n != 1) return fallo(Resultado::CajaCerrada, Mensaje(Resultado::CajaCerrada));
    }
  }

  // 5. The movements: what the payment settled opens again, what its
  // companion consumed is available again. Each row recomputed here and
  // written on the stamp read, in the order of their keys.
  if (!paso(Paso::Movimientos)) return fallo(Resultado::Fallido);
  std::map<qint32, Devolucion> devoluciones;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimientoCuenta, MontoAPagar, Retencion, RetencionImpuesto FROM "
                                         "PagosCuenta_Detalle WHERE idPagoCuenta = ?"),
                          {idPagoCuenta}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    for (; !rs.Eof(); rs.MoveNext()) {
      // A movement settled by several detail rows is summed: 30 and 20 become Pagado 50 and a
      // single update.
      Devolucion& d = devoluciones[rs.Entero(QStringLiteral("idMovimientoCuenta"))];
      d.Pagado += rs.MontoCampo(QStringLiteral("MontoAPagar"));
      d.RetencionOtros += rs.MontoCampo(QStringLiteral("Retencion"));
      d.RetencionIVA += rs.MontoCampo(QStringLiteral("RetencionImpuesto"));
    }
    clsRecordset c;
    // The companion has carried Anulado since the second step, so this query must not ask for rows
    // that are not voided: it would find none.
    if (!db_.AbrirRsParam(c,
                          QStringLiteral("SELECT PD.idMovimientoCuenta, PD.MontoAPagar FROM PagosCuenta_Detalle PD "
                                         "INNER JOIN PagosCuenta P ON PD.idPagoCuenta = P.idPagoCuenta WHERE "
                                         "P.RebajaCreditoidPagoCuenta = ? AND P.RebajaCredito = ") +
                              verdadero,
                          {idPagoCuenta}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    for (; !c.Eof(); c.MoveNext())
      devoluciones[c.Entero(QStringLiteral("idMovimientoCuenta"))].Consumido +=
          c.MontoCampo(QStringLiteral("MontoAPagar"));
  }
  // The map walks its keys in ascending order, so voids that share movements update them in the
  // same sequence. The row is read inside the loop to have its latest RWVS just before the write.
  for (const auto& [id, d] : devoluciones) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Cancelado, Debe, Haber, TotalRetencionesIVA, TotalRetencionesOtros, "
                                         "RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                          {id}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    if (rs.Eof()) return fallo(Resultado::Conflicto, Mensaje(Resultado::Conflicto));
    // Pagado comes off Cancelado and Haber; Consumido goes back onto Cancelado and comes off Debe.
    // With Pagado 60, Cancelado 100 and Haber 60 become 40 and 0; with Consumido 25, Cancelado 10
    // and Debe 25 become 35 and 0.
    const Monto cancelado = rs.MontoCampo(QStringLiteral("Cancelado")) - d.Pagado + d.Consumido;
    const Monto debe = rs.MontoCampo(QStringLiteral("Debe")) - d.Consumido;
    const Monto haber = rs.MontoCampo(QStringLiteral("Haber")) - d.Pagado;
    const Monto iva = rs.MontoCampo(QStringLiteral("TotalRetencionesIVA")) - d.RetencionIVA;
    const Monto otros = rs.MontoCampo(QStringLiteral("TotalRetencionesOtros")) - d.RetencionOtros;
    if (!ejecutar(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = ?, Debe = ?, Haber = ?, "
                                 "TotalRetencionesIVA = ?, TotalRetencionesOtros = ?, idLoteTransporte = ?, RWVS = "
                                 "RWVS + 1 WHERE idMovimientoCuenta = ? AND RWVS = ?"),
                  {cancelado.toStringFijo(), debe.toStringFijo(), haber.toStringFijo(), iva.toStringFijo(),
                   otros.toStringFijo(), lote, id, rs.Entero(QStringLiteral("RWVS"))},
                  &n))
      return fallo(Resultado::Fallido);
    if (n != 1) return fallo(Resultado::Conflicto, Mensaje(Resultado::Conflicto));
  }

  // 6. Its detail rows leave their income-tax voucher.
  if (!paso(Paso::Comprobantes) ||
      !ejecutar(QStringLiteral("UPDATE PagosCuenta_Detalle SET idComprobantesRetencionISLRCxP = NULL WHERE "
                               "idPagoCuenta = ?"),
                {idPagoCuenta}, nullptr))
    return fallo(Resultado::Fallido);

  // 7. Its withholding vouchers are annulled.
  if (!paso(Paso::Retenciones) ||
      !ejecutar(QStringLiteral("UPDATE PagosCuentaRetenciones SET Anulado = ") + verdadero +
                    QStringLiteral(", FechaAnulacion = ? WHERE idPagoCuenta = ? AND Anulado = ") + falso,
                {ahora, idPagoCuenta}, nullptr))
    return fallo(Resultado::Fallido);

  // Until here nothing is final: a commit that fails goes through fallo like a failed statement.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido);
  // Forgotten after the commit, because a cache refilled earlier could still hold the amounts from
  // before the void.
  olvidar();
  return Resultado::Anulado;
}
