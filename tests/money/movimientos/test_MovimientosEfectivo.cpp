// Money paid out of and received into a register by the cashier on each
// engine: the rows written (sign, payment forms, what the operation asks
// for), the operations refused, the register closed before or during the
// payment window, a failure at each statement, and the drawer and the
// payment window kept outside the transaction.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "movimientos/EntradaCaja.h"
#include "PagoGuionado.h"
#include "movimientos/SalidaCaja.h"

namespace {

// For constants that are known to parse: the result is dereferenced without a check.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class Movimientos : public PruebaCaja {
 protected:
  // Adds a plain and a demanding kind for each direction, plus a system cash-out. The early return
  // is needed because a skip or fatal failure in the base does not stop this function by itself.
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('SALGASTO', 'GASTO', 0, "
        "0)");
    // Sets all four requirements, so one saved row shows supplier, beneficiary, details and
    // document together. SALGASTO sets none, and the same input must then leave those columns
    // null.
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, RequiereProveedor, "
        "RequiereBeneficiario, RequiereInfo, RequiereDocumento) VALUES ('SALPROV', 'PAGO', 0, 0, 1, 1, 1, 1)");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('SALSIST', 'SIS', 0, 1)");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('ENTRA', 'ENTRA', 1, 0)");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, RequiereProveedor, "
        "RequiereBeneficiario, RequiereInfo, RequiereDocumento) VALUES ('ENTPROV', 'DEVOLUCION', 1, 0, 1, 1, 1, 1)");
  }

  // The float the cash-outs are paid from; filas() leaves it out.
  void fondo(const char* monto = "1000") {
    // The amount is pasted into the statement as text, so it must be a plain number with a decimal
    // point. The operation APERTURA is what lets filas() tell this row from the ones under test.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, "
                       "idOperacionCaja, Monto, Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', "
                       "%1, 0, '2026-05-01 08:00:00')")
            .arg(QLatin1String(monto)));
  }
  // Fills every field whatever the operation asks for, with stray spaces and lower case. SALPROV
  // must store "  fac-12 " as FAC-12 and " hielo " as HIELO, and SALGASTO must store neither.
  static DatosMovimientoCaja datos(const char* op, const char* monto) {
    DatosMovimientoCaja d;
    d.idOperacionCaja = QString::fromLatin1(op);
    d.Documento = QStringLiteral("  fac-12 ");
    d.Beneficiario = QStringLiteral("PEDRO");
    d.idProveedor = QStringLiteral("PRV1");
    d.Detalles = QStringLiteral(" hielo ");
    d.Monto = M(monto);
    return d;
  }
  // Keeps a null column apart from an empty string, which would look the same once joined into a
  // row.
  static QString texto(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }
  // Every movement, in order, as "form amount in op supplier beneficiary
  // details document".
  std::vector<QString> filas() {
    std::vector<QString> r;
    QSqlQuery q(db());
    // COALESCE keeps a row whose operation is null, which the comparison alone would drop; such a
    // stray row should make a test fail. The register comes last in each text.
    EXPECT_TRUE(q.exec("SELECT idFormaDePago, Monto, Entrada, idOperacionCaja, idProveedor, Beneficiario, InfoAdic, "
                       "Documento, idCaja FROM MovimientoCaja WHERE COALESCE(idOperacionCaja, '') <> 'APERTURA' "
                       "ORDER BY idMovimiento"));
    while (q.next())
      r.push_back(q.value(0).toString() + QLatin1Char(' ') + Monto::desdeVariant(q.value(1))->toString() +
                  QLatin1Char(' ') + QString::number(q.value(2).toInt()) + QLatin1Char(' ') + q.value(3).toString() +
                  QLatin1Char(' ') + texto(q.value(4)) + QLatin1Char(' ') + texto(q.value(5)) + QLatin1Char(' ') +
                  texto(q.value(6)) + QLatin1Char(' ') + texto(q.value(7)) + QLatin1Char(' ') + q.value(8).toString());
    return r;
  }
  // The RWVS value of the register's state row. The failure tests read it before and after, so a
  // change to that row that survives the rollback is noticed even when no movement was left.
  qint32 rwvs() { return valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(); }
  // Takes the connection as an argument so that a test can close the register from another
  // station's connection as well as from its own. The assertion returns only from this helper, not
  // from the calling test.
  void cerrarC1(clsDB& db) {
    QSqlQuery q(db.Conexion());
    ASSERT_TRUE(q.exec("UPDATE CajasEstado SET Abierta = 0 WHERE idCaja = 'C1'"));
  }
};

// --- Cash out ----------------------------------------------------------------

struct CasoSalida {
  const char* nombre;
  const char* op;
  const char* monto;
  SalidaCaja::Resultado resultado;
  const char* fila;  // nullptr: nothing written
};

// Saves each case against a register holding 1000, so no case is refused for lack of cash. The
// sign comes from the cash-out itself: 125.50 typed is -125.5 stored.
TEST_P(Movimientos, UnaSalidaEscribeElMontoTecleadoEnNegativo) {
  const CasoSalida casos[] = {
      {"sin requisitos", "SALGASTO", "125.50", SalidaCaja::Resultado::Guardada,
       "EFECTIVO -125.5 0 SALGASTO <null> <null> <null> <null> C1"},
      {"con todo", "SALPROV", "5", SalidaCaja::Resultado::Guardada,
       "EFECTIVO -5 0 SALPROV PRV1 PEDRO HIELO FAC-12 C1"},
      // A negative amount is never turned into a double sign nor let in.
      {"negativo", "SALGASTO", "-5", SalidaCaja::Resultado::FaltaCampo, nullptr},
      {"cero", "SALGASTO", "0", SalidaCaja::Resultado::FaltaCampo, nullptr},
      {"entrada", "ENTRA", "5", SalidaCaja::Resultado::OperacionInvalida, nullptr},
      {"del sistema", "SALSIST", "5", SalidaCaja::Resultado::OperacionInvalida, nullptr},
      {"inexistente", "NOHAY", "5", SalidaCaja::Resultado::OperacionInvalida, nullptr},
  };
  for (const CasoSalida& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Also removes the previous float; otherwise the cash would pile up from case to case.
    sql("DELETE FROM MovimientoCaja");
    fondo();
    DialogosGrabados d(db_);
    EXPECT_EQ(SalidaCaja(db_, sesion_, d, cache_).Guardar(datos(c.op, c.monto), QStringLiteral("Salida")),
              c.resultado);
    const std::vector<QString> f = filas();
    if (c.fila) {
      ASSERT_EQ(f.size(), 1u);
      EXPECT_EQ(f[0], QString::fromLatin1(c.fila));
    } else {
      EXPECT_TRUE(f.empty());
    }
    // The drawer follows the row: opened once when something was written and never for a refusal.
    EXPECT_EQ(d.gavetas, c.fila ? 1 : 0);
    // The fake dialogs note whether they were used with a transaction open; a message or a drawer
    // must not hold one.
    EXPECT_FALSE(d.enTransaccion);
  }
}

TEST_P(Movimientos, UnaSalidaExigeLoQueLaOperacionPide) {
  fondo();
  // Each case starts from complete data and takes one field away, so the refusal can only be due
  // to that field. A document of nothing but spaces counts as missing.
  const struct {
    const char* nombre;
    std::function<void(DatosMovimientoCaja&)> quitar;
  } casos[] = {
      {"documento", [](DatosMovimientoCaja& d) { d.Documento = QStringLiteral("   "); }},
      {"detalles", [](DatosMovimientoCaja& d) { d.Detalles.clear(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosMovimientoCaja x = datos("SALPROV", "5");
    c.quitar(x);
    DialogosGrabados d(db_);
    EXPECT_EQ(SalidaCaja(db_, sesion_, d, cache_).Guardar(x, QStringLiteral("Salida")),
              SalidaCaja::Resultado::FaltaCampo);
    EXPECT_TRUE(filas().empty());
  }
  // The same fields are not asked of an operation that needs none.
  DatosMovimientoCaja x = datos("SALGASTO", "5");
  // The control: with the two fields gone, SALGASTO is still saved, so the refusals above come
  // from the operation's own requirements.
  x.Documento.clear();
  x.Detalles.clear();
  DialogosGrabados d(db_);
  EXPECT_EQ(SalidaCaja(db_, sesion_, d, cache_).Guardar(x, QStringLiteral("Salida")), SalidaCaja::Resultado::Guardada);
}

TEST_P(Movimientos, UnaSalidaConLaCajaCerradaNoEscribeNada) {
  cerrarC1(db_);
  DialogosGrabados d(db_);
  // The register has no float either, yet the answer is CajaCerrada and not SinEfectivo: being
  // closed is what the cashier is told.
  EXPECT_EQ(SalidaCaja(db_, sesion_, d, cache_).Guardar(datos("SALGASTO", "5"), QStringLiteral("Salida")),
            SalidaCaja::Resultado::CajaCerrada);
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
  EXPECT_EQ(d.gavetas, 0);
  EXPECT_TRUE(d.Dijo(QStringLiteral("C1")));
  EXPECT_FALSE(d.enTransaccion);
}

// The drawer pays out what it holds and no more: above it nothing is
// written and the cashier is told the cash there; to the cent it goes.
TEST_P(Movimientos, UnaSalidaNoPagaMasQueElEfectivoDeLaCaja) {
  fondo("205.26");
  // The cases share one register and run in order. 205.27 is refused against 205.26, then 205.26
  // takes it all, and only because of that is 0.01 refused afterwards.
  const struct {
    const char* nombre;
    const char* monto;
    SalidaCaja::Resultado resultado;
  } casos[] = {
      {"más que el efectivo", "500", SalidaCaja::Resultado::SinEfectivo},
      {"un centavo más", "205.27", SalidaCaja::Resultado::SinEfectivo},
      {"todo el efectivo", "205.26", SalidaCaja::Resultado::Guardada},
      {"con la caja vacía", "0.01", SalidaCaja::Resultado::SinEfectivo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<QString> antes = filas();
    DialogosGrabados d(db_);
    EXPECT_EQ(SalidaCaja(db_, sesion_, d, cache_).Guardar(datos("SALGASTO", c.monto), QStringLiteral("Salida")),
              c.resultado);
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.resultado == SalidaCaja::Resultado::Guardada) {
      EXPECT_EQ(filas().size(), antes.size() + 1);
      // A paid case has no refusal message, so the checks below do not apply to it.
      continue;
    }
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(d.gavetas, 0);
    ASSERT_EQ(d.mensajes.size(), 1u);
    // No movement yet means the whole float is still there, so the message must say 205,26; after
    // the full payment it must say 0,00.
    const QString efectivo = filas().empty() ? QStringLiteral("205,26") : QStringLiteral("0,00");
    EXPECT_TRUE(d.Dijo(QStringLiteral("El efectivo en caja (") + efectivo + QStringLiteral(") no alcanza")));
  }
}

TEST_P(Movimientos, UnaSalidaQueFallaEnCualquierPasoNoDejaNada) {
  fondo();
  // Breaks the save at one step per round. The drawer and the float are the same throughout, so
  // anything a round left behind would also show up in the next.
  for (const SalidaCaja::Paso p :
       {SalidaCaja::Paso::Bloqueo, SalidaCaja::Paso::Movimiento, SalidaCaja::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(p));
    const qint32 antes = rwvs();
    DialogosGrabados d(db_);
    SalidaCaja s(db_, sesion_, d, cache_);
    // The save asks this hook at its steps, and a false answer makes that step fail. With p set to
    // Movimiento, for instance, Bloqueo passes and the movement fails.
    s.AlPaso = [p](SalidaCaja::Paso x) { return x != p; };
    EXPECT_EQ(s.Guardar(datos("SALPROV", "5"), QStringLiteral("Salida")), SalidaCaja::Resultado::Fallida);
    EXPECT_TRUE(filas().empty());
    // The register's row is touched within the same transaction, so a rollback must bring back its
    // earlier value along with the movements.
    EXPECT_EQ(rwvs(), antes);
    EXPECT_EQ(d.gavetas, 0);
    EXPECT_EQ(d.mensajes.size(), 1u);
    EXPECT_FALSE(d.enTransaccion);
    // No level may stay open after a failure; the next round would otherwise work inside the
    // abandoned transaction.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// --- Cash in -----------------------------------------------------------------

TEST_P(Movimientos, UnaEntradaEscribeUnaFilaPorFormaDePago) {
  // Two forms of payment for one cash-in of 300 give two rows, 200 and 100, both positive and with
  // Entrada set. Each repeats the supplier, beneficiary and details.
  DialogosGrabados d(db_);
  PagoGuionado pago(db_);
  pago.lineas = {{"EFECTIVO", "200"}, {"TDEBITO", "100", "778899"}};
  PagosVenta lineas;
  EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(datos("ENTPROV", "300"), lineas,
                                                               QStringLiteral("Entrada")),
            EntradaCaja::Resultado::Guardada);
  // The supplier's document goes with every row whose line has no number
  // of its own.
  const std::vector<QString> esperadas = {QStringLiteral("EFECTIVO 200 1 ENTPROV PRV1 PEDRO HIELO FAC-12 C1"),
                                          QStringLiteral("TDEBITO 100 1 ENTPROV PRV1 PEDRO HIELO 778899 C1")};
  EXPECT_EQ(filas(), esperadas);
  ASSERT_EQ(pago.pedidos.size(), 1u);
  EXPECT_EQ(pago.pedidos[0], M("300"));
  EXPECT_FALSE(pago.enTransaccion);
  EXPECT_FALSE(d.enTransaccion);
  EXPECT_EQ(d.gavetas, 1);
  // The caller's lines are emptied after the save, so the same payment cannot be stored twice by
  // saving again.
  EXPECT_EQ(lineas.Renglones(), 0);
}

TEST_P(Movimientos, UnaEntradaSinRequisitosDejaVaciosLosDemasCampos) {
  DialogosGrabados d(db_);
  PagoGuionado pago(db_);
  pago.lineas = {{"EFECTIVO", "40"}};
  PagosVenta lineas;
  // The input still carries supplier, beneficiary, details and document; an operation that asks
  // for none of them must drop them all.
  EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(datos("ENTRA", "40"), lineas, QStringLiteral("E")),
            EntradaCaja::Resultado::Guardada);
  EXPECT_EQ(filas(), std::vector<QString>{QStringLiteral("EFECTIVO 40 1 ENTRA <null> <null> <null> <null> C1")});
}

TEST_P(Movimientos, ElMontoDeUnaEntradaVaAlCentavo) {
  // Rounding is done once from the full value: 10.4549 gives 10.45, where going through 10.455
  // would give 10.46. A tie goes to the even cent, so 0.0050 becomes 0 and not 0.01.
  const struct {
    const char* tecleado;
    const char* pedido;
  } casos[] = {{"10.456", "10.46"}, {"10.4549", "10.45"}, {"300", "300"}, {"0.0050", "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    EXPECT_EQ(EntradaCaja::APagar(M(c.tecleado)), M(c.pedido));
  }
  // Nothing to receive once at the cent: the payment window never opens.
  DialogosGrabados d(db_);
  PagoGuionado pago(db_);
  pago.lineas = {{"EFECTIVO", "0"}};
  PagosVenta lineas;
  // The check for an amount is made on the rounded value: 0.004 is above zero as typed but leaves
  // nothing to charge, so it counts as a missing field.
  EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(datos("ENTRA", "0.004"), lineas, QStringLiteral("E")),
            EntradaCaja::Resultado::FaltaCampo);
  EXPECT_TRUE(pago.pedidos.empty());
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
}

TEST_P(Movimientos, UnaEntradaRechazadaNoEscribeNada) {
  // The order of the cases matters, as closing C1 lasts for the rest of the loop: the cancelled
  // ones need it open. The last one runs on the closed register and still gets OperacionInvalida,
  // so the operation is judged first. In "incompleta" the window says yes with 100 of 300, and the
  // save treats it as cancelled.
  const struct {
    const char* nombre;
    const char* op;
    bool cerrada;
    std::vector<PagoGuionado::Linea> lineas;
    EntradaCaja::Resultado resultado;
    bool ventana;
  } casos[] = {
      {"cancelada", "ENTRA", false, {}, EntradaCaja::Resultado::Cancelada, true},
      {"incompleta", "ENTRA", false, {{"EFECTIVO", "100"}}, EntradaCaja::Resultado::Cancelada, true},
      {"caja cerrada", "ENTRA", true, {{"EFECTIVO", "300"}}, EntradaCaja::Resultado::CajaCerrada, false},
      {"salida", "SALGASTO", false, {{"EFECTIVO", "300"}}, EntradaCaja::Resultado::OperacionInvalida, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.cerrada) cerrarC1(db_);
    DialogosGrabados d(db_);
    PagoGuionado pago(db_);
    pago.lineas = c.lineas;
    PagosVenta lineas;
    EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(datos(c.op, "300"), lineas, QStringLiteral("E")),
              c.resultado);
    EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
    // A closed register or a wrong operation is found out before the cashier is asked to pay; only
    // the first two cases reach the window.
    EXPECT_EQ(pago.pedidos.size(), c.ventana ? 1u : 0u);
    EXPECT_EQ(d.gavetas, 0);
    EXPECT_EQ(lineas.Renglones(), 0);
  }
}

TEST_P(Movimientos, UnaEntradaQueFallaEnCualquierPasoNoDejaNada) {
  // Same method as for the cash-out, with the steps of a payment in several lines. Failing at
  // Confirmacion matters most: by then the rows are written and only the rollback removes them.
  for (const EntradaCaja::Paso p : {EntradaCaja::Paso::Bloqueo, EntradaCaja::Paso::Ultimo,
                                    EntradaCaja::Paso::Renglones, EntradaCaja::Paso::Documento,
                                    EntradaCaja::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(p));
    const qint32 antes = rwvs();
    DialogosGrabados d(db_);
    PagoGuionado pago(db_);
    // Neither line has a number of its own and ENTPROV asks for a document, so the supplier's
    // document applies to both rows.
    pago.lineas = {{"EFECTIVO", "200"}, {"TDEBITO", "100"}};
    PagosVenta lineas;
    EntradaCaja e(db_, sesion_, d, pago, cache_);
    e.AlPaso = [p](EntradaCaja::Paso x) { return x != p; };
    EXPECT_EQ(e.Guardar(datos("ENTPROV", "300"), lineas, QStringLiteral("E")), EntradaCaja::Resultado::Fallida);
    EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
    EXPECT_EQ(rwvs(), antes);
    EXPECT_EQ(d.gavetas, 0);
    EXPECT_EQ(d.mensajes.size(), 1u);
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // The lines accepted in the window are dropped too when the save fails, so a new attempt does
    // not add to them.
    EXPECT_EQ(lineas.Renglones(), 0);
  }
}

// Another station closes the register while this cashier is at the
// payment window: the cash-in writes nothing.
TEST_P(Movimientos, UnaEntradaNoEntraEnUnaCajaCerradaMientrasSePaga) {
  DialogosGrabados d(db_);
  PagoGuionado pago(db_);
  pago.lineas = {{"EFECTIVO", "300"}};
  // Runs inside Solicitar, after the register was found open and before any row is written. The
  // save must therefore look at the register again once the window closes; trusting the first look
  // would write into a closed one.
  pago.mientras = [&] { EnConexionPropia(base(), [&](clsDB& otra) { cerrarC1(otra); }); };
  PagosVenta lineas;
  EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(datos("ENTRA", "300"), lineas, QStringLiteral("E")),
            EntradaCaja::Resultado::CajaCerrada);
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
  EXPECT_EQ(d.gavetas, 0);
  EXPECT_FALSE(d.enTransaccion);
}

// The same for a cash-out: the other station's movement comes first, both
// are kept, each with its own sign.
TEST_P(Movimientos, DosEstacionesSobreLaMismaCaja) {
  fondo();
  DialogosGrabados d(db_);
  PagoGuionado pago(db_);
  pago.lineas = {{"EFECTIVO", "300"}};
  // The other station completes a whole cash-out on its own connection, with its own dialogs,
  // while this one waits at the window. That works because the window holds no transaction on the
  // register.
  pago.mientras = [&] {
    EnConexionPropia(base(), [&](clsDB& otra) {
      DialogosGrabados o(otra);
      EXPECT_EQ(SalidaCaja(otra, sesion_, o, cache_).Guardar(datos("SALGASTO", "7"), QStringLiteral("S")),
                SalidaCaja::Resultado::Guardada);
    });
  };
  PagosVenta lineas;
  DatosMovimientoCaja x = datos("ENTPROV", "300");
  EXPECT_EQ(EntradaCaja(db_, sesion_, d, pago, cache_).Guardar(x, lineas, QStringLiteral("E")),
            EntradaCaja::Resultado::Guardada);
  // The other station's row keeps its own (empty) document.
  const std::vector<QString> esperadas = {QStringLiteral("EFECTIVO -7 0 SALGASTO <null> <null> <null> <null> C1"),
                                          QStringLiteral("EFECTIVO 300 1 ENTPROV PRV1 PEDRO HIELO FAC-12 C1")};
  // The -7 row comes first as it was written during the payment. FAC-12 must reach only the rows
  // of this cash-in: filling in every row without a document would also mark the other station's.
  EXPECT_EQ(filas(), esperadas);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Movimientos);
