// The prompt-payment discount of a customer's receivable on each engine:
// granted in one transaction with the sale's discount, the movement's own
// breakdown, the credit that settles part of it, who granted it and when,
// the upload lot and the event; every refusal leaves everything whole and
// is told under its title; the right to grant it late is asked after the
// rule's days only; two stations granting it at once leave one discount;
// a station killed at any statement leaves all or nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "FixtureProntoPago.h"
#include "cuentas/DescuentoProntoPagoMovimiento.h"

namespace {

using R = DescuentoProntoPagoMovimiento::Resultado;
// The right needed to grant the discount at all; a user without it is refused before anything else
// is looked at in these tests.
constexpr qint32 kCredito = DescuentoProntoPagoMovimiento::kPermisoCredito;
// The right asked for in addition once the days of the chosen rule are over.
constexpr qint32 kTarde = DescuentoProntoPagoMovimiento::kPermisoFueraDePlazo;

// Starts each test with one rule, P10: 5 per cent within 10 days. The tests create a sale on
// credit with ventaACredito(), which leaves its keys in venta_ and movimiento_ for the helpers
// here.
class DescuentoMovimiento : public PruebaProntoPago {
 protected:
  void SetUp() override {
    PruebaProntoPago::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    regla("P10", "0.05", 10);
    // The upload lot the discounted movement must be stamped with.
    lote_ = 17;
  }
  // Builds a new object for each call, on the connection it is given, so that a second station can
  // run the same operation. The two hooks are called at the steps of the movement's part and the
  // sale's part; one that returns false makes that step fail.
  R aplicar(clsDB& db, PreguntasGrabadas& p, qint32* idVenta = nullptr,
            std::function<bool(DescuentoProntoPagoMovimiento::Paso)> alPaso = {},
            std::function<bool(ProntoPago::Paso)> alPasoVenta = {}) {
    DescuentoProntoPagoMovimiento d(db, sesion_, p);
    d.AlPaso = std::move(alPaso);
    d.AlPasoVenta = std::move(alPasoVenta);
    return d.Aplicar(movimiento_, idVenta);
  }
  // The name is pasted into the SQL as it is, so this takes column names written in the tests,
  // never values.
  QString columna(const char* c) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(c))
                     .arg(movimiento_))
        .toString();
  }
  // Takes an expression as well as a column, which is how "Monto + Cancelado" gives what is still
  // owed. The result is text with four decimals.
  QString montoMovimiento(const char* c) {
    return monto(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(c))
                     .arg(movimiento_));
  }
};

// The full path of a discount that is granted, checked table by table: the movement, the sale,
// both tax breakdowns, the event, and the questions asked on the way.
TEST_P(DescuentoMovimiento, ElDescuentoSaldaLaDeudaYQuedaConQuienYCuando) {
  // A debt of 1000 with 950 paid leaves 50 owed, exactly the 5 per cent of the rule.
  ventaACredito("-1000", "950");
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  SaldosMarcados saldos;
  // Starts at zero to show that a granted discount hands the sale back to the caller.
  qint32 idVenta = 0;

  ASSERT_EQ(aplicar(db_, p, &idVenta), R::Aplicado) << guion_.ultima().texto.toStdString();

  EXPECT_EQ(idVenta, venta_);
  // Taken on the whole debt and not on the 50 left: 1000 x 0.05 = 50.
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "50.0000");
  // The discount counts as one more payment: 950 + 50 = 1000. Haber has to move with it.
  EXPECT_EQ(montoMovimiento("Cancelado"), "1000.0000");
  EXPECT_EQ(montoMovimiento("Haber"), "1000.0000");
  EXPECT_EQ(montoMovimiento("Monto"), "-1000.0000") << "the movement's amount changed";
  EXPECT_EQ(montoMovimiento("Monto + Cancelado"), "0.0000") << "the discount did not settle it";
  EXPECT_EQ(columna("AplicaPrP").toInt(), 1);
  EXPECT_EQ(columna("DiasPrP").toInt(), 10);
  // Read through the rate type, so the comparison does not depend on how each engine writes
  // trailing zeros.
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT AlicuotaPrP FROM MovimientoCuenta WHERE "
                                                            "idMovimientoCuenta = %1")
                                                 .arg(movimiento_)))
                ->toString(),
            "0.05");
  EXPECT_EQ(columna("DescuentoPrPRealizadoPor"), "COBRADOR");
  // The time comes from the test's clock, so it can be compared exactly.
  EXPECT_EQ(valor(QStringLiteral("SELECT DescuentoPrPFecha FROM MovimientoCuenta WHERE idMovimientoCuenta = %1")
                      .arg(movimiento_))
                .toDateTime(),
            reloj_);
  EXPECT_EQ(columna("idLoteTransporte").toInt(), 17);
  EXPECT_EQ(columna("RWVS").toInt(), 4);
  // The sale and both breakdowns.
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "13.5000");
  // On the sale the discount is worked out by the unit: (100 - 10) x 0.05 = 4.5, and three units
  // make the 13.5000 checked above.
  EXPECT_EQ(monto(QStringLiteral("SELECT BaseImponible FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta_)),
            "85.5000");
  // The withheld tax follows the reduced base: 10.26 is 12 per cent of 85.5.
  EXPECT_EQ(monto(QStringLiteral("SELECT MontoRetencion FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = "
                                 "%1")
                      .arg(movimiento_)),
            "10.2600");
  ASSERT_EQ(s.eventos.size(), 1u);
  EXPECT_EQ(s.eventos[0].codigo, "PRPM");
  EXPECT_EQ(s.eventos[0].referencia, movimiento_);
  EXPECT_EQ(s.eventos[0].autorizadoPor, "COBRADOR");
  EXPECT_TRUE(s.eventos[0].enTransaccion) << "the event does not commit with the discount";
  EXPECT_FALSE(s.pidio(kTarde)) << "asked for the late right within the days";
  // No rule is chosen and no right is asked for with a transaction open; otherwise its locks would
  // last as long as the user takes to answer.
  EXPECT_FALSE(p.enTransaccion);
  for (const auto& q : s.preguntas) EXPECT_FALSE(q.enTransaccion);
  EXPECT_EQ(guion_.preguntas().size(), 0u) << "a success says nothing: the list reloads";
  // The customer's balance is marked once for recalculation, although several tables changed.
  EXPECT_EQ(saldos.marcados, QStringList{"C:DEF"});
  // No transaction is left open on the shared connection.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Each case builds a sale, spoils one condition and expects three things: the result, one message,
// and a database with the same fingerprint as before.
TEST_P(DescuentoMovimiento, LoQueNoCalificaQuedaEnteroYSeDice) {
  struct Caso {
    const char* nombre;
    const char* monto;
    const char* cancelado;
    const char* origen;
    // Runs after the sale is made, so it can change that movement, its sale, the rules or the
    // clock; null when the sale alone makes the case.
    std::function<void()> preparar;
    std::set<qint32> derechos;
    R esperado;
    const char* dice;  // the start of the message
  };
  // In the case above what is owed, 990 of 1000 is paid and the 50 of discount exceeds the 10
  // left. In the last one the clock stands at 12 March, the first late day for a rule of 10 days.
  const Caso casos[] = {
      {"no credit right", "-1000", "950", "VENTA", nullptr, {}, R::SinPermiso, "No tiene permiso para realizar"},
      {"already discounted", "-1000", "950", "VENTA",
       [this] { sql("UPDATE MovimientoCuenta SET AplicaPrP = 1"); }, {kCredito}, R::NoCalifica,
       "Este movimiento ya tiene descuento pronto pago"},
      {"an annulled movement", "-1000", "950", "VENTA", [this] { sql("UPDATE MovimientoCuenta SET Anulado = 1"); },
       {kCredito}, R::NoCalifica, "El movimiento ya no está en la cuenta."},
      {"a credit note of a sale", "1000", "0", "NCVENTA", nullptr, {kCredito}, R::NoCalifica,
       "Solo se puede aplicar descuentos Pronto Pago a movimientos originados por ventas"},
      {"an advance", "1000", "0", "ADELANTO", nullptr, {kCredito}, R::NoCalifica, "Solo se puede aplicar"},
      {"an invoice issued", "-1000", "950", "VENTA",
       [this] {
         // The lambda holds the fixture and not a copied key, so venta_ is the sale made for this
         // very case.
         sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 0, 1)").arg(venta_));
       },
       {kCredito}, R::NoCalifica,
       "La venta correspondiente a este movimiento ya tiene una factura emitida y no se puede modificar el "
       "monto\r\nPuede reflejar el descuento Pronto Pago mediante una Nota de Crédito"},
      {"a credit note issued", "-1000", "950", "VENTA",
       [this] {
         // Type 6 is refused with the same message as the invoice of type 0.
         sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 6, 1)").arg(venta_));
       },
       {kCredito}, R::NoCalifica, "La venta correspondiente a este movimiento ya tiene una factura emitida"},
      {"nothing paid yet", "-1000", "0", "VENTA", nullptr, {kCredito}, R::NoCalifica,
       "Se requiere efectuar primero el pago para luego poder aplicar el descuento"},
      {"no rules stored", "-1000", "950", "VENTA", [this] { sql("DELETE FROM DescuentosPrP"); }, {kCredito},
       R::Cancelado, "No se encontraron tasas de descuentos por Pronto Pago"},
      {"a discount above what is owed", "-1000", "990", "VENTA", nullptr, {kCredito}, R::NoCalifica,
       "El monto del descuento es mayor que el monto restante"},
      {"late without the right", "-1000", "950", "VENTA", [this] { reloj_ = QDateTime(QDate(2026, 3, 12), QTime()); },
       {kCredito}, R::SinPermiso, "No está autorizado para aplicar este descuento después de 10 día(s)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The late case moves the clock, so each one starts again from 5 March, within the days.
    reloj_ = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    // Removes the document left by an earlier case, which would otherwise remain in the table.
    sql("DELETE FROM Documentos");
    ventaACredito(c.monto, c.cancelado, c.origen);
    if (c.preparar) c.preparar();
    // Taken after the preparation, so the fingerprint shows changes made by the refused call
    // alone.
    const QString antes = huella();
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), c.derechos);
    PreguntasGrabadas p(db_);
    guion_.limpiar();
    // A value no sale has, so it can be seen whether the call wrote to it.
    qint32 idVenta = -5;
    EXPECT_EQ(aplicar(db_, p, &idVenta), c.esperado);
    EXPECT_EQ(huella(), antes);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_TRUE(guion_.ultima().texto.startsWith(QString::fromUtf8(c.dice))) << guion_.ultima().texto.toStdString();
    // The refusal for lack of the credit right is the one case whose title is not checked here.
    if (std::string(c.nombre) != "no credit right") {
      EXPECT_EQ(guion_.ultima().titulo, "No se pudo procesar descuento");
    }
    // For origins other than a sale the caller's variable must stay as it was.
    if (std::string(c.origen) != "VENTA") {
      EXPECT_EQ(idVenta, -5) << "the sale was named for another origin";
    }
    EXPECT_TRUE(s.eventos.empty());
    // One case deletes the rules. Deleting and adding again leaves exactly one P10 for the next
    // case, whatever the last one did.
    sql("DELETE FROM DescuentosPrP");
    regla("P10", "0.05", 10);
  }
}

// Fixes the edge between in time and late to the second, and checks that a supervisor's
// authorization is enough to grant it late.
TEST_P(DescuentoMovimiento, ElDerechoTardioSePideDesdeLaMedianocheTrasLosDias) {
  // Validated 1 March at 15:00, a rule of 10 days.
  EXPECT_EQ(DescuentoProntoPagoMovimiento::Limite(QDateTime(QDate(2026, 3, 1), QTime(15, 0)), 10),
            QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
  struct Caso {
    QDateTime ahora;
    bool pide;
  };
  // One second before the limit nothing is asked; at the limit itself the right is already needed.
  const Caso casos[] = {{QDateTime(QDate(2026, 3, 11), QTime(23, 59, 59)), false},
                        {QDateTime(QDate(2026, 3, 12), QTime(0, 0)), true},
                        {QDateTime(QDate(2026, 4, 30), QTime(8, 0)), true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ahora.toString(Qt::ISODate).toStdString());
    // A new sale each time, because a movement takes the discount once.
    ventaACredito("-1000", "950");
    reloj_ = c.ahora;
    // The user lacks the late right, so the late cases can pass only through the supervisor.
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
    s.supervisor = QStringLiteral("JEFE");
    PreguntasGrabadas p(db_);
    ASSERT_EQ(aplicar(db_, p), R::Aplicado);
    EXPECT_EQ(s.pidio(kTarde), c.pide);
    ASSERT_EQ(s.eventos.size(), 1u);
    // The event names who authorized it: JEFE when the late right was lent, the user himself
    // otherwise.
    EXPECT_EQ(s.eventos[0].autorizadoPor, c.pide ? "JEFE" : "COBRADOR");
    for (const auto& q : s.preguntas) {
      if (q.permiso == kTarde) {
        EXPECT_TRUE(q.pedirAutorizacion) << "no other user may lend the late right";
      }
    }
  }
}

TEST_P(DescuentoMovimiento, UnDescuentoCasiIgualALoDebidoLoSalda) {
  // 49.995 owed against 50 of discount, with a currency of two decimals.
  ventaACredito("-1000", "950.005");
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  ASSERT_EQ(aplicar(db_, p), R::Aplicado);
  // The discount is cut to the 49.995 owed and the 50 of the rule is not stored, so the movement
  // ends at zero and not half a hundredth over. Compare the refusal above, where the excess was
  // 40.
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "49.9950");
  EXPECT_EQ(montoMovimiento("Monto + Cancelado"), "0.0000");
}

TEST_P(DescuentoMovimiento, LaTasaSeGuardaConSusOchoDecimales) {
  // Removes P10, so P3 is the one rule that can be chosen.
  sql("DELETE FROM DescuentosPrP");
  regla("P3", "0.03333333", 10);
  ventaACredito("-1000", "950");
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  ASSERT_EQ(aplicar(db_, p), R::Aplicado);
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT AlicuotaPrP FROM MovimientoCuenta WHERE "
                                                            "idMovimientoCuenta = %1")
                                                 .arg(movimiento_)))
                ->toString(),
            "0.03333333");
  // 1000 x 0.03333333 = 33.33333, kept to four decimals. Of the 50 owed, 16.6667 remain, so a
  // discount need not settle the movement.
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "33.3333");
  // (100 - 10) x 0.03333333 = 2.9999997 a unit, 3.0000 to the
  // ten-thousandth, three units.
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "9.0000");
}

TEST_P(DescuentoMovimiento, ElDescuentoDeOtraEstacionMientrasSeEligeLaReglaCallaYNoEscribe) {
  ventaACredito("-1000", "950");
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  // Runs while this station is choosing the rule, after its first look at the movement. The other
  // station has its own connection and its own questions object without this callback, so it goes
  // straight through.
  p.mientrasElige = [&] {
    EnConexionPropia(base(), [&](clsDB& otra) {
      PreguntasGrabadas q(otra);
      EXPECT_EQ(aplicar(otra, q), R::Aplicado);
    });
  };
  const QString antes = huella();
  // The movement is read again after the choice and found discounted, so the call ends before
  // writing.
  EXPECT_EQ(aplicar(db_, p), R::Conflicto);
  // The difference comes from the other station's discount; the checks below show it went in once.
  EXPECT_NE(huella(), antes);
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "50.0000");
  // A second grant would have made it 1050.
  EXPECT_EQ(montoMovimiento("Cancelado"), "1000.0000") << "the discount went in twice";
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "13.5000");
  // This one belongs to the other station.
  EXPECT_EQ(s.eventos.size(), 1u);
  EXPECT_EQ(guion_.preguntas().size(), 0u) << "the silent refusal spoke";
}

// The checks made before the rule was chosen must be made again afterwards: with the payment gone,
// the movement no longer qualifies.
TEST_P(DescuentoMovimiento, ElPagoAnuladoMientrasSeEligeLaReglaDejaSinDescuento) {
  ventaACredito("-1000", "950");
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  // Another station voids the payment meanwhile: nothing is paid any more.
  p.mientrasElige = [&] {
    // Takes both columns back to zero, as a movement with nothing paid has them.
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 0, Haber = 0 WHERE idMovimientoCuenta = %1")
            .arg(movimiento_));
  };
  EXPECT_EQ(aplicar(db_, p), R::NoCalifica);
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "0.0000");
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "0.0000");
  // The same message as when nothing had been paid from the start.
  EXPECT_EQ(guion_.ultima().texto, "Se requiere efectuar primero el pago para luego poder aplicar el descuento");
}

TEST_P(DescuentoMovimiento, ElDescuentoDeOtraEstacionTrasLaSegundaLecturaDeshaceTodo) {
  // The other station grants it while this one asks for the late right,
  // after its second reading: this one's transaction finds it granted.
  ventaACredito("-1000", "950");
  // Past the limit of the 12th, so the late right is asked for and gives the other station its
  // moment.
  reloj_ = QDateTime(QDate(2026, 3, 20), QTime(9, 0));
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito, kTarde});
  PreguntasGrabadas p(db_);
  // Keeps the other station's outcome for a check at the end, which also shows that the callback
  // ran.
  std::string otro;
  s.mientrasVerifica = [&] {
    // The first question is the credit right; the late one comes next.
    s.mientrasVerifica = [&] {
      EnConexionPropia(base(), [&](clsDB& otra) {
        PreguntasGrabadas q(otra);
        const auto r = aplicar(otra, q);
        otro = r == R::Aplicado ? "ok" : "failed";
      });
    };
  };
  // Fallido and not Conflicto: here the discount is discovered inside the transaction, which is
  // undone, and the user is told. Found at the second reading, it ends quietly.
  EXPECT_EQ(aplicar(db_, p), R::Fallido);
  EXPECT_EQ(otro, "ok");
  EXPECT_EQ(montoMovimiento("Cancelado"), "1000.0000") << "the discount went in twice";
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "13.5000");
  EXPECT_EQ(monto(QStringLiteral("SELECT BaseImponible FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta_)),
            "85.5000")
      << "the breakdown was reduced twice";
  EXPECT_EQ(s.eventos.size(), 1u);
  EXPECT_TRUE(guion_.ultima().texto.contains("ya tiene descuento")) << guion_.ultima().texto.toStdString();
}

// Both stations may pass the early checks together, so the decision has to be taken where the
// writing is done. Which of them wins is left open.
TEST_P(DescuentoMovimiento, DosEstacionesALaVezDejanUnSoloDescuento) {
  ventaACredito("-1000", "950");
  // Atomic, since both stations' threads add to them.
  std::atomic<int> aplicados{0}, otros{0};
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    // Each station has its own questions object, tied to its own connection.
    PreguntasGrabadas p(db);
    (aplicar(db, p) == R::Aplicado ? aplicados : otros)++;
  });
  EXPECT_EQ(aplicados.load(), 1);
  // The loser's result is not fixed, as it depends on when it notices the other: any outcome but
  // Aplicado counts here.
  EXPECT_EQ(otros.load(), 1);
  EXPECT_EQ(montoMovimiento("Cancelado"), "1000.0000");
  EXPECT_EQ(montoMovimiento("DescuentoPrP"), "50.0000");
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM Ventas WHERE idVenta = %1").arg(venta_)), "13.5000");
  // The inventory lines hold the discount by the unit, 4.5 against the 13.5 of the sale. Applied
  // twice it would show here too.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(DescuentoPrP) FROM MovimientoInventario_A WHERE idVenta = %1")
                      .arg(venta_)),
            "4.5000");
  EXPECT_EQ(monto(QStringLiteral("SELECT BaseImponible FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = %1")
                      .arg(movimiento_)),
            "85.5000");
}

// Makes each step fail in turn, first in the sale's part and then in the movement's. One sale
// serves them all, because each failure has to leave it as it was.
TEST_P(DescuentoMovimiento, UnaSentenciaQueFallaNoDejaNada) {
  using PV = ProntoPago::Paso;
  using PM = DescuentoProntoPagoMovimiento::Paso;
  ventaACredito("-1000", "950");
  const QString antes = huella();
  for (PV donde : {PV::LecturaVenta, PV::Venta, PV::Renglon, PV::ImpuestoRenglon, PV::Desglose}) {
    SCOPED_TRACE(static_cast<int>(donde));
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
    PreguntasGrabadas p(db_);
    EXPECT_EQ(aplicar(db_, p, nullptr, {}, [&](PV x) { return x != donde; }), R::Fallido);
    EXPECT_EQ(huella(), antes);
    // The sale's part runs within the same operation, so its failure must close the transaction
    // completely and not just one level of it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  for (PM donde : {PM::Movimiento, PM::Evento, PM::Confirmacion}) {
    // The 10 added keeps these numbers apart in the trace from those of the sale's steps.
    SCOPED_TRACE(static_cast<int>(donde) + 10);
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
    PreguntasGrabadas p(db_);
    EXPECT_EQ(aplicar(db_, p, nullptr, [&](PM x) { return x != donde; }), R::Fallido);
    EXPECT_EQ(huella(), antes);
  }
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  // Here the event service itself fails, with no hook involved; an event that cannot be recorded
  // takes the discount with it.
  s.fallarEvento = true;
  PreguntasGrabadas p(db_);
  EXPECT_EQ(aplicar(db_, p), R::Fallido);
  EXPECT_EQ(huella(), antes);
}

// Unlike a failing step, a killed station cannot undo anything itself, so what it had written must
// vanish with its connection.
TEST_P(DescuentoMovimiento, UnaEstacionMuertaEnCualquierSentenciaDejaTodoONada) {
  using PV = ProntoPago::Paso;
  using PM = DescuentoProntoPagoMovimiento::Paso;
  ventaACredito("-1000", "950");
  const QString antes = huella();
  // One of the two is set in each case; -1 matches no step, so that part runs through without
  // stopping.
  struct Donde {
    int venta;      // a step of the sale's part, or -1
    int movimiento; // a step of the movement's part, or -1
  };
  const Donde dondes[] = {{static_cast<int>(PV::Venta), -1},     {static_cast<int>(PV::Renglon), -1},
                          {static_cast<int>(PV::ImpuestoRenglon), -1}, {static_cast<int>(PV::Desglose), -1},
                          {-1, static_cast<int>(PM::Movimiento)}, {-1, static_cast<int>(PM::Evento)},
                          {-1, static_cast<int>(PM::Confirmacion)}};
  for (const Donde& d : dondes) {
    SCOPED_TRACE(d.venta * 10 + d.movimiento);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      // Security and questions are made anew inside the station, on its own connection.
      SeguridadCuentas s(db, QStringLiteral("COBRADOR"), {kCredito});
      PreguntasGrabadas p(db);
      aplicar(
          db, p, nullptr,
          [&](PM x) {
            // Stops the station at this step with its work uncommitted, and there it waits to be
            // killed. At the other steps the hook returns true and the operation goes on.
            if (static_cast<int>(x) == d.movimiento) detenerse();
            return true;
          },
          [&](PV x) {
            // Past the first line's write, when there is one.
            if (static_cast<int>(x) == d.venta) detenerse();
            return true;
          });
    }));
    // Waits until the station has reached the step, so the kill does not fall at some earlier
    // moment.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Holds for Confirmacion as well, so that hook is called before the commit takes effect.
    EXPECT_EQ(huella(), antes);
  }
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {kCredito});
  PreguntasGrabadas p(db_);
  // The same movement is then discounted normally, which shows that the dead stations left neither
  // data nor locks in the way.
  EXPECT_EQ(aplicar(db_, p), R::Aplicado) << "the movement cannot be discounted after the kill";
}

VELMORA_EN_CADA_MOTOR(DescuentoMovimiento);

}  // namespace
