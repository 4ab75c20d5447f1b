/*
 * Builds account movements and payments directly in SQL, in the state a finished posting would
 * leave, so that tests can void or delete them. A test usually creates movements first, passes
 * their keys to the payment writer, and then hangs cash, bank and withholding rows on the payment
 * key it gets back. Explicit key counters make payment, detail and bank keys predictable. The
 * result is read back either one movement at a time or as a text of all the watched tables, to be
 * compared before and after an operation. The two doubles stand in for the security service and
 * the message boxes and note whether they were used inside a transaction.
 */
#pragma once
// A ledger on each engine for the operations on payments and movements: a
// customer, a supplier and an employee, registers C1 and C2 open, a
// session with a fixed server clock and upload lot, the rights the test
// grants, and payments written as the payment posting leaves them (the
// payment, its credit-reduction companion, their detail rows, the settled
// and consumed movements, cash and bank movements, withholding vouchers).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "numeros/Monto.h"

// The rights a test grants, asked silently by the services; whether one was
// asked inside a transaction is kept.
class DerechosGrabados : public ServiciosSeguridad {
 public:
  // The object lends itself as the security service while it lives and passes null on destruction,
  // so it must outlive the operation under test. With two alive, destroying either one ends the
  // loan.
  explicit DerechosGrabados(clsDB& db) : db_(db) { PrestarServicio<ServiciosSeguridad>(this); }
  ~DerechosGrabados() override { PrestarServicio<ServiciosSeguridad>(nullptr); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool permitirAutorizacion, bool mostrarNegado,
                        QString* autorizadoPor) override {
    preguntados.push_back(permiso);
    // Both flags stay set once raised; a test that wants to look at a second operation alone has
    // to reset them itself.
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    if (permitirAutorizacion || mostrarNegado) ruidoso = true;
    // The name is filled in before the answer is worked out, so a denied request also yields
    // CAJERO: the returned bool is what tells whether the right was granted.
    if (autorizadoPor) *autorizadoPor = QStringLiteral("CAJERO");
    return propios.count(permiso) > 0;
  }
  std::set<qint32> propios;
  std::vector<qint32> preguntados;
  bool enTransaccion = false;
  bool ruidoso = false;

 private:
  clsDB& db_;
};

// Scripted prompts that also run something while a question is up
// (another station at work meanwhile).
class MensajesConPausa : public MensajesGuionados {
 public:
  std::function<void()> mientrasPregunta;
  // While this is null the transaction level is not looked at and enTransaccion stays false, so a
  // test that checks the flag has to set it first.
  clsDB* db = nullptr;
  bool enTransaccion = false;
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (db && db->NivelTransaccion() > 0) enTransaccion = true;
    // The low four bits of a MsgBox style hold the button set; icon and default button lie above
    // them. Yes/No with a question icon is 4 + 32 = 36, and 36 & 0xF is 4 again, so the icon does
    // not hide the match.
    if (mientrasPregunta && (estilo & 0xF) == vb::YesNo) {
      // Moved out and cleared before it runs, so the hook works once: a Yes/No question raised by
      // the hook itself does not start it again. The explicit null is needed because a moved-from
      // std::function is left in an unspecified state.
      auto f = std::move(mientrasPregunta);
      mientrasPregunta = nullptr;
      f();
    }
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  bool Dijo(const QString& trozo) const {
    for (const Pregunta& p : preguntas())
      if (p.texto.contains(trozo)) return true;
    return false;
  }
};

class PruebaCuentas : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE UNO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRO-1', 'PROVEEDOR UNO')");
    // The employee may already be in the database, and a second insert would repeat its key.
    if (valor("SELECT COUNT(*) FROM Personal WHERE idPersonal = 'EMP-1'").toInt() == 0)
      sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('EMP-1', 'EMPLEADO UNO')");
    lote_ = 44;
  }
  // Any account other than CXPAGAR and PERSONAL counts as a customer's. codigo makes the same
  // choice, and the two must change together, or a code would be written in another party's
  // column.
  static QString party(const char* cuenta) {
    const QString c = QString::fromLatin1(cuenta);
    if (c == QLatin1String("CXPAGAR")) return QStringLiteral("idProveedor");
    if (c == QLatin1String("PERSONAL")) return QStringLiteral("idPersonal");
    return QStringLiteral("idCliente");
  }
  static QString codigo(const char* cuenta) {
    const QString c = QString::fromLatin1(cuenta);
    if (c == QLatin1String("CXPAGAR")) return QStringLiteral("PRO-1");
    if (c == QLatin1String("PERSONAL")) return QStringLiteral("EMP-1");
    return QStringLiteral("CLI-1");
  }
  // A valid movement of the account: a charge for a negative amount, a
  // credit for a positive one. Its key.
  qint32 movimiento(const char* cuenta, const char* origen, const char* monto, qint32 codigoOrigen = 0) {
    // The text must be a number with a decimal point, as the parsed value is used without a check.
    // "-100" gives Monto -100, Debe 100 and Haber 0; "50" gives Monto 50, Debe 0 and Haber 50.
    const Monto m = *Monto::leerInvariante(QString::fromLatin1(monto));
    const Monto a = m < Monto() ? -m : m;
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, idOrigenMovimientoCuenta, CodigoOrigen, Monto, "
                       "MontoBruto, Debe, Haber, Valido, Fecha, Vencimiento, idCompania, idSedeCompania) VALUES "
                       "('%2', '%3', '%4', %5, %6, %6, %7, %8, 1, '2026-04-01 10:00:00', '2026-04-01 10:00:00', "
                       "'DEF', 'DEF')")
            .arg(party(cuenta), QLatin1String(cuenta), codigo(cuenta), QLatin1String(origen),
                 QString::number(codigoOrigen), m.toStringFijo(), (m < Monto() ? a : Monto()).toStringFijo(),
                 (m < Monto() ? Monto() : a).toStringFijo()));
    return valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  }

  // Amounts are positive texts pasted into the SQL as they are; the sign of their effect depends
  // on whether the entry is passed as a payment or as a credit.
  struct Aplicacion {
    qint32 movimiento;
    const char* monto;
    const char* retencion = "0";  // income tax
    const char* retencionIVA = "0";
  };
  // A payment of `monto` in money settling `pagos` and consuming the
  // credits `creditos` through its companion (written also without any),
  // with the movements moved by the settlement rule. Its key.
  qint32 pago(const char* cuenta, const char* monto, const std::vector<Aplicacion>& pagos,
              const std::vector<Aplicacion>& creditos = {}, bool conCompanero = true) {
    // The counter is raised before use: the first payment of a test is 101 and its companion 102.
    // The payment's Monto is stored as given and is not checked against the sum of its
    // applications.
    const qint32 id = ++ultimoPago_;
    sql(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, %1, Fecha, Monto, Valido, Anulado, RebajaCredito, "
                       "RWVS) VALUES (%2, '%3', '2026-04-20 11:00:00', %4, 1, 0, 0, 3)")
            .arg(party(cuenta), QString::number(id), codigo(cuenta), QLatin1String(monto)));
    for (const Aplicacion& a : pagos) {
      detalle(id, a);
      // Paying 60 on a charge of -100 takes Cancelado from 0 to 60 and Haber from 0 to 60, while
      // Debe stays at 100, so 40 remain due. RWVS goes up as in a real change of the row.
      sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = Cancelado + %1, Haber = Haber + %1, "
                         "TotalRetencionesIVA = TotalRetencionesIVA + %2, TotalRetencionesOtros = "
                         "TotalRetencionesOtros + %3, RWVS = RWVS + 1 WHERE idMovimientoCuenta = %4")
              .arg(QLatin1String(a.monto), QLatin1String(a.retencionIVA), QLatin1String(a.retencion),
                   QString::number(a.movimiento)));
    }
    // Without a companion the credits are ignored, even when some were passed.
    if (!conCompanero) return id;
    const qint32 companero = ++ultimoPago_;
    sql(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, %1, Fecha, Monto, Valido, Anulado, RebajaCredito, "
                       "RebajaCreditoidPagoCuenta) VALUES (%2, '%3', '2026-04-20 11:00:00', 0, 1, 0, 1, %4)")
            .arg(party(cuenta), QString::number(companero), codigo(cuenta), QString::number(id)));
    for (const Aplicacion& a : creditos) {
      detalle(companero, a);
      // The mirror image of the settlement: using 30 of a credit of 50 takes Cancelado to -30 and
      // Debe to 30, with Haber still 50. Withholdings are not added to the movement here.
      sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = Cancelado - %1, Debe = Debe + %1, RWVS = RWVS + 1 "
                         "WHERE idMovimientoCuenta = %2")
              .arg(QLatin1String(a.monto), QString::number(a.movimiento)));
    }
    return id;
  }
  // The voucher number is filled in each row so that huella shows when an operation changes or
  // clears it.
  void detalle(qint32 idPago, const Aplicacion& a) {
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, "
                       "MontoAPagar, Retencion, RetencionImpuesto, idComprobantesRetencionISLRCxP) VALUES (%1, %2, %3, "
                       "%4, %5, %6, 9)")
            .arg(QString::number(++ultimoDetalle_), QString::number(idPago), QString::number(a.movimiento),
                 QLatin1String(a.monto), QLatin1String(a.retencion), QLatin1String(a.retencionIVA)));
  }
  // The payment's cash movement in register `caja`, in shift `jornada` (0:
  // the open one).
  qint32 caja(qint32 idPago, const char* monto, const char* caja = "C1", qint32 jornada = 0) {
    asegurarJornada(jornada, caja);
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Entrada, Monto, idCuenta, idJornada, "
                       "idCompania, idSedeCompania, Fecha) VALUES ('%1', 'EFECTIVO', 1, %2, %3, %4, 'DEF', 'DEF', "
                       "'2026-04-20 11:00:00')")
            .arg(QLatin1String(caja), QLatin1String(monto), QString::number(idPago),
                 jornada > 0 ? QString::number(jornada) : QStringLiteral("NULL")));
    return valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  }
  // A bank movement of the payment (a cheque unless told), in bank closing
  // `jornada` (0: none yet).
  void banco(qint32 idPago, qint32 jornada = 0, const char* operacion = "CHQ") {
    // The closing is created the first time it is named, so several movements can share one.
    if (jornada > 0 && valor(QStringLiteral("SELECT COUNT(*) FROM JornadaBancos WHERE idJornada = %1").arg(jornada)).toInt() == 0)
      sql(QStringLiteral("INSERT INTO JornadaBancos (idJornada, idCB, Valido) VALUES (%1, 'CB-1', 1)").arg(jornada));
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idPagoCuenta, idOperacionBanco, idJornada) "
                       "VALUES (%1, 'CB-1', %2, '%3', %4)")
            .arg(QString::number(++ultimoBanco_), QString::number(idPago), QLatin1String(operacion),
                 jornada > 0 ? QString::number(jornada) : QStringLiteral("NULL")));
  }
  void retencion(qint32 idPago, const char* proveedor = "PRO-1") {
    // Base and amount are fixed and do not follow the withholdings in the detail rows.
    sql(QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idProveedor, Base, MontoRetencion) VALUES "
                       "(%1, %2, 100, 2)")
            .arg(QString::number(idPago), codigoONulo(proveedor)));
  }

  // A movement as "Monto|Cancelado|Debe|Haber|IVA|Otros|lote".
  QString mov(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Monto, Cancelado, Debe, Haber, TotalRetencionesIVA, "
                                      "TotalRetencionesOtros, idLoteTransporte FROM MovimientoCuenta WHERE "
                                      "idMovimientoCuenta = %1")
                           .arg(id)) &&
                q.next());
    QStringList r;
    // A value that cannot be read as money shows up as -9999, which makes the comparison fail
    // visibly instead of passing for zero.
    for (int i = 0; i < 6; ++i) r << Monto::desdeVariant(q.value(i)).value_or(Monto(-9999)).toStringFijo();
    r << (q.value(6).isNull() ? QStringLiteral("-") : q.value(6).toString());
    return r.join(u'|');
  }
  // Everything a void or a deletion could change.
  QString huella() {
    QString h;
    // Values end in a comma, rows in a semicolon and queries in a line break, so a row that
    // disappears changes the text as surely as a changed value. Values keep the driver's own text,
    // so compare two prints from the same engine.
    auto fila = [&](const QString& sql) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) h += q.value(i).toString() + u',';
        h += u';';
      }
      h += u'\n';
    };
    fila(QStringLiteral("SELECT idMovimientoCuenta, Cancelado, Debe, Haber, TotalRetencionesIVA, "
                        "TotalRetencionesOtros, Anulado, RWVS, idLoteTransporte FROM MovimientoCuenta ORDER BY 1"));
    fila(QStringLiteral("SELECT idPagoCuenta, Anulado, RWVS, idLoteTransporte FROM PagosCuenta ORDER BY 1"));
    fila(QStringLiteral("SELECT idMovimiento, Anulado, idLoteTransporte, idJornada FROM MovimientoCaja ORDER BY 1"));
    fila(QStringLiteral("SELECT idMovimiento, Anulado FROM MovimientoBancos ORDER BY 1"));
    fila(QStringLiteral("SELECT idPagoRetencion, Anulado FROM PagosCuentaRetenciones ORDER BY 1"));
    fila(QStringLiteral("SELECT idPagosCuenta_Detalle, idComprobantesRetencionISLRCxP FROM PagosCuenta_Detalle ORDER "
                        "BY 1"));
    fila(QStringLiteral("SELECT idCaja, RWVS FROM CajasEstado ORDER BY 1"));
    return h;
  }

  qint32 ultimoPago_ = 100;
  qint32 ultimoDetalle_ = 500;
  qint32 ultimoBanco_ = 900;
};
