// The ledger's rules on each engine: the sign of a new movement, what a
// payment, the use of a credit, a discount and a void do to a stored
// movement (and that nothing is settled or voided beyond what there is),
// two stations paying the same invoice at once, and the question whether a
// document has payments, which never answers "no" when it could not ask.
#include <gtest/gtest.h>

#include <atomic>

#include "EstacionEnHilo.h"
#include "PruebaLibro.h"
#include "cuentas/LibroCuentas.h"

namespace {

using E = LibroCuentas::Efecto;
using R = LibroCuentas::Resultado;

// Amounts come in positive and the cargo flag alone decides the sign. The invoice of 100 becomes
// -100 with Debe 100 and Haber 0, while the credit note of 25 stays 25 with Haber 25.
TEST(ReglaLibro, ElSignoDeUnCargoYDeUnCredito) {
  struct Caso {
    const char* monto;
    const char* bruto;
    bool cargo;
    const char* esperadoMonto;
    const char* esperadoBruto;
    const char* debe;
    const char* haber;
  } casos[] = {
      {"100", "86.2069", true, "-100", "-86.2069", "100", "0"},  // an invoice
      {"25", "25", false, "25", "25", "0", "25"},                 // a credit note
      {"0.0001", "0", true, "-0.0001", "0", "0.0001", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.monto);
    typeMovimientoCuenta m;
    // The optional is opened without a check, so the literals in the table must be well-formed
    // numbers.
    m.Monto = *Monto::leerInvariante(QString::fromLatin1(c.monto));
    m.MontoBruto = *Monto::leerInvariante(QString::fromLatin1(c.bruto));
    // Seeded with 5 so that the zero expected below proves a reset; a new movement must not start
    // partly settled.
    m.Cancelado = Monto(5);  // whatever it held
    LibroCuentas::AplicarSignoMovimiento(m, c.cargo);
    // Compared as fixed text, which makes the scale part of the check; 0.0001 guards the fourth
    // decimal.
    EXPECT_EQ(m.Monto.toStringFijo(), Monto::leerInvariante(QString::fromLatin1(c.esperadoMonto))->toStringFijo());
    EXPECT_EQ(m.MontoBruto, *Monto::leerInvariante(QString::fromLatin1(c.esperadoBruto)));
    EXPECT_EQ(m.Debe, *Monto::leerInvariante(QString::fromLatin1(c.debe)));
    EXPECT_EQ(m.Haber, *Monto::leerInvariante(QString::fromLatin1(c.haber)));
    EXPECT_EQ(m.Cancelado, Monto());
    // With nothing settled yet, what is open is the whole amount, sign included.
    EXPECT_EQ(LibroCuentas::SaldoAbierto(m), m.Monto);
  }
}

// Each case: a movement as stored, the effects applied in order, and what
// each leaves (Cancelado, Debe, Haber, VAT withheld, other withheld) or
// that it is refused with nothing written.
struct Paso {
  // The effects of a case run in order on one stored row, each starting from what the one before
  // left.
  E efecto;
  // The three amounts are passed on in this order. In the void with withholdings, 2.5 and 0.75
  // bring the stored 5 and 1 down to 2.5 and 0.25.
  const char* x;
  const char* v;
  const char* r;
  R resultado;
  // This and the next four are the full state expected after the step. For a refused step they
  // repeat the state before it.
  const char* cancelado;
  const char* debe;
  const char* haber;
  const char* iva;
  const char* otros;
};
struct CasoLibro {
  const char* nombre;
  // Kept as text because it goes into the INSERT as written, with no passage through a
  // floating-point number.
  const char* monto;
  const char* debe;
  const char* haber;
  std::vector<Paso> pasos;
  // True while Monto + Cancelado is not zero, which is the condition the test queries at the end.
  bool abiertoAlFinal;  // still in the open-items query
};

// Cancelado moves against the sign of Monto, so their sum runs to zero. A charge of -100 paid 60
// leaves -40 open with Haber at 60; a further 40 closes it, while 40.0001 is refused whole and not
// cut down to fit. A credit of 25 used in full goes to Cancelado -25, and there it is Debe that
// grows. Voids walk the same figures back and stop at zero.
const CasoLibro kCasos[] = {
    {"a charge paid in two parts",
     "-100",
     "100",
     "0",
     {{E::PagoDeCargo, "60", "0", "0", R::Aplicado, "60", "100", "60", "5", "1"},
      {E::PagoDeCargo, "40", "0", "0", R::Aplicado, "100", "100", "100", "5", "1"}},
     false},
    {"a charge paid beyond what is open",
     "-100",
     "100",
     "0",
     {{E::PagoDeCargo, "60", "0", "0", R::Aplicado, "60", "100", "60", "5", "1"},
      {E::PagoDeCargo, "40.0001", "0", "0", R::Rechazado, "60", "100", "60", "5", "1"},
      {E::PagoDeCargo, "-1", "0", "0", R::Rechazado, "60", "100", "60", "5", "1"}},
     true},
    {"a credit note consumed",
     "25",
     "0",
     "25",
     {{E::ConsumoDeCredito, "25", "0", "0", R::Aplicado, "-25", "25", "25", "5", "1"},
      {E::ConsumoDeCredito, "0.0001", "0", "0", R::Rechazado, "-25", "25", "25", "5", "1"}},
     false},
    {"a payment voided with its withholdings",
     "-100",
     "100",
     "0",
     {{E::PagoDeCargo, "60", "0", "0", R::Aplicado, "60", "100", "60", "5", "1"},
      {E::AnulacionDePago, "60", "2.5", "0.75", R::Aplicado, "0", "100", "0", "2.5", "0.25"}},
     true},
    {"a void beyond what was paid",
     "-100",
     "100",
     "0",
     {{E::PagoDeCargo, "30", "0", "0", R::Aplicado, "30", "100", "30", "5", "1"},
      {E::AnulacionDePago, "30.0001", "0", "0", R::Rechazado, "30", "100", "30", "5", "1"}},
     true},
    {"the credit use of a voided payment given back",
     "40",
     "0",
     "40",
     {{E::ConsumoDeCredito, "15", "0", "0", R::Aplicado, "-15", "15", "40", "5", "1"},
      {E::AnulacionDeRebaja, "15", "0", "0", R::Aplicado, "0", "0", "40", "5", "1"},
      {E::AnulacionDeRebaja, "0.0001", "0", "0", R::Rechazado, "0", "0", "40", "5", "1"}},
     true},
    {"a prompt-payment discount and the rest paid",
     "-100",
     "100",
     "0",
     {{E::DescuentoProntoPago, "5", "0", "0", R::Aplicado, "5", "100", "5", "5", "1"},
      {E::PagoDeCargo, "95", "0", "0", R::Aplicado, "100", "100", "100", "5", "1"},
      {E::DescuentoProntoPago, "0.0001", "0", "0", R::Rechazado, "100", "100", "100", "5", "1"}},
     false},
};

// Adds nothing to its base; it gives TEST_P a suite name of its own.
class Libro : public PruebaLibro {};

TEST_P(Libro, CadaEfectoMueveElMovimientoComoDiceLaRegla) {
  LibroCuentas libro(db_);
  // A fixed moment in whole seconds, so that it can be compared with the literal date in the query
  // below on any engine.
  const QDateTime pago(QDate(2026, 5, 10), QTime(11, 15, 0));
  for (const CasoLibro& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    // Each row starts with 5 and 1 already withheld, so a void has something to take back and the
    // other effects can be seen to leave both alone.
    const qint32 id = movimiento(
        QStringLiteral("idCuenta, idCliente, Monto, Debe, Haber, Valido, TotalRetencionesIVA, TotalRetencionesOtros"),
        QStringLiteral("'CXCOBRAR', 'C1', %1, %2, %3, 1, 5, 1").arg(QLatin1String(c.monto), QLatin1String(c.debe),
                                                                    QLatin1String(c.haber)));
    for (const Paso& p : c.pasos) {
      SCOPED_TRACE(p.x);
      // The row's version stamp is read before the effect, to be compared with the one after it.
      const QString sello = texto(QStringLiteral("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id));
      QString motivo;
      const R r = libro.AplicarEfectoGuardado(id, p.efecto, {M(p.x), M(p.v), M(p.r)}, pago, 9, motivo);
      EXPECT_EQ(r, p.resultado) << motivo.toStdString();
      const QString donde = QStringLiteral(" FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id);
      EXPECT_EQ(monto(QStringLiteral("SELECT Cancelado") + donde), M(p.cancelado));
      EXPECT_EQ(monto(QStringLiteral("SELECT Debe") + donde), M(p.debe));
      EXPECT_EQ(monto(QStringLiteral("SELECT Haber") + donde), M(p.haber));
      EXPECT_EQ(monto(QStringLiteral("SELECT TotalRetencionesIVA") + donde), M(p.iva));
      EXPECT_EQ(monto(QStringLiteral("SELECT TotalRetencionesOtros") + donde), M(p.otros));
      const bool escrito = r == R::Aplicado;
      // The stamp must change exactly when the effect was applied. This also catches a refused
      // step that rewrites the row with the same amounts, which the checks above would miss.
      EXPECT_EQ(texto(QStringLiteral("SELECT RWVS") + donde) != sello, escrito);
      // Leaves the payment of a charge and the use of a credit, the two effects for which the last
      // payment date and the transport batch, 9 here, are checked.
      if (escrito && p.efecto != E::DescuentoProntoPago && p.efecto != E::AnulacionDeRebaja &&
          p.efecto != E::AnulacionDePago) {
        EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*)") + donde +
                        QStringLiteral(" AND FechaUltimoPago = '2026-05-10 11:15:00' AND idLoteTransporte = 9")),
                  "1");
      }
    }
    // Asks the database itself, so the stored columns must cancel out exactly. A charge of -100
    // with 60 settled counts as open; with 100 settled it does not.
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idMovimientoCuenta = %1 AND "
                                   "(Monto + Cancelado) <> 0")
                        .arg(id)),
              c.abiertoAlFinal ? "1" : "0");
  }
}

// A movement that no longer counts, or is annulled, takes no payment; a
// void still reaches it. A movement that is not on file is a conflict.
TEST_P(Libro, SoloUnMovimientoValidoYNoAnuladoSeLiquida) {
  LibroCuentas libro(db_);
  const qint32 invalido = movimiento(QStringLiteral("idCuenta, idCliente, Monto, Debe, Valido"),
                                     QStringLiteral("'CXCOBRAR', 'C1', -50, 50, 0"));
  // Annulled with 20 of its 50 already paid, which gives the void further down something to take
  // back.
  const qint32 anulado = movimiento(QStringLiteral("idCuenta, idCliente, Monto, Debe, Cancelado, Haber, Valido, Anulado"),
                                    QStringLiteral("'CXCOBRAR', 'C1', -50, 50, 20, 20, 1, 1"));
  QString motivo;
  // The 10 would fit in the open 50, so it is the row's state that stops it. That is reported as a
  // conflict, while an amount that does not fit is a rejection.
  EXPECT_EQ(libro.AplicarEfectoGuardado(invalido, E::PagoDeCargo, {Monto(10), {}, {}}, {}, 0, motivo), R::Conflicto);
  EXPECT_EQ(motivo, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(libro.AplicarEfectoGuardado(anulado, E::PagoDeCargo, {Monto(10), {}, {}}, {}, 0, motivo), R::Conflicto);
  EXPECT_EQ(libro.AplicarEfectoGuardado(anulado, E::DescuentoProntoPago, {Monto(1), {}, {}}, {}, 0, motivo),
            R::Conflicto);
  // Takes back exactly the 20 that was paid. If an annulled row refused this as it refuses
  // payments, its payment could not be undone.
  EXPECT_EQ(libro.AplicarEfectoGuardado(anulado, E::AnulacionDePago, {Monto(20), {}, {}}, {}, 0, motivo), R::Aplicado);
  EXPECT_EQ(libro.AplicarEfectoGuardado(99999, E::PagoDeCargo, {Monto(1), {}, {}}, {}, 0, motivo), R::Conflicto);
  // Read as a number because the engines may write a zero with different decimals.
  EXPECT_EQ(texto(QStringLiteral("SELECT Cancelado FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(invalido)).toDouble(), 0.0);
}

// The same invoice paid from two stations at once: one payment is applied,
// the other writes nothing, whichever comes second.
TEST_P(Libro, DosEstacionesPaganLaMismaFacturaYSoloUnaLoLogra) {
  // Which station gets there first varies from run to run, so the race is repeated with a new
  // invoice each time.
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = movimiento(QStringLiteral("idCuenta, idCliente, Monto, Debe, Valido"),
                                 QStringLiteral("'CXCOBRAR', 'C1', -100, 100, 1"));
    // Atomic because both stations' threads add to them.
    std::atomic<int> aplicados{0}, otros{0};
    // Each station works through its own connection and its own LibroCuentas. The counters and id
    // are captured by reference, so they must outlive both threads.
    EstacionesALaVez(base(), 2, [&](int, clsDB& estacion) {
      LibroCuentas libro(estacion);
      QString motivo;
      // Starts as an error so that a transaction whose body never ran cannot pass for a payment.
      R r = R::Error;
      const auto fin = estacion.EjecutarTransaccion([&] {
        r = libro.AplicarEfectoGuardado(id, E::PagoDeCargo, {Monto(60), {}, {}}, QDateTime::currentDateTime(), 0,
                                        motivo);
        // Any result other than Aplicado returns false, so that the transaction is not confirmed.
        return r == R::Aplicado;
      });
      if (fin == clsDB::FinTransaccion::Confirmada)
        ++aplicados;
      else
        ++otros;
    });
    // Two payments of 60 make 120 against a charge of 100, so they cannot both stand. The loser
    // may end as a rejection or a conflict; the test asks only that it is not confirmed.
    EXPECT_EQ(aplicados.load(), 1);
    EXPECT_EQ(otros.load(), 1);
    // The stored total is the real proof: 120 would mean both were written, and 0 that the
    // confirmed one was lost.
    EXPECT_EQ(monto(QStringLiteral("SELECT Cancelado FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id)),
              Monto(60));
  }
}

// Whether a purchase has payments: a voided one counts; another document,
// origin or account does not; a question that could not be asked has no
// answer (and is never "no payments").
TEST_P(Libro, TienePagosCuentaLosAnuladosYNoContestaNoCuandoNoPudoPreguntar) {
  LibroCuentas libro(db_);
  // Only this purchase's row id is kept, because the payment detail below must point to it. The
  // questions use the origin and its code instead.
  const qint32 compra = movimiento(QStringLiteral("idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Valido"),
                                   QStringLiteral("'CXPAGAR', 'P1', 'COMPRA', 41, -80, 1"));
  movimiento(QStringLiteral("idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Valido"),
             QStringLiteral("'CXPAGAR', 'P1', 'COMPRA', 42, -80, 1"));
  // Asked before any payment exists, so the later true can only come from the rows inserted next.
  EXPECT_EQ(libro.TienePagosMovimiento(ClaseCuenta::Pagar, QStringLiteral("COMPRA"), 41), std::optional<bool>(false));
  // The payment is stored as annulled from the start, and it is the only one, so nothing but a
  // voided payment can produce the true below.
  sql("INSERT INTO PagosCuenta (idProveedor, Monto, Valido, Anulado) VALUES ('P1', 80, 1, 1)");
  // The newest payment is found with MAX, which works on any engine without asking for the last
  // generated id.
  sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) SELECT "
                     "MAX(idPagoCuenta), %1, 80 FROM PagosCuenta")
          .arg(compra));
  // The rows after the first change one key at a time, code, origin or account, and each change
  // alone must turn the answer to false.
  struct Caso {
    ClaseCuenta clase;
    const char* origen;
    qint32 codigo;
    bool tiene;
  } casos[] = {
      {ClaseCuenta::Pagar, "COMPRA", 41, true},   // its only payment was voided
      {ClaseCuenta::Pagar, "COMPRA", 42, false},  // another purchase
      {ClaseCuenta::Pagar, "NCCOMPRA", 41, false},
      {ClaseCuenta::Cobrar, "COMPRA", 41, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The expected value is wrapped in an optional, so an empty answer fails the comparison even
    // where false is expected.
    EXPECT_EQ(libro.TienePagosMovimiento(c.clase, QLatin1String(c.origen), c.codigo), std::optional<bool>(c.tiene));
  }
  // With the table renamed, the query for payments cannot run, which stands in for a database
  // failure.
  sql("ALTER TABLE PagosCuenta_Detalle RENAME TO PagosCuenta_DetalleFuera");
  // Purchase 42 answered false a moment ago, so the empty answer now comes from the failed query
  // alone. A caller must treat it as unknown and not as free of payments.
  EXPECT_EQ(libro.TienePagosMovimiento(ClaseCuenta::Pagar, QStringLiteral("COMPRA"), 42), std::nullopt);
  // Puts the table back for whatever uses the same database next. The check above is an EXPECT, so
  // this line runs even when it fails.
  sql("ALTER TABLE PagosCuenta_DetalleFuera RENAME TO PagosCuenta_Detalle");
}

// Runs the suite's cases on each engine. The sign rule at the top is a plain TEST and needs none.
VELMORA_EN_CADA_MOTOR(Libro);

}  // namespace
