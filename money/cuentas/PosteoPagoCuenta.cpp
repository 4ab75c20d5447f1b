/*
 * Posts a payment on account in two stages: planificar checks everything and reads the movements
 * into a plan, then escribir writes the payment, its lines, the money, the credit companion, the
 * credits consumed and the withholdings, in that order. Postear joins them, either inside the
 * caller's transaction or in one of its own, whose body can run again from the same plan. The
 * AlPaso hook is consulted along the way and can stop the posting at a step.
 */
#include "cuentas/PosteoPagoCuenta.h"

#include <QVariant>

#include "AperturaConexion.h"
#include "RegistroServicios.h"
#include "bancos/SaldoDisponibleBanco.h"
#include "clsDB.h"
#include "cuentas/SaldosCuentas.h"
#include "clsRecordset.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/PermisosPagoCuenta.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "taxes/clsRenglonRetencionesISLR.h"

namespace {

// The null keeps its type, so it is bound as an integer and not as an untyped value.
QVariant nuloEntero() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
QString fijo(const Monto& m) { return m.toStringFijo(); }

// The smallest amount the currency can express, built in ten-thousandths. With 2 decimals the loop
// runs twice, e becomes 100 and the result is 0.01; with 0 decimals it is 1. Decimals outside
// Monto's range are brought into it first.
Monto minimoDe(qint32 decimales) {
  qint64 e = 1;
  for (int i = qBound(0, decimales, Monto::kDecimales); i < Monto::kDecimales; ++i) e *= 10;
  return Monto::desdeDiezmilesimas(e);
}

Monto absoluto(const Monto& m) { return m < Monto() ? -m : m; }

// The server stopped the posting because of another station's work at the
// same rows: it chose it as a deadlock's victim, or it waited for a lock in
// vain. A lost link is no conflict.
bool FalloPorConcurrencia(clsDB& db) {
  // The two numbers below are MySQL's own, 1213 for a deadlock and 1205 for a lock wait timeout,
  // so on another engine they would prove nothing.
  if (db.SintaxisSQL() != esSQL_MySQL) return false;
  const int n = AperturaConexion::numeroError(db.UltimoError());
  return n == 1213 || n == 1205;
}

}  // namespace

PosteoPagoCuenta::PosteoPagoCuenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

// Amounts are net plus tax. Lines of 1000, credits of 300 and withholdings of 50 give a
// MontoAPagar of 700 and a NetoAPagar of 650. The credit's own withholdings lower only
// NetoCredito: with 20 withheld it is 280, yet the full 300 still comes off the payment. Without
// credits or withholdings their totals keep their initial values.
PosteoPagoCuenta::Totales PosteoPagoCuenta::Calcular(const clsRenglonPagoACuenta& lineas,
                                                     const clsRenglonPagoACuenta* creditos,
                                                     const clsRenglonRetencionesISLR* retenciones) {
  Totales t;
  const auto l = lineas.Totales();
  t.TotalOperacion = l.PagoSinImpuestos + l.PagoImpuestos;
  if (creditos) {
    const auto c = creditos->Totales();
    t.TotalCredito = c.PagoSinImpuestos + c.PagoImpuestos;
    t.RetencionesCredito = c.RetencionesMonto + c.RetencionesImpuesto;
    t.NetoCredito = t.TotalCredito - t.RetencionesCredito;
  }
  t.CreditoUtilizado = t.TotalCredito;
  t.MontoAPagar = t.TotalOperacion - t.CreditoUtilizado;
  if (retenciones) t.RetencionesISLR = retenciones->TotalRetenciones();
  t.NetoAPagar = t.MontoAPagar - t.RetencionesISLR;
  return t;
}

Monto PosteoPagoCuenta::CreditoDisponible(const clsRenglonPagoACuenta& lineas, const clsRenglonPagoACuenta& creditos,
                                          const clsRenglonRetencionesISLR* retenciones) {
  const Totales t = Calcular(lineas, &creditos, retenciones);
  // What the lines can still absorb: 1000 less 50 withheld and 300 of credit already used leaves
  // 650. An excess is reported as 0, not as a negative amount.
  const Monto d = t.TotalOperacion - t.RetencionesISLR - t.CreditoUtilizado;
  return d < Monto() ? Monto() : d;
}

// The step is counted before the hook is asked, so one that the hook stops is counted too. Without
// a hook every step goes ahead.
bool PosteoPagoCuenta::paso(Paso p, qint32 renglon) {
  ++sentencias_;
  return !AlPaso || AlPaso(p, renglon);
}

// Fills the plan without writing anything itself; Posteado from here means only that the plan may
// go on to be written. The checks on the lists come first, then the rights, then the reading of
// the movements, so a malformed payment is refused before the database is asked for them.
PosteoPagoCuenta::Resultado PosteoPagoCuenta::planificar(const Pago& pago, Plan& plan, QString& motivo) {
  if (!pago.lineas || pago.lineas->Renglones() < 1) {
    motivo = QStringLiteral("Debe agregar primero movimientos a la lista antes de validar");
    return Resultado::Rechazado;
  }
  const clsRenglonPagoACuenta& lineas = *pago.lineas;
  const DatosClaseCuenta* clase = DatosClaseCuenta::PorCodigo(lineas.Cuenta());
  // The account code must be known and the party named. The lines may leave the actor column
  // blank, but one they do state has to match the account's, ignoring case.
  if (!clase || lineas.idActor().isEmpty() ||
      (!lineas.Actor().isEmpty() && lineas.Actor().compare(clase->columna, Qt::CaseInsensitive) != 0)) {
    motivo = QStringLiteral("El pago no indica a quién corresponde.");
    return Resultado::Rechazado;
  }
  // This name is joined into the INSERT text, where a placeholder cannot stand for a column, so it
  // comes from the account's data and not from the lines.
  plan.columnaActor = clase->columna;
  const bool anulacion = lineas.ModoAnulacion();
  const bool conCredito = pago.creditos && pago.creditos->Renglones() > 0;
  const bool conRetenciones = pago.retenciones && pago.retenciones->Cuenta() > 0;
  // Credit has to be in its credit mode and belong to the same account and the same party;
  // otherwise one party's credit would pay another's debt.
  if (conCredito && (!pago.creditos->UtilizarCredito() || pago.creditos->ModoAnulacion() ||
                     pago.creditos->Cuenta() != lineas.Cuenta() ||
                     pago.creditos->idActor().compare(lineas.idActor(), Qt::CaseInsensitive) != 0)) {
    motivo = QStringLiteral("El crédito utilizado no corresponde a esta cuenta.");
    return Resultado::Rechazado;
  }
  if (anulacion && (conCredito || conRetenciones)) {
    motivo = QStringLiteral("La anulación de adelantos o créditos no lleva créditos ni retenciones.");
    return Resultado::Rechazado;
  }
  if (!anulacion && lineas.UtilizarCredito()) {
    motivo = QStringLiteral("El pago no fue preparado.");
    return Resultado::Rechazado;
  }

  // The route's right, and the credit right for withholdings.
  const qint32 ruta = pago.directoAlBanco || pago.transferenciaBanco ? PermisosPagoCuenta::PagoPorBanco(clase->clase)
                                                                     : PermisosPagoCuenta::PagoPorCaja(clase->clase);
  // A sale settled with nothing but its own credit moves no money, so the route's right is not
  // asked. Withholdings, a list of payment forms or a void bring that check back.
  const bool sinDinero = pago.creditoDeLaVenta && conCredito && !conRetenciones && !pago.formas && !anulacion;
  if ((!sinDinero && !PermisosPagoCuenta::Tiene(ruta)) ||
      (conRetenciones && !PermisosPagoCuenta::Tiene(PermisosPagoCuenta::Credito(clase->clase)))) {
    motivo = QStringLiteral("No tiene permiso para realizar esta función");
    return Resultado::SinPermiso;
  }

  plan.totales = Calcular(lineas, conCredito ? pago.creditos : nullptr, conRetenciones ? pago.retenciones : nullptr);
  const Totales& t = plan.totales;
  // The base of the withholdings may not exceed the untaxed amount being paid: a base of 900
  // against lines of 800 is refused.
  if (conRetenciones && lineas.TotalPagoSinImpuestos() < pago.retenciones->TotalBase()) {
    motivo = QStringLiteral("No se puede agregar mas retenciones");
    return Resultado::Rechazado;
  }
  // Read once and kept in the plan, so that a repeated transaction works from this same reading
  // and not from rows another station has changed since.
  if (!lineas.LeerMovimientos(db_, sesion_, plan.lineas, motivo)) return Resultado::Rechazado;
  if (conCredito && !pago.creditos->LeerMovimientos(db_, sesion_, plan.creditos, motivo)) return Resultado::Rechazado;
  // Credit and withholdings together never pay more than the lines: the
  // money asked is never below 0.
  if (t.NetoAPagar < Monto() || t.NetoCredito < Monto()) {
    motivo = QStringLiteral("El crédito utilizado y las retenciones superan el monto del pago.");
    return Resultado::Rechazado;
  }

  // The money: none when the net is 0 within the currency's minimum.
  const Monto minimo = minimoDe(sesion_.decimalesMoneda);
  // With a minimum of 0.01, a net of 0.004 counts as no money and the payment forms are not looked
  // at; a net of 0.01 does count.
  plan.hayDinero = !(absoluto(t.NetoAPagar) < minimo);
  if (plan.hayDinero) {
    // The forms must match the net after rounding, whatever their sign: with 2 decimals, a net of
    // 650.004 needs forms for exactly 650.00.
    const Monto neto = t.NetoAPagar.redondear(sesion_.decimalesMoneda);
    if (!pago.formas || pago.formas->Renglones() < 1 || absoluto(pago.formas->APagar()) != neto ||
        !pago.formas->Listo()) {
      motivo = QStringLiteral("Faltan las formas de pago del monto a pagar.");
      return Resultado::Rechazado;
    }
  }

  // The name is looked up only for suppliers and staff. A failed or empty read leaves the
  // beneficiary blank and does not stop the payment.
  if (clase->clase != ClaseCuenta::Cobrar) {
    clsRecordset rs;
    const QString sql = clase->clase == ClaseCuenta::Pagar
                            ? QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?")
                            : QStringLiteral("SELECT Nombre AS Descripcion FROM Personal WHERE idPersonal = ?");
    if (db_.AbrirRsParam(rs, sql, {lineas.idActor()}, {.avisarError = false}) && !rs.Eof())
      plan.beneficiario = rs.Texto(QStringLiteral("Descripcion"));
  }
  // The invoice and control data gathered here are handed to the withholdings' Guardar at the end
  // of the posting. A failure counts as a failed read, with the database's message, and not as a
  // refusal of the payment.
  if (conRetenciones && !lineas.FacturaControlCompraUnicaOK(db_, plan.facturaUnica, plan.controlUnico,
                                                            plan.fechaUnica, plan.facturas, plan.controles)) {
    motivo = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  return Resultado::Posteado;
}

// With enTransaccion the caller owns the transaction: after a failure the rows already written are
// the caller's to roll back, and neither the balance marks nor TrasConfirmar happen here. Without
// it both follow the commit. idPagoCuenta stays 0 unless the result is Posteado.
PosteoPagoCuenta::Resultado PosteoPagoCuenta::Postear(const Pago& pago, bool enTransaccion, qint32& idPagoCuenta,
                                                      QString& motivo) {
  idPagoCuenta = 0;
  motivo.clear();
  sentencias_ = 0;
  Plan plan;
  const Resultado r = planificar(pago, plan, motivo);
  if (r != Resultado::Posteado) return r;
  // Whatever the bank movements of the money must ask is asked now, before
  // the transaction begins; inside it they are only written.
  if (plan.hayDinero && pago.directoAlBanco) {
    clsRenglonFormaDePago& formas = *pago.formas;
    formas.SetSesion(sesion_);
    formas.SetModoBanco(true);
    formas.SetModoTransferencia(pago.transferenciaBanco);
    const clsRenglonPagoACuenta& l = *pago.lineas;
    const bool esCxC = l.Cuenta() == QLatin1String("CXCOBRAR");
    // Paying a receivable brings money in and paying the other accounts takes it out. A void turns
    // this round, so voiding a receivable's advance is an outflow and goes through the
    // confirmation below.
    const bool ingreso = l.ModoAnulacion() ? !esCxC : esCxC;
    if (!formas.PrepararRenglonesBancos(ingreso, l.Concepto(), plan.beneficiario)) {
      motivo = formas.UltimoMotivo();
      return Resultado::Rechazado;
    }
    // Money that leaves an account beyond what it has available is paid
    // only when the user says so, now that the accounts are known.
    if (!ingreso) {
      std::vector<std::pair<QString, Monto>> salidas;
      for (const MovimientoBancoPago& m : formas.MovimientosBancoPreparados()) salidas.emplace_back(m.idCB, m.Monto);
      if (!SaldoDisponibleBanco(db_, sesion_).ConfirmarSalidas(salidas)) {
        motivo = QStringLiteral("El pago no se registró.");
        return Resultado::Rechazado;
      }
    }
  }
  if (AntesDeComenzar) AntesDeComenzar();
  // The server's clock once for the whole posting.
  const QDateTime ahora = sesion_.Ahora();

  // A payment without a date is dated by the server.
  Pago fechado = pago;
  if (!fechado.fecha.isValid()) fechado.fecha = ahora;
  qint32 id = 0;
  Resultado e = Resultado::Fallido;
  if (enTransaccion) {
    e = escribir(fechado, plan, ahora, id, motivo);
    if (e != Resultado::Posteado) {
      if (motivo.isEmpty()) motivo = db_.UltimoError().text();
      return e;
    }
  } else {
    // A posting the server undid (a deadlock with another station paying
    // the same movements, a lock waited for in vain) is posted again from
    // the plan: its movements' stamps are those it read, so once the other
    // station committed the repetition ends as a conflict, never as a
    // second payment.
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      // The body can run more than once, so each attempt starts clean; an id, a message or a step
      // count from an undone attempt would otherwise mix with the next one's.
      id = 0;
      motivo.clear();
      sentencias_ = 0;
      e = escribir(fechado, plan, ahora, id, motivo);
      // The hook has its last say while the transaction is still open: a false here makes the body
      // report failure although every row was written.
      if (e == Resultado::Posteado && !paso(Paso::Confirmacion)) e = Resultado::Fallido;
      return e == Resultado::Posteado;
    });
    if (fin != clsDB::FinTransaccion::Confirmada) {
      // Fallida means the body itself returned false, and e already tells why, for instance
      // Conflicto. In any other unconfirmed ending e may still say Posteado, so it is replaced to
      // keep a payment that was not committed from being returned as done.
      if (fin != clsDB::FinTransaccion::Fallida) e = Resultado::Fallido;
      // Another station's work at the same rows is a conflict in the
      // user's words, whichever statement the server stopped.
      if (FalloPorConcurrencia(db_)) {
        e = Resultado::Conflicto;
        motivo = QStringLiteral("Conflicto de concurrencia");
      }
      if (motivo.isEmpty()) motivo = db_.UltimoError().text();
      return e;
    }
  }
  idPagoCuenta = id;
  if (!enTransaccion) {
    // The party's cached balance is stale now (the opener of a transaction
    // marks it when it commits).
    auto saldos = RegistroServicios::obtener<SaldosCuentas>();
    const clsRenglonPagoACuenta& l = *pago.lineas;
    if (!l.idCliente().isEmpty()) saldos->MarcarSaldoCliente(l.idCliente());
    if (!l.idProveedor().isEmpty()) saldos->MarcarSaldoProveedor(l.idProveedor());
    if (!l.idPersonal().isEmpty()) saldos->MarcarSaldoPersonal(l.idPersonal());
    if (TrasConfirmar) TrasConfirmar(id);
  }
  return Resultado::Posteado;
}

// The order follows what the rows depend on: the first INSERT yields the id that the lines, the
// money, the companion and the withholdings are written with. An early return leaves the earlier
// rows in the open transaction, so anything but Posteado has to end in a rollback by whoever
// opened it.
PosteoPagoCuenta::Resultado PosteoPagoCuenta::escribir(const Pago& pago, const Plan& plan, const QDateTime& ahora,
                                                       qint32& idPagoCuenta, QString& motivo) {
  clsRenglonPagoACuenta& lineas = *pago.lineas;
  const Totales& t = plan.totales;
  const bool anulacion = lineas.ModoAnulacion();
  const qint32 lote = sesion_.LoteAbierto(db_);
  // Without an open lot the column receives NULL instead of 0 or a negative number.
  const QVariant loteV = lote > 0 ? QVariant(lote) : nuloEntero();
  const bool conCredito = pago.creditos && pago.creditos->Renglones() > 0;
  const bool conRetenciones = pago.retenciones && pago.retenciones->Cuenta() > 0;

  // Both rows of the payment, the payment itself and its credit
  // companion, carry the party in its column and the payment's date.
  const QString insertar =
      QStringLiteral("INSERT INTO PagosCuenta (idLoteTransporte, ") + plan.columnaActor +
      QStringLiteral(", Fecha, idCobrador, Monto, RealizadoPor, BaseRetencionMonto, RetencionMonto, "
                     "BaseRetencionImpuesto, RetencionImpuesto, Valido, Anulado, RebajaCredito, "
                     "RebajaCreditoidPagoCuenta, idCompania, idSedeCompania) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, "
                     "0, ?, ?, ?, ?)");
  const auto tl = lineas.Totales();
  // A void is stored with the sign turned: a MontoAPagar of 700 goes in as -700.
  const Monto montoPago = anulacion ? -t.MontoAPagar : t.MontoAPagar;
  const Monto baseIslr = conRetenciones ? pago.retenciones->TotalBase() : Monto();
  if (!paso(Paso::Cabecera) ||
      !db_.EjecutarSQLParam(insertar, nullptr,
                            {loteV, lineas.idActor(), pago.fecha, textoONulo(pago.cobrador), fijo(montoPago),
                             textoONulo(sesion_.usuario), fijo(baseIslr), fijo(t.RetencionesISLR),
                             fijo(tl.PagoImpuestos), fijo(tl.RetencionesImpuesto), 0, nuloEntero(),
                             textoONulo(sesion_.idCompania), textoONulo(sesion_.idSedeCompania)},
                            {.avisarError = false}))
    return Resultado::Fallido;
  // Read straight after its INSERT, because the next insertion replaces the connection's last id.
  // Without a positive id the rows that follow could not be tied to the payment.
  const qint32 id = static_cast<qint32>(db_.UltimoIdInsertado());
  if (id <= 0) return Resultado::Fallido;

  // Translates the line writer's two kinds of step into this class's own, so one writer can report
  // the payment's lines and the credit's lines as different steps. The inner lambda copies both
  // values because it outlives the call that creates it.
  auto alPaso = [this](Paso detalle, Paso movimiento) {
    return [this, detalle, movimiento](clsRenglonPagoACuenta::Paso p, qint32 n) {
      return paso(p == clsRenglonPagoACuenta::Paso::Detalle ? detalle : movimiento, n);
    };
  };
  QString concepto;
  // A conflict is kept apart from a failure, so that the caller can tell another station's change
  // to the movements from a statement that did not work.
  switch (lineas.AgregarRenglonesPagoACuenta(db_, id, plan.lineas, ahora, lote, concepto, motivo,
                                             alPaso(Paso::Detalle, Paso::Movimiento))) {
    case clsRenglonPagoACuenta::Escritura::Escrito:
      break;
    case clsRenglonPagoACuenta::Escritura::Conflicto:
      return Resultado::Conflicto;
    case clsRenglonPagoACuenta::Escritura::Fallido:
      return Resultado::Fallido;
  }

  if (plan.hayDinero) {
    clsRenglonFormaDePago& formas = *pago.formas;
    formas.SetSesion(sesion_);
    // Set here as well because Postear prepares the forms only for payments straight to the bank;
    // for the others this is where they get their session and modes.
    formas.SetModoBanco(pago.directoAlBanco);
    formas.SetModoTransferencia(pago.transferenciaBanco);
    // The direction follows the same rule as when the bank movements were prepared, and the two
    // must agree. The concept comes from writing the lines, which is why the money is written
    // after them.
    const bool esCxC = lineas.Cuenta() == QLatin1String("CXCOBRAR");
    QString caja;
    if (!paso(Paso::Dinero) ||
        !formas.AgregarRenglonesPagoCuenta(db_, id, pago.fecha, caja, anulacion ? !esCxC : esCxC, false, concepto,
                                           plan.beneficiario)) {
      motivo = formas.UltimoMotivo();
      return Resultado::Fallido;
    }
  }

  // The credit companion, always: the void finds the credits consumed
  // through it. Dated as the payment.
  if (!paso(Paso::Compania) ||
      !db_.EjecutarSQLParam(insertar, nullptr,
                            {loteV, lineas.idActor(), pago.fecha, textoONulo(pago.cobrador), fijo(t.NetoCredito),
                             textoONulo(sesion_.usuario), fijo(t.TotalCredito),
                             fijo(conCredito ? pago.creditos->Totales().RetencionesMonto : Monto()), fijo(Monto()),
                             fijo(Monto()), 1, id, textoONulo(sesion_.idCompania),
                             textoONulo(sesion_.idSedeCompania)},
                            {.avisarError = false}))
    return Resultado::Fallido;
  // The credit's lines hang from this second id, not from the payment's. The companion row was
  // inserted with RebajaCredito 1 and the payment's id in RebajaCreditoidPagoCuenta, while the
  // payment's own row has 0 and NULL there; that is how the two are told apart and linked.
  const qint32 idCredito = static_cast<qint32>(db_.UltimoIdInsertado());
  if (conCredito) {
    QString conceptoCredito;
    switch (pago.creditos->AgregarRenglonesPagoACuenta(db_, idCredito, plan.creditos, ahora, lote, conceptoCredito,
                                                       motivo, alPaso(Paso::DetalleCredito, Paso::MovimientoCredito))) {
      case clsRenglonPagoACuenta::Escritura::Escrito:
        break;
      case clsRenglonPagoACuenta::Escritura::Conflicto:
        return Resultado::Conflicto;
      case clsRenglonPagoACuenta::Escritura::Fallido:
        return Resultado::Fallido;
    }
  }

  // Withholdings are saved under the payment's id and date, not the companion's id. When they fail
  // and no step has left a reason, a general message is given so the user is not shown an empty
  // one.
  if (conRetenciones &&
      (!paso(Paso::Retenciones) ||
       !pago.retenciones->Guardar(lineas.idProveedor(), lineas.idCliente(), pago.fecha.date(), id, plan.facturaUnica,
                                  plan.controlUnico, plan.fechaUnica, plan.facturas, plan.controles, QDate()))) {
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudieron registrar las retenciones del pago.");
    return Resultado::Fallido;
  }
  // Handed out only once every step has succeeded, so an id other than 0 stands for a payment
  // written in full.
  idPagoCuenta = id;
  return Resultado::Posteado;
}
