// The payment entry window's rules without its widgets: amounts in a
// foreign currency, the amounts taken, the totals display, field states and
// the focus order as tables; the forms, points and accounts offered and the
// loading of a form on a fresh database of each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "cobros/ReglasFormaDePago.h"
#include "IdentificadoresReales.h"

namespace {

// The parse result is dereferenced unchecked, so callers may pass only literals that parse, with a
// point as the decimal separator.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
using R = ReglasFormaDePago;

TEST(ReglasFormaDePago, ForeignAmountsAreQuotientsToFourDecimalsTiesToEven) {
  // 46.49 / 4.5 = 10.33111 gives 10.3311. The two small rows are exact ties: 0.0001 / 2 = 0.00005
  // goes down to 0, while 0.0003 / 2 = 0.00015 goes up to 0.0002, the even last digit in each
  // case. A zero rate yields 0 instead of a division.
  struct Caso {
    const char* local;
    const char* tasa;
    const char* extranjero;
  } casos[] = {
      {"46.49", "4.5", "10.3311"}, {"45", "4.5", "10"},       {"-50", "4", "-12.5"},
      {"0.0001", "2", "0"},        {"0.0003", "2", "0.0002"}, {"100", "0", "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(R::ExtranjeroDesdeLocal(M(c.local), M(c.tasa)), M(c.extranjero)) << c.local << " / " << c.tasa;
  EXPECT_EQ(R::LocalDesdeExtranjero(M("10"), M("4.5")), M("45"));
  // The way back absorbs the rounding of the quotient: 10.3311 x 4.5 = 46.48995, which is 46.49 to
  // the cent.
  EXPECT_EQ(R::LocalDesdeExtranjero(M("10.3311"), M("4.5")), M("46.49"));
  // The local amount of a typed foreign one is money in the drawer: to the
  // cent.
  EXPECT_EQ(R::LocalDesdeExtranjero(M("10"), M("36.5432")), M("365.43"));
  // 0.23 x 40.1234 = 9.228382, so the cent is rounded up here, where 365.432 above was rounded
  // down.
  EXPECT_EQ(R::LocalDesdeExtranjero(M("0.23"), M("40.1234")), M("9.23"));
}

TEST(ReglasFormaDePago, OnlyAmountsAboveZeroAreTaken) {
  EXPECT_EQ(R::MontoAceptado(QStringLiteral("12")), M("12"));
  // Zero, an empty box, a negative amount and text that is no number all give the same empty
  // result, so a caller cannot tell them apart by it.
  for (const char* t : {"0", "", "-5", "abc"}) EXPECT_FALSE(R::MontoAceptado(QString::fromLatin1(t))) << t;
}

TEST(ReglasFormaDePago, AmountsTakeTheSignOfWhatIsPaid) {
  R::Renglon r;
  // The amount is typed without a sign and the last argument supplies it: 50 against -50 due is
  // stored as -50. With no currency on the line the foreign amount stays zero.
  R::TomarMonto(r, M("50"), M("-50"));
  EXPECT_EQ(r.MontoRenglon, M("-50"));
  EXPECT_EQ(r.MontoExtranjero, Monto());
  r.MonedaExtranjera = QStringLiteral("USD");
  r.TasaDeCambio = M("4.5");
  R::TomarMonto(r, M("46.49"), M("100"));
  EXPECT_EQ(r.MontoExtranjero, M("10.3311"));
  EXPECT_FALSE(r.ExtranjeroTecleado);
  // The sign goes onto both amounts: 10 against -100 due becomes -10 foreign, and -10 x 4.5 = -45
  // local.
  R::TomarMontoExtranjero(r, M("10"), M("-100"));
  EXPECT_EQ(r.MontoExtranjero, M("-10"));
  EXPECT_EQ(r.MontoRenglon, M("-45"));
  // Which box the cashier typed in goes with the line: that amount is kept.
  EXPECT_TRUE(r.ExtranjeroTecleado);
  // 40 differs from the local amount held, so it counts as typed: the flag drops and the foreign
  // amount is worked out again as 40 / 4.5 = 8.8889.
  R::TomarMonto(r, M("40"), M("100"));
  EXPECT_FALSE(r.ExtranjeroTecleado);
  EXPECT_EQ(r.MontoExtranjero, M("8.8889"));
  // USD 10 at 36.5432 give Bs 365.43; the local box taken as it shows them
  // keeps the 10 typed (their quotient would be 9.9999).
  r.TasaDeCambio = M("36.5432");
  R::TomarMontoExtranjero(r, M("10"), M("100"));
  EXPECT_EQ(r.MontoRenglon, M("365.43"));
  // Handing back the local amount the line already holds must not count as typing. Otherwise,
  // merely confirming the local box would replace the cashier's own figure with a rounded
  // quotient.
  R::TomarMonto(r, M("365.43"), M("100"));
  EXPECT_TRUE(r.ExtranjeroTecleado);
  EXPECT_EQ(r.MontoExtranjero, M("10"));
}

TEST(ReglasFormaDePago, TheDisplayShowsChangeRefundOrTheAmount) {
  // The first three columns go in and the rest are expected back. With 100 due and 120 paid the
  // remainder of -20 is change: the remainder shows 0 and the large figure 20. With 40 paid the
  // large figure stays at the 100 due. A negative amount due is a refund, shown without signs, and
  // its large figure remains 50 whether or not the refund has been entered.
  struct Caso {
    const char *aPagar, *importe, *resta;
    const char *tImporte, *tResta, *grande;
    R::Color color;
  } casos[] = {
      {"100", "120", "-20", "120", "0", "20", R::Color::Vuelto},
      {"100", "40", "60", "40", "60", "100", R::Color::Monto},
      {"-50", "0", "50", "0", "50", "50", R::Color::Reembolso},
      {"-50", "-50", "0", "50", "0", "50", R::Color::Reembolso},
  };
  for (const auto& c : casos) {
    const auto p = R::Totales(M(c.aPagar), M(c.importe), M(c.resta));
    EXPECT_EQ(p.importe, M(c.tImporte)) << c.aPagar;
    EXPECT_EQ(p.resta, M(c.tResta)) << c.aPagar;
    EXPECT_EQ(p.grande, M(c.grande)) << c.aPagar;
    EXPECT_EQ(p.color, c.color) << c.aPagar;
  }
  using C = R::Rgb;
  // The flag selects between two sets of colours, so the same state can differ: change is red in
  // one and yellow in the other. The parentheses around each C{...} keep the macro from splitting
  // it at its commas.
  EXPECT_EQ(R::ColorDe(R::Color::Monto, false), (C{0, 255, 0}));
  EXPECT_EQ(R::ColorDe(R::Color::Vuelto, false), (C{255, 0, 0}));
  EXPECT_EQ(R::ColorDe(R::Color::Monto, true), (C{255, 255, 255}));
  EXPECT_EQ(R::ColorDe(R::Color::Vuelto, true), (C{255, 255, 0}));
  EXPECT_EQ(R::ColorDe(R::Color::Reembolso, false), (C{255, 255, 0}));
}

// Builds a line with negative amounts that agree with each other, -10 x 4.5 = -45, so that tests
// can see the signs being dropped on display. The rate is filled in even when no currency is
// given, so the currency alone must decide whether the foreign box opens.
R::Renglon forma(bool numero, bool punto, bool banco, const char* moneda = "") {
  R::Renglon r;
  r.idFormaDePago = QStringLiteral("F");
  r.RequiereNumero = numero;
  r.RequierePunto = punto;
  r.RequiereBanco = banco;
  r.MonedaExtranjera = QString::fromLatin1(moneda);
  r.TasaDeCambio = M("4.5");
  r.MontoRenglon = M("-45");
  r.MontoExtranjero = M("-10");
  r.Numero = QStringLiteral("77");
  return r;
}

TEST(ReglasFormaDePago, FieldsFollowTheFormAndTheMode) {
  // After the line come the two mode flags, then the expected states. The point box opens for a
  // form that needs a point (card) and also for one that needs a bank (cheque). The foreign box
  // opens only with a currency. When the boxes are hidden, adding is off but removing still works;
  // read-only turns off both.
  struct Caso {
    const char* nombre;
    R::Renglon r;
    bool mostrar, soloLectura;
    bool numero, monto, ext, punto, agregar, quitar;
  } casos[] = {
      {"cash", forma(false, false, false), true, false, false, true, false, false, true, true},
      {"card", forma(true, true, false), true, false, true, true, false, true, true, true},
      {"cheque", forma(true, false, true), true, false, true, true, false, true, true, true},
      {"foreign", forma(false, false, false, "USD"), true, false, false, true, true, false, true, true},
      {"hidden", forma(true, true, false, "USD"), false, false, false, false, false, false, false, true},
      {"read-only", forma(true, true, false, "USD"), true, true, false, false, false, false, false, false},
  };
  for (const auto& c : casos) {
    const auto e = R::Estados(c.r, c.mostrar, false, c.soloLectura);
    EXPECT_EQ(e.numero, c.numero) << c.nombre;
    EXPECT_EQ(e.monto, c.monto) << c.nombre;
    EXPECT_EQ(e.montoExtranjero, c.ext) << c.nombre;
    EXPECT_EQ(e.punto, c.punto) << c.nombre;
    EXPECT_EQ(e.agregar, c.agregar) << c.nombre;
    EXPECT_EQ(e.quitar, c.quitar) << c.nombre;
    // The selector depends on read-only alone, so it stays usable in the hidden row, where another
    // form can still be chosen.
    EXPECT_EQ(e.selector, !c.soloLectura) << c.nombre;
  }
  // The boxes show absolute amounts; cleared or read-only they are empty.
  const auto e = R::Estados(forma(true, false, false, "USD"), true, false, false);
  EXPECT_EQ(e.textoNumero, "77");
  EXPECT_EQ(e.textoMonto, R::FormatoMonto(M("45")));
  EXPECT_EQ(e.textoMontoExtranjero, R::FormatoMonto(M("10")));
  // Only the ending is checked, which leaves the number format of the rate free.
  EXPECT_TRUE(e.textoTasa.endsWith(QStringLiteral(" x USD")));
  EXPECT_EQ(e.etiquetaMontoExtranjero, "Monto en USD:");
  // Each pass sets exactly one of the two flags, which shows that clearing and read-only each
  // empty the boxes without the other.
  for (bool limpiar : {true, false}) {
    const auto v = R::Estados(forma(true, false, false, "USD"), true, limpiar, !limpiar);
    EXPECT_TRUE(v.textoNumero.isEmpty() && v.textoMonto.isEmpty() && v.textoMontoExtranjero.isEmpty());
  }
}

TEST(ReglasFormaDePago, TheFocusWalksNumberPointThenAmount) {
  using C = R::Campo;
  // A step that the form does not need is skipped: without a number the focus goes from the form
  // straight to the point, and without a visible point from the number to the amount. With a
  // foreign currency the walk ends in the foreign box instead of the local one.
  struct Caso {
    C desde;
    R::Renglon r;
    bool puntoVisible;
    C hacia;
  } casos[] = {
      {C::FormaDePago, forma(true, true, false), true, C::Numero},
      {C::FormaDePago, forma(false, true, false), true, C::Punto},
      {C::Numero, forma(true, true, false), true, C::Punto},
      {C::Numero, forma(true, false, false), false, C::Monto},
      {C::Punto, forma(true, true, false), true, C::Monto},
      {C::FormaDePago, forma(false, false, false, "USD"), false, C::MontoExtranjero},
      {C::Punto, forma(false, true, false, "USD"), true, C::MontoExtranjero},
  };
  for (const auto& c : casos)
    EXPECT_EQ(R::SiguienteCampo(c.desde, c.r, c.puntoVisible), c.hacia) << static_cast<int>(c.desde);
}

class ReglasFormaDePagoDB : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // Returning from the base SetUp does not end this one, so its skip or failure is checked here.
    if (IsSkipped() || HasFatalFailure()) return;
    sesion_.idEstacion = reales::Estacion(1);
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
  }
  void sql(const char* s) {
    QSqlQuery q(db());
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  ReglasFormaDePago reglas() {
    ReglasFormaDePago r(db_, sesion_);
    // The lambda reads tasa_ when a rate is requested, so a test can set or clear the rate after
    // the rules object has been built. It holds the fixture's pointer, which remains valid when
    // the object is returned by value.
    r.EstablecerBuscarTasa([this](const QString& moneda, Monto& tasa) {
      // Noted before the rate is checked, so a request that ends without a rate is recorded as
      // well.
      monedasPedidas_ << moneda;
      if (!tasa_) return false;
      tasa = *tasa_;
      return true;
    });
    return r;
  }
  SesionCaja sesion_;
  std::optional<Monto> tasa_;
  QStringList monedasPedidas_;
};

TEST_P(ReglasFormaDePagoDB, FormsOfferedAtTheBoxOrOnTheDepositSlip) {
  auto r = reglas();
  QStringList formas;
  // Starts at an impossible index, so the check below proves that a selection was really made.
  int sel = -1;
  ASSERT_TRUE(r.FormasOfrecidas(false, formas, sel));
  EXPECT_FALSE(formas.contains(QStringLiteral("VUE")));
  ASSERT_GE(sel, 0);
  EXPECT_EQ(formas[sel], "EFECTIVO");
  // On the deposit slip the list is exactly these two forms in this order, and the selection is
  // the first one, the cheque, although cash is offered too.
  ASSERT_TRUE(r.FormasOfrecidas(true, formas, sel));
  EXPECT_EQ(formas, (QStringList{QStringLiteral("CHQ"), QStringLiteral("EFECTIVO")}));
  EXPECT_EQ(sel, 0);
  // A box with its own list offers that list; without cash the first form.
  sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', 'TCREDITO')");
  ASSERT_TRUE(r.FormasOfrecidas(false, formas, sel));
  EXPECT_EQ(formas, QStringList{QStringLiteral("TCREDITO")});
  EXPECT_EQ(sel, 0);
}

TEST_P(ReglasFormaDePagoDB, ChoosingAFormLoadsTheLine) {
  // The two accounts carry opposite flags so that the cheque cases below can tell them apart:
  // origin 1 must find CB1 through DPV, and origin 0 must find CB2 through DVO.
  sql("INSERT INTO CuentasBancos (idCB, idCompania, DPV, DVO) VALUES ('CB1', 'DEF', 1, 0)");
  sql("INSERT INTO CuentasBancos (idCB, idCompania, DPV, DVO) VALUES ('CB2', 'DEF', 0, 1)");
  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idTarjeta, idCBDestino) VALUES ('P1', 'TCREDITO', 'VISA', "
      "'CB1')");
  // Same form and account as P1 but with no card. Loading TCREDITO must leave this point out.
  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P2', 'TCREDITO', 'CB1')");
  sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion, MonedaExtranjera, PermiteVuelto) VALUES ('DOLAR', "
      "'DOLARES', 'USD', 1)");
  auto r = reglas();
  using C = R::Carga;

  // One line is reused for all the loads, as when a cashier changes the form, so each load works
  // on what the previous one left.
  R::Renglon l;
  auto f = r.CargarFormaDePago(QStringLiteral("EFECTIVO"), M("80"), 1, l);
  ASSERT_EQ(f.resultado, C::Cargada);
  EXPECT_EQ(l.idFormaDePago, "EFECTIVO");
  EXPECT_EQ(l.MontoRenglon, M("80"));
  EXPECT_TRUE(l.PermiteVuelto);
  EXPECT_FALSE(l.RequiereNumero || l.RequierePunto || l.RequiereBanco || l.TieneMoneda());
  EXPECT_TRUE(f.puntos.isEmpty());

  f = r.CargarFormaDePago(QStringLiteral("TCREDITO"), M("80"), 1, l);
  ASSERT_EQ(f.resultado, C::Cargada);
  EXPECT_TRUE(l.RequiereNumero && l.RequierePunto && l.RequiereTarjeta);
  EXPECT_EQ(f.puntos, QStringList{QStringLiteral("P1")});  // the point with a card
  EXPECT_EQ(f.etiquetaPunto, "Punto de Pago:");
  EXPECT_EQ(l.idPuntoVenta, "P1");

  // A cheque pays into the accounts of the document's family.
  for (auto [origen, cuenta] : {std::pair{1, "CB1"}, std::pair{0, "CB2"}}) {
    f = r.CargarFormaDePago(QStringLiteral("CHQ"), M("80"), origen, l);
    ASSERT_EQ(f.resultado, C::Cargada);
    EXPECT_EQ(f.puntos, QStringList{QString::fromLatin1(cuenta)}) << origen;
    EXPECT_EQ(f.etiquetaPunto, "Cta. destino:");
    EXPECT_EQ(l.idCBDestino, cuenta);
  }

  tasa_ = M("4.5");
  f = r.CargarFormaDePago(QStringLiteral("DOLAR"), M("46.49"), 1, l);
  ASSERT_EQ(f.resultado, C::Cargada);
  // The list holds a single entry although several forms were loaded before, so forms in local
  // money ask for no rate.
  EXPECT_EQ(monedasPedidas_, QStringList{QStringLiteral("USD")});
  EXPECT_EQ(l.TasaDeCambio, M("4.5"));
  EXPECT_EQ(l.MontoExtranjero, M("10.3311"));

  // No rate, or no such form: the line stays as it was.
  tasa_.reset();
  // A copy, because l is passed by reference and a load that failed halfway would show up as a
  // difference from it.
  const R::Renglon antes = l;
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("DOLAR"), M("10"), 1, l).resultado, C::SinTasa);
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("NOHAY"), M("10"), 1, l).resultado, C::NoExiste);
  // The quotes are part of the code being sought, so it matches no form.
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("x' OR '1'='1"), M("10"), 1, l).resultado, C::NoExiste);
  EXPECT_EQ(l.idFormaDePago, antes.idFormaDePago);
  EXPECT_EQ(l.MontoRenglon, antes.MontoRenglon);
}

// A form taken through a payment point needs one at this box: without any
// (or with only the other card kind's), the form is refused and the line
// is left as it was; a form that pays into an account is not concerned.
TEST_P(ReglasFormaDePagoDB, ACardFormWithoutAPaymentPointIsRefused) {
  using C = R::Carga;
  auto r = reglas();
  R::Renglon l;
  // Cash is loaded first to give the line known contents, against which the refused loads are
  // compared.
  ASSERT_EQ(r.CargarFormaDePago(QStringLiteral("EFECTIVO"), M("30"), 1, l).resultado, C::Cargada);
  for (const char* forma : {"TDEBITO", "TCREDITO"}) {
    const auto f = r.CargarFormaDePago(QString::fromLatin1(forma), M("30"), 1, l);
    EXPECT_EQ(f.resultado, C::SinPunto) << forma;
    EXPECT_EQ(l.idFormaDePago, "EFECTIVO") << forma;
  }
  // A credit-card point serves no debit card; the debit card's own does.
  sql("INSERT INTO CuentasBancos (idCB, idCompania, DPV) VALUES ('CB1', 'DEF', 1)");
  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idTarjeta, idCBDestino) VALUES ('P1', 'TCREDITO', 'VISA', "
      "'CB1')");
  // P1 now exists but belongs to the credit form, so debit is still refused while credit loads on
  // the next line.
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("TDEBITO"), M("30"), 1, l).resultado, C::SinPunto);
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("TCREDITO"), M("30"), 1, l).resultado, C::Cargada);
  // This point names no card and is still accepted for debit, whereas a credit point without a
  // card is not offered.
  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P2', 'TDEBITO', 'CB1')");
  const auto f = r.CargarFormaDePago(QStringLiteral("TDEBITO"), M("30"), 1, l);
  ASSERT_EQ(f.resultado, C::Cargada);
  EXPECT_EQ(l.idPuntoVenta, "P2");
  // A form through a point that pays into an account lists the accounts.
  sql("UPDATE FormasDePago SET RequiereBanco = 1 WHERE idFormaDePago = 'TDEBITO'");
  // With the point gone, the load can succeed only through the bank flag set above, which makes
  // the form look for an account. CB1 has DPV set and so serves origin 1.
  sql("DELETE FROM PuntosDePago WHERE idPunto = 'P2'");
  EXPECT_EQ(r.CargarFormaDePago(QStringLiteral("TDEBITO"), M("30"), 1, l).resultado, C::Cargada);
  EXPECT_EQ(l.idCBDestino, "CB1");
}

TEST_P(ReglasFormaDePagoDB, TheDepositSlipChecksItsNumbers) {
  auto r = reglas();
  // Records each number looked up, so the test can check when the lookup is skipped as well as
  // what it answers.
  QStringList consultadas;
  bool libre = true;
  r.EstablecerReferenciaLibre([&](const QString& n) {
    consultadas << n;
    return libre;
  });
  using N = R::Numero;
  EXPECT_EQ(r.VerificarNumero(false, QStringLiteral("CHQ"), QString()), N::Aceptado);
  // Spaces alone count as no number. A cheque on the slip needs one, but cash in the next check
  // does not.
  EXPECT_EQ(r.VerificarNumero(true, QStringLiteral("CHQ"), QStringLiteral("  ")), N::FaltaCheque);
  EXPECT_EQ(r.VerificarNumero(true, QStringLiteral("EFECTIVO"), QString()), N::Aceptado);
  // None of the three cases above had a number to look up on a slip, so the lookup was not called.
  EXPECT_TRUE(consultadas.isEmpty());
  EXPECT_EQ(r.VerificarNumero(true, QStringLiteral("CHQ"), QStringLiteral("123")), N::Aceptado);
  libre = false;
  EXPECT_EQ(r.VerificarNumero(true, QStringLiteral("CHQ"), QStringLiteral("123")), N::Duplicado);
  // Away from the deposit slip a number already in use is accepted without a lookup, which is why
  // the count below stays at 2.
  EXPECT_EQ(r.VerificarNumero(false, QStringLiteral("CHQ"), QStringLiteral("123")), N::Aceptado);
  EXPECT_EQ(consultadas.size(), 2);
  // Without the bank movements no reference is used yet.
  EXPECT_EQ(ReglasFormaDePago(db_, sesion_).VerificarNumero(true, QStringLiteral("CHQ"), QStringLiteral("9")),
            N::Aceptado);
}

VELMORA_EN_CADA_MOTOR(ReglasFormaDePagoDB);

}  // namespace
