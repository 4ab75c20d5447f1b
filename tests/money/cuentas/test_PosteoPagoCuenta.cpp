// Posting a payment on account on each engine: the payment row, its detail
// rows settling the movements, the money in the register, the credit
// companion (always, dated as the payment) with the credits it consumed,
// and the withholding voucher, all in one transaction; refusals and
// failures write nothing, two stations paying the same invoice or using
// the same advance leave one payment, and a station killed at any
// statement leaves nothing half done.
#include <QSqlQuery>

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "BloqueoAjeno.h"
#include "ConfiguracionConexion.h"
#include "ErroresBaseDatos.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaPagoCuenta.h"
#include "cuentas/SaldosCuentas.h"

namespace {

using R = PosteoPagoCuenta::Resultado;
using P = PosteoPagoCuenta::Paso;

// Every statement of a full payment: two lines, a credit, the cash, a
// withholding.
const std::pair<P, qint32> kPasos[] = {{P::Cabecera, 0},    {P::Detalle, 1},        {P::Movimiento, 1},
                                       {P::Detalle, 2},     {P::Movimiento, 2},     {P::Dinero, 0},
                                       {P::Compania, 0},    {P::DetalleCredito, 1}, {P::MovimientoCredito, 1},
                                       {P::Retenciones, 0}, {P::Confirmacion, 0}};

// Adds to the payment fixture one payment that has every part at once, so that the failure test
// and the kill test stop the same posting at each of its steps. completo() writes the open
// movements once. postearCompleto() can then be repeated over them for as long as each attempt
// leaves them untouched.
class PosteoPago : public PruebaPagoCuenta {
 protected:
  // Movement ids, not amounts: a and b are the charges of 100 and 40, adelanto the advance of 30.
  // They are plain numbers, so a station on another connection can use them too.
  struct Completo {
    qint32 a, b, adelanto;
  };
  // Must run before postearCompleto(), which needs both the three movements and the calculator
  // installed here. Callers take their huella() after it, so the snapshot already holds these
  // movements and any difference comes from the posting.
  Completo completo() {
    Completo c{cargo(100), cargo(40, "2026-04-20 10:00:00"), anticipo(30)};
    auto calculadora = std::make_shared<CalculadoraFija>();
    typeRetencionISLR r;
    r.Base = M(100);
    r.Retencion = M(5);
    calculadora->r = r;
    RegistroServicios::Instalar<ICalculadoraRetencionISLR>(calculadora);
    return c;
  }
  // 140 of lines, 30 of credit, 5 withheld: 105 in cash.
  R postearCompleto(clsDB& db, const Completo& c, std::function<bool(P, qint32)> alPaso) {
    // The lists are built again on every call and through the db received, so each attempt reads
    // the movements as they are now and a station can run this on its own connection.
    clsRenglonPagoACuenta l = lineasCliente();
    pagar(db, l, c.a);
    pagar(db, l, c.b);
    CreditoPagoCuenta credito;
    credito.SetActor(QStringLiteral("idCliente"));
    credito.SetCuenta(QStringLiteral("CXCOBRAR"));
    credito.SetidActor(QStringLiteral("CLI-1"));
    // The ceiling is what the lines leave after the withholding: 140 - 5 = 135. The advance of 30
    // fits under it whole, and 135 - 30 gives the 105 of cash below. Changing one of these amounts
    // means changing the others, or the forms of payment no longer match the net.
    credito.SetMontoMaximo(M(135));
    // The last argument picks the one advance by its movement id. Other tests pass 0 there and let
    // the credits be taken in turn until the ceiling is reached.
    credito.AgregarTodosLosPagos(db, sesion_, c.adelanto);
    EXPECT_EQ(credito.Lineas().Renglones(), 1);
    clsRenglonRetencionesISLR retenciones(db, clsRetencionISLR::Compania{QStringLiteral("DEF"), QString()});
    EXPECT_TRUE(retenciones.Agregar(M(100)));
    auto dinero = efectivo(105);
    qint32 id = 0;
    QString motivo;
    // The payment holds bare pointers to the lists and the cash above, so the posting has to
    // finish before this function returns. alPaso is asked at each step with the step and its line
    // number, and a false answer makes the posting fail there.
    return postear(db,
                   {.lineas = &l, .creditos = &credito.Lineas(), .retenciones = &retenciones, .formas = dinero.get()},
                   id, motivo, false, std::move(alPaso));
  }
};

TEST_P(PosteoPago, UnPagoParcialYElRestoSaldanElCargo) {
  const qint32 factura = cargo(100);
  struct Caso {
    double paga;
    double cancelado;
    double abierto;
  };
  // The order of the cases matters, because the second pays what the first left. After 60 the
  // movement has 60 cancelled and 60 - 100 = -40 open; after another 40 it has 100 cancelled and 0
  // open. A charge still owed therefore shows as a negative balance.
  for (const Caso& c : {Caso{60, 60, -40}, Caso{40, 100, 0}}) {
    SCOPED_TRACE(c.paga);
    clsRenglonPagoACuenta l = lineasCliente();
    pagar(db_, l, factura, c.paga);
    auto dinero = efectivo(c.paga);
    qint32 id = 0;
    QString motivo;
    ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get()}, id, motivo), R::Posteado) << motivo.toStdString();
    // For a customer's charge the payment accumulates in Haber as well as in Cancelado, while Debe
    // keeps the original 100. The open balance moves only through Haber.
    EXPECT_EQ(columnaMovimiento("Cancelado", factura), M(c.cancelado));
    EXPECT_EQ(columnaMovimiento("Haber", factura), M(c.cancelado));
    EXPECT_EQ(columnaMovimiento("Debe", factura), M(100));
    EXPECT_EQ(abierto(factura), M(c.abierto));
    EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM PagosCuenta WHERE idPagoCuenta = %1").arg(id)), M(c.paga));
    EXPECT_EQ(montoDe(QStringLiteral("SELECT MontoAPagar FROM PagosCuenta_Detalle WHERE idPagoCuenta = %1").arg(id)),
              M(c.paga));
  }
  // Settled, it is no longer offered.
  clsRenglonPagoACuenta l = lineasCliente();
  EXPECT_EQ(l.FormAgregarPago(db_, sesion_, nullptr, false, Monto(), factura, true),
            clsRenglonPagoACuenta::Agregado::SinEleccion);
  // Level 0 shows that each posting closed the transaction it opened.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(PosteoPago, ElPagoLlevaSuCompaneroDeCreditoSuDineroYLaFechaDelServidor) {
  const qint32 a = cargo(100, "2026-04-01 10:00:00");
  const qint32 b = cargo(50, "2026-04-15 10:00:00");
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, a);
  pagar(db_, l, b);
  auto dinero = efectivo(150);
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get(), .cobrador = QStringLiteral("COB1")}, id, motivo),
            R::Posteado)
      << motivo.toStdString();
  ASSERT_GT(id, 0);
  EXPECT_TRUE(guion_.preguntas().empty()) << "the posting asks nothing";
  // Without this check the loop that follows would pass on an empty list and prove nothing about
  // when the rights are asked.
  ASSERT_FALSE(seguridad_->preguntas.empty());
  for (const auto& p : seguridad_->preguntas) EXPECT_FALSE(p.enTransaccion) << "a right asked inside the transaction";

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idCliente, idProveedor, Fecha, idCobrador, RebajaCredito, Valido, "
                                    "Anulado, RealizadoPor, idLoteTransporte, idCompania, idSedeCompania FROM "
                                    "PagosCuenta WHERE idPagoCuenta = %1")
                         .arg(id)) &&
              q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("CLI-1"));
  // The party that does not apply is stored as NULL, not as an empty text.
  EXPECT_TRUE(q.value(1).isNull());
  // Two dates are kept apart in this test: the payment and its companion carry fechaPago_, while
  // FechaUltimoPago of the movements is compared with reloj_.
  EXPECT_EQ(q.value(2).toDateTime(), fechaPago_);
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("COB1"));
  // RebajaCredito is 0 on the payment itself and 1 on its companion. This is why other tests count
  // payments with RebajaCredito = 0; a plain count would give two rows for each payment.
  EXPECT_EQ(q.value(4).toInt(), 0);
  EXPECT_EQ(q.value(5).toInt(), 1);
  EXPECT_EQ(q.value(6).toInt(), 0);
  EXPECT_EQ(q.value(7).toString(), QStringLiteral("CAJERO"));
  EXPECT_EQ(q.value(8).toInt(), lote_);
  EXPECT_EQ(q.value(9).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(10).toString(), QStringLiteral("DEF"));

  // The companion is there although no credit was used, dated as the
  // payment, not by the workstation's clock.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Monto, Fecha, RebajaCredito, idCliente FROM PagosCuenta WHERE "
                                    "RebajaCreditoidPagoCuenta = %1")
                         .arg(id)) &&
              q.next());
  // The companion's amount is the credit consumed, here 0 because no credits were passed.
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), Monto());
  EXPECT_EQ(q.value(1).toDateTime(), fechaPago_);
  EXPECT_EQ(q.value(2).toInt(), 1);
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("CLI-1"));
  // No second row: one payment has exactly one companion.
  EXPECT_FALSE(q.next());

  for (qint32 m : {a, b}) {
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT FechaUltimoPago, idLoteTransporte, RWVS FROM MovimientoCuenta WHERE "
                                      "idMovimientoCuenta = %1")
                           .arg(m)) &&
                q.next());
    EXPECT_EQ(q.value(0).toDateTime(), reloj_) << "the last payment is the server's time of the posting";
    EXPECT_EQ(q.value(1).toInt(), lote_);
    EXPECT_EQ(q.value(2).toInt(), 1);
  }
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOperacionCaja, Monto, Entrada, InfoAdic, idCaja FROM MovimientoCaja "
                                    "WHERE idCuenta = %1")
                         .arg(id)) &&
              q.next());
  // Money coming in is recorded as INGRESOCTA with a positive amount. Refunds and supplier
  // payments in the later tests use PAGOCTA with a negative one.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("INGRESOCTA"));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), M(150));
  EXPECT_EQ(q.value(2).toInt(), 1);
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("PAGOS (CLI-1)"));
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("C1"));
  // The two lines, 100 + 50, reach the register as a single row of 150, because the register
  // follows the forms of payment and not the movements settled.
  EXPECT_FALSE(q.next());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuenta_Detalle WHERE idPagoCuenta = %1").arg(id)).toInt(),
            2);
  // The detail row keeps the balance it settled and an empty concept code.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Saldo, TotalPago, CodigoParaXML, PctRetencionISRL, TipoXML FROM "
                                    "PagosCuenta_Detalle WHERE idMovimientoCuenta = %1")
                         .arg(b)) &&
              q.next());
  // The charge is open at -50, yet the detail keeps 50: balances of ordinary lines are stored in
  // the direction of the payment. When an advance is refunded the same column holds a negative
  // amount.
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), M(50));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), M(50));
  EXPECT_TRUE(q.value(2).isNull());
  EXPECT_EQ(Monto::desdeVariant(q.value(3)), Monto());
  EXPECT_EQ(q.value(4).toInt(), 0);
}

// The advance of 25 and the note of 200 face an invoice of 100. The advance goes whole and the
// note gives 100 - 25 = 75, which leaves 200 - 75 = 125 open on it.
TEST_P(PosteoPago, UnCreditoQueCubreTodoNoPideDineroYSeConsume) {
  const qint32 factura = cargo(100);
  const qint32 adelanto = anticipo(25);
  const qint32 nota = movimiento("CXCOBRAR", "idCliente", "CLI-1", 200, "2026-03-15 10:00:00", "NCREDITO");
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  CreditoPagoCuenta credito;
  credito.SetActor(QStringLiteral("idCliente"));
  credito.SetCuenta(QStringLiteral("CXCOBRAR"));
  credito.SetidActor(QStringLiteral("CLI-1"));
  // The credit list is still empty here, so the room is the whole 100 of the lines.
  credito.SetMontoMaximo(PosteoPagoCuenta::CreditoDisponible(l, credito.Lineas(), nullptr));
  credito.AgregarTodosLosPagos(db_, sesion_, 0);
  // The advance, due first, whole; the note for the rest only.
  ASSERT_EQ(credito.Lineas().Renglones(), 2);
  EXPECT_EQ(credito.Lineas().Linea(1)->idMovimientoCuenta, adelanto);
  EXPECT_EQ(credito.Lineas().Linea(2)->MontoAPagar, M(75));
  // 25 + 75 reaches the ceiling of 100, so the credit has no room left.
  EXPECT_TRUE(credito.Completo());

  qint32 id = 0;
  QString motivo;
  // No forms of payment are passed. That is accepted because lines less credits is 0; with 10
  // still to pay, the same omission is refused in LoQueNoSePuedePostearNoEscribeNada.
  ASSERT_EQ(postear(db_, {.lineas = &l, .creditos = &credito.Lineas()}, id, motivo), R::Posteado)
      << motivo.toStdString();
  EXPECT_EQ(abierto(factura), Monto());
  EXPECT_EQ(abierto(adelanto), Monto());
  // Consuming a credit is the mirror of paying a charge: Cancelado goes negative and the amount is
  // added to Debe, which brings the positive balance down to 0.
  EXPECT_EQ(columnaMovimiento("Cancelado", adelanto), M(-25));
  EXPECT_EQ(columnaMovimiento("Debe", adelanto), M(25));
  EXPECT_EQ(abierto(nota), M(125));
  // The amount of 100 is split between the two rows: the payment keeps the lines less the credits,
  // 100 - 100 = 0, and the companion keeps the 100 of credit.
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM PagosCuenta WHERE idPagoCuenta = %1").arg(id)), Monto());
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM PagosCuenta WHERE RebajaCreditoidPagoCuenta = %1").arg(id)),
            M(100));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0) << "no money moves";
  // The detail rows of the credits hang from the companion, not from the payment, so the query has
  // to reach them through RebajaCreditoidPagoCuenta.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuenta_Detalle D INNER JOIN PagosCuenta P ON "
                                 "D.idPagoCuenta = P.idPagoCuenta WHERE P.RebajaCreditoidPagoCuenta = %1")
                      .arg(id))
                .toInt(),
            2);
}

TEST_P(PosteoPago, UnSegundoUsoDelCreditoNoCuentaDosVecesLoYaElegido) {
  const qint32 factura = cargo(100);
  anticipo(60, "2026-03-01 10:00:00");
  anticipo(60, "2026-03-02 10:00:00");
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  CreditoPagoCuenta credito;
  credito.SetActor(QStringLiteral("idCliente"));
  credito.SetCuenta(QStringLiteral("CXCOBRAR"));
  credito.SetidActor(QStringLiteral("CLI-1"));
  // CreditoDisponible() already subtracts the credits chosen, so NetoCredito() is added back to
  // get the full ceiling. On this first opening that is 100 - 0 + 0 = 100. After 60 and 40 have
  // been taken it is 100 - 100 + 100, again 100.
  credito.SetMontoMaximo(PosteoPagoCuenta::CreditoDisponible(l, credito.Lineas(), nullptr) + credito.NetoCredito());
  credito.AgregarTodosLosPagos(db_, sesion_, 0);
  // Opening the credit window again: the room is the payment's less what
  // was chosen, counted once.
  credito.SetMontoMaximo(PosteoPagoCuenta::CreditoDisponible(l, credito.Lineas(), nullptr) + credito.NetoCredito());
  EXPECT_EQ(credito.MontoMaximo(), M(100));
  EXPECT_EQ(credito.Disponible(), Monto());
  // With nothing available a second pass must add nothing. The total stays at 100 although the
  // second advance still has 20 that are not in use.
  credito.AgregarTodosLosPagos(db_, sesion_, 0);
  EXPECT_EQ(credito.TotalCredito(), M(100));

  // Credit beyond what the lines less the withholdings leave is refused.
  clsRenglonPagoACuenta demas = lineasCliente();
  // This credit list is filled by hand, because CreditoPagoCuenta stops at its ceiling and could
  // not produce an excess.
  demas.SetUtilizarCredito(true);
  // Lines are numbered from 1, so the loop runs up to and including Renglones().
  for (qint32 n = 1; n <= credito.Lineas().Renglones(); ++n) {
    typeRenglonPagoACuenta x = *credito.Lineas().Linea(n);
    // Works on a copy, which leaves the chosen credit unchanged. Both lines become 60, so the list
    // adds up to 120 against an invoice of 100, while each line still stays within the 60 its own
    // advance has open.
    x.MontoAPagar = x.PagoSinImpuestos = M(60);
    demas.Agregar(x);
  }
  const QString antes = huella();
  qint32 id = 0;
  QString motivo;
  auto dinero = efectivo(20);
  EXPECT_EQ(postear(db_, {.lineas = &l, .creditos = &demas, .formas = dinero.get()}, id, motivo), R::Rechazado);
  EXPECT_TRUE(motivo.contains(QStringLiteral("superan"))) << motivo.toStdString();
  EXPECT_EQ(huella(), antes);
}

TEST_P(PosteoPago, LasRetencionesSeRestanDelDineroYQuedanEnSuComprobante) {
  // This payment takes money out, so the drawer needs cash first; otherwise the posting would be
  // refused for lack of it before the withholding could be checked.
  fondo();
  auto calculadora = std::make_shared<CalculadoraFija>();
  typeRetencionISLR r;
  r.CodigoRetencion = QStringLiteral("H01");
  r.Concepto = QStringLiteral("HONORARIOS");
  r.Base = M(100);
  r.Retencion = M(3);
  // The rate is given in hundred-millionths: 3000000 / 100000000 = 0.03, the 3 % that turns the
  // base of 100 into the 3 withheld.
  r.Porcentaje = TasaImpuesto::desdeCienMillonesimas(3000000);
  calculadora->r = r;
  RegistroServicios::Instalar<ICalculadoraRetencionISLR>(calculadora);

  const qint32 compra = movimiento("CXPAGAR", "idProveedor", "PRV-1", -100, "2026-04-01 10:00:00", "COMPRA");
  clsRenglonPagoACuenta l = lineasDe("CXPAGAR", "idProveedor", "PRV-1");
  pagar(db_, l, compra);
  clsRenglonRetencionesISLR retenciones(db_, clsRetencionISLR::Compania{QStringLiteral("DEF"), QStringLiteral("VE")});
  // The base offered to the calculator is the total of the lines without taxes, here the 100 of
  // the only line.
  ASSERT_EQ(retenciones.AgregarAlPago(l.TotalPagoSinImpuestos()), clsRenglonRetencionesISLR::Agregado::Agregada);
  const auto t = PosteoPagoCuenta::Calcular(l, nullptr, &retenciones);
  EXPECT_EQ(t.NetoAPagar, M(97));

  // Without the credit right the withholding is refused.
  seguridad_->propios.erase(560);
  auto dinero = efectivo(97);
  qint32 id = 0;
  QString motivo;
  const QString antes = huella();
  EXPECT_EQ(postear(db_, {.lineas = &l, .retenciones = &retenciones, .formas = dinero.get()}, id, motivo),
            R::SinPermiso);
  EXPECT_EQ(huella(), antes);
  // The same lines, withholding and cash are posted again once the right is back, so the missing
  // right is shown to be the only cause of the refusal.
  seguridad_->propios.insert(560);

  ASSERT_EQ(postear(db_, {.lineas = &l, .retenciones = &retenciones, .formas = dinero.get()}, id, motivo), R::Posteado)
      << motivo.toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Monto, RetencionMonto, BaseRetencionMonto, idProveedor FROM PagosCuenta "
                                    "WHERE idPagoCuenta = %1")
                         .arg(id)) &&
              q.next());
  // The payment row keeps the gross 100 and carries the 3 withheld in its own column. The net of
  // 97 appears only in the register, so Monto must not be read as the cash paid.
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), M(100));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), M(3));
  EXPECT_EQ(Monto::desdeVariant(q.value(2)), M(100));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("PRV-1"));
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT MontoRetencion, idProveedor FROM PagosCuentaRetenciones WHERE "
                                    "idPagoCuenta = %1")
                         .arg(id)) &&
              q.next());
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), M(3));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("PRV-1"));
  // A supplier is paid out of the register: the money leaves it.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOperacionCaja, Monto FROM MovimientoCaja WHERE idCuenta = %1").arg(id)) &&
              q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("PAGOCTA"));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), M(-97));
}

TEST_P(PosteoPago, DevolverUnAdelantoSacaElDineroYConsumeElAdelanto) {
  fondo();
  const qint32 adelanto = anticipo(50);
  clsRenglonPagoACuenta l = lineasCliente();
  // In this mode an advance can be taken as a line to be paid back instead of as a credit. It is
  // set before pagar() so that the line is chosen under it.
  l.SetModoAnulacion(true);
  pagar(db_, l, adelanto);
  auto dinero = efectivo(50);
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get()}, id, motivo), R::Posteado) << motivo.toStdString();
  // A refund keeps its negative sign in the payment, in the detail and in the register, although
  // the forms of payment are given as a positive 50.
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM PagosCuenta WHERE idPagoCuenta = %1").arg(id)), M(-50));
  EXPECT_EQ(montoDe(QStringLiteral("SELECT MontoAPagar FROM PagosCuenta_Detalle WHERE idPagoCuenta = %1").arg(id)),
            M(-50));
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Saldo FROM PagosCuenta_Detalle WHERE idPagoCuenta = %1").arg(id)), M(-50));
  // The advance ends with the same figures as if it had been consumed as a credit: -50 cancelled
  // and 50 in Debe.
  EXPECT_EQ(columnaMovimiento("Cancelado", adelanto), M(-50));
  EXPECT_EQ(columnaMovimiento("Debe", adelanto), M(50));
  EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja FROM MovimientoCaja WHERE idCuenta = %1").arg(id)).toString(),
            QStringLiteral("PAGOCTA"));
  EXPECT_EQ(montoDe(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idCuenta = %1").arg(id)), M(-50));
}

// Money paid out of the register comes from its drawer: a refund of 50
// from a drawer of 30 posts nothing and says the cash there; with 50 in
// it, it posts.
TEST_P(PosteoPago, UnPagoQueSacaMasEfectivoDelQueHayNoEscribeNada) {
  fondo("30");
  const qint32 adelanto = anticipo(50);
  clsRenglonPagoACuenta l = lineasCliente();
  l.SetModoAnulacion(true);
  pagar(db_, l, adelanto);
  auto dinero = efectivo(50);
  qint32 id = 0;
  QString motivo;
  const QString antes = huella();
  // The exact result is left open on purpose by this check. What matters is that nothing was
  // posted, that the message gives both amounts and that the data is unchanged.
  EXPECT_NE(postear(db_, {.lineas = &l, .formas = dinero.get()}, id, motivo), R::Posteado);
  EXPECT_TRUE(motivo.contains(QStringLiteral("El efectivo en caja (30,00) no alcanza para pagar 50,00")))
      << motivo.toStdString();
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(columnaMovimiento("Cancelado", adelanto), Monto());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // The cash adds up, 30 + 20 = 50, just enough for the refund. The same lines and forms are used
  // again, which works because the refused attempt changed nothing.
  fondo("20");
  ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get()}, id, motivo), R::Posteado) << motivo.toStdString();
  // Both funds and the refund are in the register: 30 + 20 - 50 = 0.
  EXPECT_EQ(montoDe(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja")), Monto());
}

// Each case spoils one thing in a payment that would otherwise have 10 in cash, and expects a
// result, a piece of the message and an unchanged database.
TEST_P(PosteoPago, LoQueNoSePuedePostearNoEscribeNada) {
  const qint32 factura = cargo(100);
  const qint32 ajena = movimiento("CXCOBRAR", "idCliente", "CLI-2", -100);
  const qint32 otraCompania =
      movimiento("CXCOBRAR", "idCliente", "CLI-1", -100, "2026-04-01 10:00:00", "VENTA", "OTRA");
  struct Caso {
    const char* nombre;
    // Both parameters are references so that a case can add lines, replace the forms of payment or
    // set an option before the posting.
    std::function<void(clsRenglonPagoACuenta&, PosteoPagoCuenta::Pago&)> preparar;
    R esperado;
    const char* dice;
  };
  // Lines are made by hand because the normal choice would not offer most of them. Saldo repeats
  // the amount asked, so a line of 100.01 agrees with itself and has to be refused against the
  // balance in the database.
  auto linea = [](qint32 id, double monto) {
    typeRenglonPagoACuenta x;
    x.idMovimientoCuenta = id;
    x.Descripcion = QStringLiteral("X");
    x.MontoAPagar = x.PagoSinImpuestos = x.Saldo = M(monto);
    return x;
  };
  // Declared outside the loop because one case replaces it. The payment holds only a pointer to
  // it, so it has to live until the posting ends.
  std::unique_ptr<clsRenglonFormaDePago> dinero;
  const Caso casos[] = {
      {"no lines", [](auto&, auto&) {}, R::Rechazado, "Debe agregar primero"},
      {"more than the movement has open", [&](auto& l, auto&) { l.Agregar(linea(factura, 100.01)); }, R::Rechazado,
       "saldo menor"},
      {"a line of 0", [&](auto& l, auto&) { l.Agregar(linea(factura, 0)); }, R::Rechazado, "inválido"},
      {"a negative line", [&](auto& l, auto&) { l.Agregar(linea(factura, -10)); }, R::Rechazado, "inválido"},
      {"the same movement twice",
       [&](auto& l, auto&) {
         // Together the two lines ask for 20 of the 100 open, so neither line nor their sum
         // exceeds the balance; the repetition itself is what gets refused.
         l.Agregar(linea(factura, 10));
         l.Agregar(linea(factura, 10));
       },
       R::Rechazado, "más de una vez"},
      {"another customer's movement", [&](auto& l, auto&) { l.Agregar(linea(ajena, 10)); }, R::Rechazado,
       "no pertenece"},
      {"another company's movement", [&](auto& l, auto&) { l.Agregar(linea(otraCompania, 10)); }, R::Rechazado,
       "no pertenece"},
      {"a movement that is gone", [&](auto& l, auto&) { l.Agregar(linea(99999, 10)); }, R::Rechazado, "ya no existe"},
      {"money missing",
       [&](auto& l, auto& p) {
         l.Agregar(linea(factura, 10));
         p.formas = nullptr;
       },
       R::Rechazado, "formas de pago"},
      {"money of another amount",
       [&](auto& l, auto& p) {
         l.Agregar(linea(factura, 10));
         // The assignment destroys the set of 10 that p.formas points to, so the pointer must be
         // renewed on the next line.
         dinero = efectivo(9);
         p.formas = dinero.get();
       },
       R::Rechazado, "formas de pago"},
      {"without the register's right",
       [&](auto& l, auto&) {
         l.Agregar(linea(factura, 10));
         seguridad_->propios.erase(570);
       },
       R::SinPermiso, "No tiene permiso"},
      {"through the bank, which this installation lacks",
       [&](auto& l, auto& p) {
         l.Agregar(linea(factura, 10));
         p.directoAlBanco = true;
       },
       R::Fallido, "no está disponible en esta instalación"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Restores the right that one of the cases takes away, so that no case depends on those before
    // it.
    seguridad_->propios.insert(570);
    clsRenglonPagoACuenta l = lineasCliente();
    dinero = efectivo(10);
    PosteoPagoCuenta::Pago p{.lineas = &l, .formas = dinero.get()};
    c.preparar(l, p);
    const QString antes = huella();
    // Starts at -1 so that the 0 expected afterwards shows that a refused posting resets the id,
    // rather than leaving the caller's value.
    qint32 id = -1;
    QString motivo;
    EXPECT_EQ(postear(db_, p, id, motivo), c.esperado);
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.dice))) << motivo.toStdString();
    EXPECT_EQ(id, 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(PosteoPago, DentroDeLaTransaccionDeQuienLoAbreNoConfirmaNiDeshace) {
  const qint32 factura = cargo(100);
  const QString antes = huella();
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  auto dinero = efectivo(100);
  ASSERT_TRUE(db_.vBeginTrans());
  qint32 id = 0;
  QString motivo;
  bool confirmado = false;
  // The object is used directly because the test needs TrasConfirmar and, later, another AlPaso on
  // the same instance.
  PosteoPagoCuenta posteo(db_, sesion_);
  posteo.TrasConfirmar = [&](qint32) { confirmado = true; };
  PosteoPagoCuenta::Pago p{.lineas = &l, .formas = dinero.get(), .fecha = fechaPago_};
  // The true tells the posting that the caller's transaction is already open. It then neither
  // commits nor rolls back, and the level seen afterwards is still the caller's 1.
  ASSERT_EQ(posteo.Postear(p, true, id, motivo), R::Posteado) << motivo.toStdString();
  EXPECT_EQ(db_.NivelTransaccion(), 1) << "the opener's transaction is still open";
  EXPECT_FALSE(confirmado) << "nothing after the commit runs before the opener commits";
  db_.vRollBackTrans();
  EXPECT_EQ(huella(), antes);

  // A failure inside leaves the opener's transaction to the opener.
  ASSERT_TRUE(db_.vBeginTrans());
  // The step refused is the companion, which comes after the payment, its detail and the money.
  // There are already rows written inside the transaction, and it is the opener's rollback that
  // removes them.
  posteo.AlPaso = [](P x, qint32) { return x != P::Compania; };
  EXPECT_EQ(posteo.Postear(p, true, id, motivo), R::Fallido);
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  db_.vRollBackTrans();
  EXPECT_EQ(huella(), antes);
}

TEST_P(PosteoPago, ElSaldoDeLaParteSeMarcaSoloTrasConfirmar) {
  fondo();
  // Stands in for the balances service and only notes which supplier was marked, so the number of
  // entries is the number of marks.
  struct Marcas : SaldosCuentas {
    std::vector<QString> proveedores;
    void MarcarSaldoProveedor(const QString& p) override { proveedores.push_back(p); }
  };
  auto marcas = std::make_shared<Marcas>();
  RegistroServicios::Instalar<SaldosCuentas>(marcas);
  const qint32 a = movimiento("CXPAGAR", "idProveedor", "PRV-1", -30);
  const qint32 b = movimiento("CXPAGAR", "idProveedor", "PRV-1", -30, "2026-04-05 10:00:00");
  for (qint32 id : {a, b}) {
    clsRenglonPagoACuenta l = lineasDe("CXPAGAR", "idProveedor", "PRV-1");
    pagar(db_, l, id);
    auto dinero = efectivo(30);
    // The first movement is paid in the posting's own transaction and the second inside one opened
    // here. Only the first may leave a mark, so two payments give a single entry.
    const bool enTransaccion = id == b;
    if (enTransaccion) {
      ASSERT_TRUE(db_.vBeginTrans());
    }
    qint32 pago = 0;
    QString motivo;
    ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get()}, pago, motivo, enTransaccion), R::Posteado)
        << motivo.toStdString();
    if (enTransaccion) {
      ASSERT_TRUE(db_.vCommitTrans());
    }
  }
  // The service is withdrawn before the check; the local shared pointer keeps the recorded entries
  // readable.
  RegistroServicios::Retirar<SaldosCuentas>();
  EXPECT_EQ(marcas->proveedores, std::vector<QString>{QStringLiteral("PRV-1")})
      << "marked once: after its own commit, and left to the opener inside the opener's transaction";
}

TEST_P(PosteoPago, UnFalloEnCadaSentenciaNoDejaNada) {
  const Completo c = completo();
  const QString antes = huella();
  // The eleven steps are tried in turn over the same movements. An attempt that left something
  // behind would show in the comparison and would also spoil those that follow.
  for (const auto& [falla, renglon] : kPasos) {
    // Packs the step and the line into one number for the failure message: the step times 100 plus
    // the line.
    SCOPED_TRACE(static_cast<int>(falla) * 100 + renglon);
    // Only the exact pair is refused, so failing at detail 2 lets detail 1 and its movement be
    // written first, and these must disappear as well.
    EXPECT_EQ(postearCompleto(db_, c, [&](P x, qint32 n) { return !(x == falla && n == renglon); }), R::Fallido);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(postearCompleto(db_, c, {}), R::Posteado) << "the payment itself goes through";
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuentaRetenciones").toInt(), 1);
}

TEST_P(PosteoPago, DosEstacionesPaganLaMismaFacturaYSoloUnaEscribe) {
  const qint32 factura = cargo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  auto dinero = efectivo(100);
  QString trasLaOtra;
  // Between this station's reading and its writing, another station pays
  // the same invoice.
  auto otra = [&] {
    EnConexionPropia(base(), [&](clsDB& db) {
      // This station reads the invoice through its own connection while it is still open for the
      // whole 100, so its payment is valid and commits.
      clsRenglonPagoACuenta o = lineasCliente();
      pagar(db, o, factura);
      auto d = efectivo(100);
      qint32 id = 0;
      QString motivo;
      EXPECT_EQ(postear(db, {.lineas = &o, .formas = d.get()}, id, motivo), R::Posteado) << motivo.toStdString();
    });
    // The snapshot is taken after the other station's commit, because its rows are legitimate. The
    // comparison must show only what the losing station might have added.
    trasLaOtra = huella();
  };
  qint32 id = 0;
  QString motivo;
  // The lines in l were chosen when 100 was open. The last argument runs inside the posting, after
  // it has read and before it writes, so what was read is out of date by the time of the first
  // write.
  EXPECT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get()}, id, motivo, false, {}, otra), R::Conflicto);
  EXPECT_EQ(motivo, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(huella(), trasLaOtra) << "the second payment wrote something";
  EXPECT_EQ(columnaMovimiento("Cancelado", factura), M(100));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta WHERE RebajaCredito = 0").toInt(), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(PosteoPago, DosEstacionesUsanElMismoAdelantoYSoloUnaEscribe) {
  const qint32 f1 = cargo(80);
  const qint32 f2 = cargo(80, "2026-04-10 10:00:00");
  const qint32 adelanto = anticipo(80);
  // Pays one invoice entirely with the shared advance, without cash. Taking the connection and the
  // hook as parameters lets both stations run the same code.
  auto conCredito = [&](clsDB& db, qint32 factura, std::function<void()> antes) {
    clsRenglonPagoACuenta l = lineasCliente();
    pagar(db, l, factura);
    CreditoPagoCuenta credito;
    credito.SetActor(QStringLiteral("idCliente"));
    credito.SetCuenta(QStringLiteral("CXCOBRAR"));
    credito.SetidActor(QStringLiteral("CLI-1"));
    credito.SetMontoMaximo(PosteoPagoCuenta::CreditoDisponible(l, credito.Lineas(), nullptr));
    credito.AgregarTodosLosPagos(db, sesion_, adelanto);
    EXPECT_EQ(credito.Lineas().Renglones(), 1);
    qint32 id = 0;
    QString motivo;
    return postear(db, {.lineas = &l, .creditos = &credito.Lineas()}, id, motivo, false, {}, std::move(antes));
  };
  QString trasLaOtra;
  // The stations pay different invoices, f1 and f2, so the advance of 80 is the only thing they
  // compete for and the conflict has to come from it.
  const R r = conCredito(db_, f1, [&] {
    EnConexionPropia(base(), [&](clsDB& db) { EXPECT_EQ(conCredito(db, f2, {}), R::Posteado); });
    trasLaOtra = huella();
  });
  EXPECT_EQ(r, R::Conflicto);
  EXPECT_EQ(huella(), trasLaOtra);
  EXPECT_EQ(abierto(adelanto), Monto());
  EXPECT_EQ(abierto(f1), M(-80)) << "the invoice of the losing station stays open";
  EXPECT_EQ(abierto(f2), Monto());
}

// Eight stations, each a process of its own and on MariaDB under a daily
// login the program creates, read the same open movement and then post its
// whole payment at once: one pays it, and each of the others is told the
// conflict in the user's words (the server's deadlocks among them are
// posted again and end the same way), never a database error, and nothing
// is paid twice. A payable and a collection.
TEST_P(PosteoPago, OchoEstacionesPaganElMismoMovimientoYLasDemasOyenElConflicto) {
  // The payable takes 100 out of the register, so the drawer must have cash before the stations
  // start.
  fondo();
  constexpr int kEstaciones = 8;
  struct Caso {
    const char* nombre;
    const char* cuenta;
    const char* columna;
    const char* parte;
    const char* origen;
  };
  for (const Caso& c : {Caso{"payable", "CXPAGAR", "idProveedor", "PRV-1", "COMPRA"},
                        Caso{"collection", "CXCOBRAR", "idCliente", "CLI-1", "VENTA"}}) {
    SCOPED_TRACE(c.nombre);
    const qint32 mov = movimiento(c.cuenta, c.columna, c.parte, -100, "2026-04-01 10:00:00", c.origen);
    // The counts are compared as differences, because the second case runs over the rows left by
    // the first.
    const int pagosAntes = valor("SELECT COUNT(*) FROM PagosCuenta WHERE RebajaCredito = 0").toInt();
    const int cajaAntes = valor("SELECT COUNT(*) FROM MovimientoCaja").toInt();
    EstacionDiaria estacion;
    QSqlDatabase propia;
    QString error;
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("pago8"), propia, error))
        << error.toStdString();
    // Three pipes coordinate the processes: through listos each station sends one byte when it is
    // ready, salida holds them until the parent closes it, and resultados brings back one line of
    // text from each.
    int listos[2], salida[2], resultados[2];
    ASSERT_EQ(pipe(listos), 0);
    ASSERT_EQ(pipe(salida), 0);
    ASSERT_EQ(pipe(resultados), 0);
    std::vector<pid_t> hijos;
    for (int i = 0; i < kEstaciones; ++i) {
      // Each child opens its own connection further on. One inherited from the parent would be
      // shared by several processes, which would mix their traffic with the server.
      const pid_t hijo = fork();
      ASSERT_GE(hijo, 0);
      if (hijo > 0) {
        hijos.push_back(hijo);
        continue;
      }
      close(listos[0]);
      // Every child has to close its copy of the writing end. While one stays open, the parent's
      // close does not end the pipe and the stations would go on waiting.
      close(salida[1]);
      close(resultados[0]);
      // The line goes out in a single write. Writes this short to a pipe are not split, so the
      // eight answers do not mix.
      auto decir = [&](const QString& t) {
        const QByteArray b = t.toUtf8() + '\n';
        (void)!write(resultados[1], b.constData(), size_t(b.size()));
      };
      // Remembers whether the ready byte was sent from inside the posting. A station that fails
      // before that point sends it at the end; otherwise the parent would wait for a byte that
      // does not come while the rest wait for the parent.
      bool avisado = false;
      // Every station has read the movement before any posts.
      auto esperarALasDemas = [&] {
        avisado = true;
        (void)!write(listos[1], "x", 1);
        char x = 0;
        (void)!read(salida[0], &x, 1);
      };
      QSqlDatabase q;
      QString nombre, motivo;
      if (estacion.Conectar(q, nombre, motivo)) {
        clsDB db;
        db.Conexion(q);
        clsRenglonPagoACuenta l = lineasDe(c.cuenta, c.columna, c.parte);
        if (l.FormAgregarPago(db, sesion_, nullptr, false, Monto(), mov, true) ==
            clsRenglonPagoACuenta::Agregado::Agregado) {
          auto dinero = efectivo(100);
          qint32 id = 0;
          const R r = postear(db, {.lineas = &l, .formas = dinero.get()}, id, motivo, false, {}, esperarALasDemas);
          // The answer is the numeric result, a bar and the message; the parent splits it at the
          // first bar.
          motivo = QString::number(static_cast<int>(r)) + u'|' + motivo;
        } else {
          // The dash is no result code, so a station that could not even try fails the parent's
          // comparison, with its reason in the output.
          motivo = QStringLiteral("-|the movement was not offered");
        }
      } else {
        motivo = QStringLiteral("-|") + motivo;
      }
      if (!avisado) (void)!write(listos[1], "x", 1);
      decir(motivo);
      // Ends the child at once, without going on with the rest of the test or running the
      // destructors and exit handlers inherited from the parent.
      _exit(0);
    }
    close(listos[1]);
    close(salida[0]);
    // The parent must drop its own writing end, or the loop that reads the answers would never see
    // the end of the pipe.
    close(resultados[1]);
    for (int i = 0; i < kEstaciones; ++i) {
      char x = 0;
      ASSERT_EQ(read(listos[0], &x, 1), 1);
    }
    // Nothing is written here: closing the pipe makes the pending read of every station return at
    // the same time, which is what starts the race.
    close(salida[1]);
    // The children are awaited before their answers are read, so all the lines together have to
    // fit in the pipe's buffer. Eight short lines do; long output would block the writers.
    for (pid_t h : hijos) waitpid(h, nullptr, 0);
    QByteArray texto;
    char b[4096];
    for (ssize_t n; (n = read(resultados[0], b, sizeof b)) > 0;) texto.append(b, qsizetype(n));
    close(listos[0]);
    close(resultados[0]);
    estacion.Cerrar(db());

    const QStringList lineas = QString::fromUtf8(texto).split(u'\n', Qt::SkipEmptyParts);
    // A station that died without answering shows up here as a missing line.
    ASSERT_EQ(lineas.size(), kEstaciones) << texto.toStdString();
    int pagadas = 0;
    for (const QString& linea : lineas) {
      const QString codigo = linea.section(u'|', 0, 0);
      if (codigo == QString::number(static_cast<int>(R::Posteado))) {
        ++pagadas;
        continue;
      }
      EXPECT_EQ(codigo, QString::number(static_cast<int>(R::Conflicto))) << linea.toStdString();
      EXPECT_EQ(linea.section(u'|', 1), QStringLiteral("Conflicto de concurrencia")) << linea.toStdString();
    }
    EXPECT_EQ(pagadas, 1);
    EXPECT_EQ(abierto(mov), Monto());
    EXPECT_EQ(columnaMovimiento("Cancelado", mov), M(100));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta WHERE RebajaCredito = 0").toInt(), pagosAntes + 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), cajaAntes + 1);
  }
}

// Another program holds the account movements (LOCK TABLES ... READ; on
// SQLite another connection holds the file) while a station under the
// program's daily login posts a collection in cash: it waits a bounded
// time, once, with the station's notice, the payment is refused whole and
// the person told that another station or program holds the data and that
// nothing was saved; once the other one lets go it is posted, once.
TEST_P(PosteoPago, UnPagoConLosMovimientosTomadosPorOtroProgramaSeRehusaYLuegoSePostea) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  // Shortens the server's lock wait to 2 seconds so that the refusal comes soon. It is a static
  // setting, put back at the end of the test.
  ConfiguracionConexion::EstablecerEsperaBloqueoServidor(2);
  const qint32 a = cargo(100);
  EstacionDiaria estacion;
  QSqlDatabase propia;
  QString error;
  ASSERT_TRUE(estacion.Abrir(db(), mariadb, QStringLiteral("pagoespera"), propia, error)) << error.toStdString();
  clsDB suya;
  suya.Conexion(propia);
  const QString antes = huella();
  // Chooses the movement again on each call, so the second attempt starts from a fresh reading and
  // not from the lines of the refused one.
  auto cobrar = [&](qint32& id, QString& motivo) {
    clsRenglonPagoACuenta l = lineasCliente();
    pagar(suya, l, a);
    auto dinero = efectivo(100);
    return postear(suya, {.lineas = &l, .formas = dinero.get()}, id, motivo);
  };
  {
    BloqueoAjeno otro;
    ASSERT_TRUE(mariadb ? otro.TablaLeida(base(), QStringLiteral("MovimientoCuenta")) : otro.Archivo(base()));
    qint32 id = 0;
    QString motivo;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_NE(cobrar(id, motivo), R::Posteado);
    // The 2 seconds of the wait plus 6 of margin. Waiting again at every statement, or repeating
    // the whole posting several times, would go past this.
    EXPECT_LT(reloj.elapsed(), 2000 + 6000);
    EXPECT_FALSE(otro.PorTope()) << "the station waited until the other program let go";
    if (mariadb) EXPECT_FALSE(guion_.avisos().empty()) << "no notice while it waited";
    EXPECT_FALSE(guion_.avisoVisible());
    // The lock is released before the message is shown and before huella() reads the tables again.
    otro.Soltar();
    // The payment window says its own words; the refusal is said with them.
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo registrar el pago."), vb::Exclamation, QString());
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_TRUE(guion_.ultima().texto.contains(ErroresBaseDatos::kTextoRechazoPorBloqueo)) << guion_.ultima().texto.toStdString();
  EXPECT_EQ(huella(), antes);

  // Clears the message of the refused attempt, so the final check that nothing was asked speaks
  // only of the second one.
  guion_.limpiar();
  qint32 id = 0;
  QString motivo;
  EXPECT_EQ(cobrar(id, motivo), R::Posteado) << motivo.toStdString();
  EXPECT_EQ(abierto(a), Monto());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta WHERE RebajaCredito = 0").toInt(), 1);
  EXPECT_TRUE(guion_.preguntas().empty());
  // Detaches the station's connection from the clsDB before it is closed, so that this object no
  // longer holds it.
  suya.Conexion(QSqlDatabase());
  estacion.Cerrar(db());
  ConfiguracionConexion::EstablecerEsperaBloqueoServidor(ConfiguracionConexion::kEsperaBloqueoServidorSegundos);
}

TEST_P(PosteoPago, UnaEstacionMuertaAMitadDelPagoNoDejaNadaAMedias) {
  const Completo c = completo();
  const QString antes = huella();
  for (const auto& [donde, renglon] : kPasos) {
    SCOPED_TRACE(static_cast<int>(donde) * 100 + renglon);
    // A new station for every step, since each one ends killed. What it had written is undone by
    // the database when the connection is lost, not by any code of the posting.
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      DerechosPagoGrabados s(db);
      s.propios = {570, 25031};
      postearCompleto(db, c, [&](P x, qint32 n) {
        // At the chosen step the station stops and waits to be killed with its transaction open.
        // At the others the true lets the posting go on.
        if (x == donde && n == renglon) detenerse();
        return true;
      });
    }));
    // Also proves that the station reached the step: if it had finished or failed earlier, an
    // unchanged database would say nothing.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  // Everything is still open and can be paid.
  EXPECT_EQ(postearCompleto(db_, c, {}), R::Posteado);
  EXPECT_EQ(abierto(c.a), Monto());
  EXPECT_EQ(abierto(c.b), Monto());
  EXPECT_EQ(abierto(c.adelanto), Monto());
}

}  // namespace

// Gives the tests above their engine parameter, so each of them runs once on every engine; motor()
// tells them which one where the behaviour differs.
VELMORA_EN_CADA_MOTOR(PosteoPago);
