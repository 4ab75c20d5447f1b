// A commission payment: its row, the links of the ticked lines and bonuses
// no other payment took first, and the staff account's movement for the
// amount read back from those links, in one transaction.
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <algorithm>

#include "AlmacenPagosComisiones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"

namespace {

// Keys of one link statement; both engines take many more bound values.
constexpr qsizetype kClavesPorSentencia = 500;

// Reported by Validar with SinRenglones when no key above 0 is ticked in either list, before any
// transaction is opened.
const QString kSinMarcar = QStringLiteral(
    "Favor marque primero el o los renglones que necesita incluir en el pago haciendo click en la casilla "
    "correspondiente");

// Builds the placeholder text of an IN list: 3 gives "?, ?, ?". A count of 0 would give an empty
// text and so an invalid IN (), which vincular avoids because its loop does not run for an empty
// list.
QString marcas(qsizetype n) {
  QString t;
  t.reserve(n * 3);
  for (qsizetype i = 0; i < n; ++i) t += i ? QStringLiteral(", ?") : QStringLiteral("?");
  return t;
}

// Each key once, in order: a key ticked twice is paid once.
QList<qint32> sinRepetir(const QList<qint32>& codigos) {
  QList<qint32> r;
  QSet<qint32> vistos;
  // Keys of 0 or less are dropped as well: {7, 0, 7, 3} gives {7, 3}. A list holding nothing but
  // such keys comes back empty, and Validar then treats it as nothing ticked.
  for (const qint32 c : codigos)
    if (c > 0 && !vistos.contains(c)) {
      vistos.insert(c);
      r << c;
    }
  return r;
}

}  // namespace

// Asked by Validar before each step. A false answer fills motivo with the step's name, and the
// caller must then return false from the transaction body so that the steps already done are not
// confirmed.
bool AlmacenPagosComisiones::paso(const char* p, QString& motivo) const {
  if (!Fallar || Fallar(p)) return true;
  motivo = QStringLiteral("Se interrumpió el pago de comisiones en el paso ") + QLatin1String(p) + QLatin1Char('.');
  return false;
}

// sentencia must carry %1 where the IN list goes, and its placeholders must come in a fixed order:
// the payment number, then the values of fijos, then the keys. With 1200 keys it runs three
// statements, of 500, 500 and 200 keys, and afectados is their sum. It opens no transaction
// itself, so it has to be called inside one.
bool AlmacenPagosComisiones::vincular(const QString& sentencia, const QVariantList& fijos, const QList<qint32>& codigos,
                                      qint32 idPago, qint32& afectados) {
  afectados = 0;
  for (qsizetype desde = 0; desde < codigos.size(); desde += kClavesPorSentencia) {
    const qsizetype n = std::min(kClavesPorSentencia, codigos.size() - desde);
    QVariantList v{idPago};
    v += fijos;
    for (qsizetype i = 0; i < n; ++i) v << codigos[desde + i];
    qint32 una = 0;
    // A failure here can leave the rows of earlier statements linked and counted in afectados.
    // Only the caller's return of false from the transaction body takes them back.
    if (!db_.EjecutarSQLParam(sentencia.arg(marcas(n)), &una, v, {.avisarError = false})) return false;
    afectados += una;
  }
  return true;
}

// Both sums are subqueries of a SELECT without a table, so one row comes back even for a payment
// that holds nothing, and COALESCE turns its empty sums into 0. A bonus of 50 with Cant 2 adds
// 100. On failure both amounts stay at zero, so the return value must be checked before they are
// used.
bool AlmacenPagosComisiones::MontosComision(qint32 idPago, Monto& comision, Monto& bonos) {
  comision = Monto();
  bonos = Monto();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT (SELECT COALESCE(SUM(MontoCalculado), 0) FROM "
                                       "OrdenServiciosDetallePersonal WHERE idPagoComision = ?) AS Comision, (SELECT "
                                       "COALESCE(SUM(Monto * Cant), 0) FROM BonificacionesPersonal WHERE idPagoComision "
                                       "= ?) AS Bonos"),
                        {idPago, idPago}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  comision = rs.MontoCampo(QStringLiteral("Comision"));
  bonos = rs.MontoCampo(QStringLiteral("Bonos"));
  return true;
}

AlmacenPagosComisiones::Resultado AlmacenPagosComisiones::Validar(const QString& idPersonal,
                                                                  const QList<qint32>& lineas,
                                                                  const QList<qint32>& bonificaciones, qint32& idPago,
                                                                  Monto& monto, QString& motivo) {
  idPago = 0;
  monto = Monto();
  motivo.clear();
  // Repeated and non-positive keys go before the empty check, so a list like {0} cannot start a
  // payment.
  const QList<qint32> renglones = sinRepetir(lineas);
  const QList<qint32> bonos = sinRepetir(bonificaciones);
  if (renglones.isEmpty() && bonos.isEmpty()) {
    motivo = kSinMarcar;
    return Resultado::SinRenglones;
  }
  const QString persona = idPersonal.trimmed();
  if (persona.isEmpty()) {
    motivo = QStringLiteral("Indique el personal al que se paga.");
    return Resultado::SinPersonal;
  }
  // These live outside the transaction body because the code after it needs them. The body resets
  // them on entry, so nothing from an earlier run of it can be reported.
  Resultado r = Resultado::Fallido;
  qint32 id = 0;
  Monto total;
  QString por;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Resultado::Fallido;
    id = 0;
    total = Monto();
    por.clear();
    clsRecordset rs;
    if (!paso("personal", por)) return false;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPersonal FROM Personal WHERE idPersonal = ?"), {persona},
                          {.avisarError = false}))
      return false;
    if (rs.Eof()) {
      r = Resultado::SinPersonal;
      por = QStringLiteral("El personal ") + persona + QStringLiteral(" no existe.");
      return false;
    }
    // The code as the table stores it, which the later statements use in place of the text
    // received, so the payment, the links and the account movement all name the person in the same
    // way.
    const QString codigo = rs.Texto(QStringLiteral("idPersonal"));
    rs.Close();

    if (!paso("pago", por)) return false;
    qint32 n = 0;
    // The payment's row has to be inserted before anything is linked, because the links store its
    // number. If nothing can be linked afterwards, the body returns false and this row goes too.
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosComisiones (idCompania, idPersonal) VALUES (?, ?)"), &n,
                              {sesion_.idCompania, codigo}, {.avisarError = false}) ||
        n != 1)
      return false;
    // Read straight after the INSERT: another insert on this connection would change the last
    // number. A number of 0 or less cannot be linked to and ends the payment.
    id = static_cast<qint32>(db_.UltimoIdInsertado());
    if (id <= 0) return false;

    // Only the payee's own rows of valid orders whose commission is
    // generated, and only while no payment holds them.
    qint32 lineasPagadas = 0, bonosPagados = 0;
    if (!paso("renglones", por)) return false;
    // The IS NULL test sits inside the UPDATE, so a line that another payment took after the
    // window listed it is not overwritten but simply goes uncounted. The values bind as payment,
    // person, ComisionGenerada, Valido and then the keys.
    if (!renglones.isEmpty() &&
        !vincular(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = ? WHERE idPagoComision IS "
                                 "NULL AND idPersonal = ? AND EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas OC "
                                 "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                 "OC.idOrdenServicioDetalle INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden WHERE "
                                 "OC.idOrdenServicioDetalle = OrdenServiciosDetallePersonal.idOrdenServicioDetalle AND "
                                 "OC.idCuota = OrdenServiciosDetallePersonal.idCuota AND OC.ComisionGenerada = ? AND "
                                 "O.Valido = ?) AND idOrdenServicioDetallePersonal IN (%1)"),
                  {codigo, true, true}, renglones, id, lineasPagadas))
      return false;
    if (!paso("bonificaciones", por)) return false;
    if (!bonos.isEmpty() &&
        !vincular(QStringLiteral("UPDATE BonificacionesPersonal SET idPagoComision = ? WHERE idPagoComision IS NULL AND "
                                 "idPersonal = ? AND idCompania = ? AND id IN (%1)"),
                  {codigo, sesion_.idCompania}, bonos, id, bonosPagados))
      return false;
    // Only a payment with nothing linked is refused. With five lines ticked and two of them paid
    // meanwhile, the payment goes on with the other three, and the amount read back below covers
    // just those.
    if (lineasPagadas + bonosPagados == 0) {
      r = Resultado::NadaQuePagar;
      por = QStringLiteral("Los renglones y bonificaciones marcados ya fueron pagados: no se generó el pago.");
      return false;
    }

    // The amount is what the payment really holds, read back.
    if (!paso("montos", por)) return false;
    Monto comision, bonificado;
    if (!MontosComision(id, comision, bonificado)) return false;
    total = comision + bonificado;
    // Bonuses count here too: lines of -80 with bonuses of 100 give 20 and are paid, while lines
    // of -80 alone are refused.
    if (total.esNegativo()) {
      r = Resultado::MontoNegativo;
      por = QStringLiteral("El monto del pago es negativo: no se generó el pago.");
      return false;
    }
    // A total of exactly zero still stores the payment and its links, but adds no movement to the
    // staff account.
    if (!total.esCero()) {
      if (!paso("movimiento", por)) return false;
      MovimientosCuenta cuentas(db_, sesion_);
      typeMovimientoCuenta m;
      // Loaded before the fields are set, because Vencimiento is taken from the Fecha it holds
      // after this call. The assignments that follow then overwrite what this payment decides.
      cuentas.CargarMovimientoCuenta(m, 0, true);
      m.Vencimiento = m.Fecha;
      m.Concepto = QStringLiteral("COMISION SERVICIO ") + QString::number(id);
      m.idPersonal = codigo;
      m.idOrigenMovimientoCuenta = QStringLiteral("P.COMSERV");
      m.CodigoOrigen = id;
      // The amounts are negated while the debit stays positive: a total of 150 gives Monto -150,
      // MontoBruto -150, Debe 150 and Haber 0.
      m.Monto = Monto() - total;
      m.MontoBruto = Monto() - total;
      m.Debe = total;
      m.Haber = Monto();
      m.Valido = true;
      if (!cuentas.AgregarMovimientoCuenta(m, nullptr, QStringLiteral("PERSONAL"), false, true, por)) return false;
    }
    if (!paso("confirmar", por)) return false;
    r = Resultado::Hecho;
    return true;
  });
  // Hecho is set inside the body, before the commit, so it has to fall back to Fallido when the
  // commit does not go through. A reason given by a step is kept; otherwise the text depends on
  // how the transaction ended, followed by the database's error if there is one. idPago and monto
  // keep their zeros on this path.
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (r == Resultado::Hecho) r = Resultado::Fallido;
    if (por.isEmpty()) {
      const QString error = db_.UltimoError().text().trimmed();
      por = fin == clsDB::FinTransaccion::NoIniciada ? QStringLiteral("No se pudo iniciar la transacción del pago.")
            : fin == clsDB::FinTransaccion::NoConfirmada
                ? QStringLiteral("No se pudo confirmar el pago: no se guardó nada.")
                : QStringLiteral("No se pudo guardar el pago: no se guardó nada.");
      if (!error.isEmpty()) por += QLatin1Char(' ') + error;
    }
    motivo = por;
    return r;
  }
  idPago = id;
  monto = total;
  return Resultado::Hecho;
}
