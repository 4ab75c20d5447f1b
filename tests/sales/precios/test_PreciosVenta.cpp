// The money operations across the lines of a sale, in memory: the global
// discount, re-pricing every line in a foreign currency (each line at its
// class's rate, removed lines left alone, all or nothing), and the
// questions of one currency, one factor and one tax.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "FalsosPrecios.h"
#include "IImpuesto.h"
#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/PreciosVenta.h"

namespace {

// Runs the whole-sale money commands against scripted prices, currencies and tax rates, and checks
// both the result and what a failure leaves behind. Lines built here enter the sale through
// Agregar, and each command then walks them, writing line money and tax rows together. The tax
// table is shared between sale and test, so a test can make a chosen row write fail halfway. A
// snapshot of lines and rows taken before the command is compared with one taken after it to prove
// that nothing moved. The sale also remembers its foreign currency, which re-pricing and
// recalculation can clear.
LineaVenta Linea(const char* item, const char* cant, const char* precio, qint32 clase = 0) {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.idUnidad = QStringLiteral("UND");
  l.idLista = QStringLiteral("1");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.ClaseI = clase;
  l.CalcularTotales();
  return l;
}

// The plain tax rows, except that the row written at call `fallarEn` (1 the
// first after arming) is refused as out of range.
class ImpuestoQueFalla : public ImpuestoLineasPorClase {
 public:
  using ImpuestoLineasPorClase::ImpuestoLineasPorClase;
  // Zero means disarmed. A positive number counts down by one on each write and stops at zero, so
  // exactly one write fails and later ones, such as those that put rows back, go through. With 3,
  // two rows are written and the third throws.
  int fallarEn = 0;
  Monto RegistrarRenglon(qint32 renglon, qint32 clase, bool exento, const Monto& precio, const Monto& cantidad,
                         Monto& alicuota) override {
    // Thrown before the base class is called, so the refused row itself is not written.
    if (fallarEn > 0 && --fallarEn == 0) throw std::overflow_error("monto fuera de rango");
    return ImpuestoLineasPorClase::RegistrarRenglon(renglon, clase, exento, precio, cantidad, alicuota);
  }
};

// The rate table is held by its concrete type so that tests can arm a failure in it, while the
// sale uses the same object. Declaration order matters, since the sale and the command object are
// built from the members above them.
class PreciosVentaPrueba : public ::testing::Test {
 public:
  VecinosPrecios vecinos;
  MensajesGuionados mensajes;
  std::shared_ptr<ImpuestoQueFalla> tasas = std::make_shared<ImpuestoQueFalla>(M("0.16"), M("0.08"), M("0.31"));
  std::shared_ptr<PreciosFijos> precios = std::make_shared<PreciosFijos>();
  clsRenglonFactura lineas{tasas};
  clsDB db;
  PreciosVenta ops{lineas, db, precios};

  qint32 Agregar(const LineaVenta& l) {
    bool condensar = false;
    return lineas.AgregarLinea(l, condensar);
  }
  // What a failed operation must leave as it found: every line's money and
  // its tax row.
  struct Foto {
    // The order is unit price, net total, unit discount, tax, rate, foreign currency, foreign unit
    // price and factor. Tests read entries by position, so position 0 must stay the unit price.
    std::vector<std::tuple<Monto, Monto, Monto, Monto, Monto, QString, Monto, Monto>> lineas;
    std::vector<std::tuple<Monto, Monto, Monto>> filas;
    bool operator==(const Foto&) const = default;
  };
  // Lines and tax rows are counted separately, so a row missing or left over after a failure shows
  // as a difference. Removed lines are included, because they must not change either.
  Foto foto() const {
    Foto f;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
      const LineaVenta& l = lineas.Linea(i);
      f.lineas.emplace_back(l.PrecioUnitario, l.PrecioTotalNeto, l.DescuentoUnitario, l.Impuesto, l.AlicuotaImpuesto,
                            l.Ext_Moneda, l.Ext_PrecioUnitario, l.Ext_FactorCambio);
    }
    for (qint32 i = 1; i <= tasas->Filas(); ++i) {
      const auto& r = tasas->FilaRenglon(i);
      f.filas.emplace_back(r.base, r.alicuota, r.impuesto);
    }
    return f;
  }
};

// ---- global discount

struct CasoDescuentoGlobal {
  // Also used to build the test's name, where spaces become underscores. Keep it unique and to
  // plain letters, digits and spaces, as GoogleTest rejects other names.
  const char* nombre;
  const char* precio;
  qint32 clase;
  bool exento;
  const char* porcentaje;
  // The expected net unit discount. For 15 % on 50 at 0.08: the price with tax is 54, the discount
  // on it 8.1, and 8.1 / 1.08 = 7.5. Halves at the fourth decimal go to the even digit: half of
  // 1.0001 is 0.50005, kept as 0.5, while half of 1.0003 is 0.50015, kept as 0.5002. Above 100 %
  // the discount stops at the price itself.
  const char* descuento;
};

// The discount is taken on the tax-inclusive price and brought back net;
// halves go to the even digit.
const CasoDescuentoGlobal kCasosDescuentoGlobal[] = {
    {"10 sobre 100 al 16", "100", 0, false, "10", "10"},
    {"exento", "100", 0, true, "10", "10"},
    {"15 sobre 50 al 8", "50", 1, false, "15", "7.5"},
    {"mas de 100 deja el precio en 0", "100", 0, false, "150", "100"},
    {"cero quita el descuento", "100", 0, false, "0", "0"},
    {"media hacia el par abajo", "1.0001", 0, true, "50", "0.5"},
    {"media hacia el par arriba", "1.0003", 0, true, "50", "0.5002"},
    {"siete y medio sobre 100 exento", "100", 0, true, "7.5", "7.5"},
    {"siete y medio sobre 116 con impuesto al 16", "100", 0, false, "7.5", "7.5"},
    {"decimales sobre un precio impar", "33.33", 0, true, "12.25", "4.0829"},
};

class DescuentoGlobalCasos : public PreciosVentaPrueba, public ::testing::WithParamInterface<CasoDescuentoGlobal> {};

TEST_P(DescuentoGlobalCasos, SetsTheNetUnitDiscountAndTheTaxRow) {
  const auto& c = GetParam();
  LineaVenta l = Linea("A", "2", c.precio, c.clase);
  l.Exento = c.exento;
  l.DescuentoUnitario = M("3");  // replaced, not added to
  l.Ext_Moneda = QStringLiteral("USD");
  l.Ext_FactorCambio = M("4");
  l.Ext_PrecioUnitario = M("2.5");
  // Class, exemption, discount and foreign price feed the totals, so these are worked out again
  // before the line enters the sale.
  l.CalcularTotales();
  Agregar(l);
  // A variable rather than a literal, because the command can write the percentage typed at its
  // prompt back into it.
  Monto valor = M(c.porcentaje);
  ASSERT_TRUE(ops.DescuentoGlobal(valor, false, false));
  const LineaVenta& r = lineas.Linea(1);
  EXPECT_EQ(r.DescuentoUnitario, M(c.descuento));
  EXPECT_EQ(r.DescuentoTotalNeto, M(c.descuento) * 2);
  // For the first case (100 - 10) x 2 = 180, taxed at 0.16 as 28.8. The tax row holds the base
  // after the discount.
  const Monto neto = (M(c.precio) - M(c.descuento)) * 2;
  EXPECT_EQ(tasas->FilaRenglon(1).base, neto);
  EXPECT_EQ(r.Impuesto, neto * (c.exento ? Monto() : lineas.IVARenglon().AlicuotaClase(c.clase)));
  // The discount is local: the foreign price stays what the customer was
  // quoted.
  EXPECT_EQ(r.Ext_PrecioUnitario, M("2.5"));
  EXPECT_EQ(r.Ext_PrecioTotalNeto, M("5"));
  EXPECT_EQ(mensajes.ultima().texto, "Descuento aplicado con éxito");
}

INSTANTIATE_TEST_SUITE_P(Casos, DescuentoGlobalCasos, ::testing::ValuesIn(kCasosDescuentoGlobal), [](const auto& i) {
  QString n = QString::fromLatin1(i.param.nombre);
  n.replace(QLatin1Char(' '), QLatin1Char('_'));
  return n.toStdString();
});

TEST_F(PreciosVentaPrueba, GlobalDiscountSkipsRemovedAndReadOnlyLinesUnlessAsked) {
  Agregar(Linea("A", "1", "100"));
  LineaVenta soloLectura = Linea("B", "1", "100");
  Agregar(soloLectura);
  lineas.LineaEditable(2).SoloLectura = true;
  Agregar(Linea("C", "1", "100"));
  lineas.MarcarQuitado(3, "U", "E", QDateTime());
  Monto valor(10);
  ASSERT_TRUE(ops.DescuentoGlobal(valor, false, false));
  EXPECT_EQ(lineas.Linea(1).DescuentoUnitario, M("10"));
  EXPECT_EQ(lineas.Linea(2).DescuentoUnitario, Monto());
  EXPECT_EQ(lineas.Linea(3).DescuentoUnitario, Monto());
  // The last argument lets the command reach read-only lines; removed lines stay untouched either
  // way.
  ASSERT_TRUE(ops.DescuentoGlobal(valor, false, true));
  EXPECT_EQ(lineas.Linea(2).DescuentoUnitario, M("10"));
  EXPECT_EQ(lineas.Linea(3).DescuentoUnitario, Monto());
  EXPECT_EQ(lineas.TotalDescuento(), M("20"));
}

TEST_F(PreciosVentaPrueba, GlobalDiscountAskedCancelledOrOnNoLines) {
  Monto valor(5);
  // With no lines the command beeps and succeeds without any message, even though it was told to
  // ask.
  EXPECT_TRUE(ops.DescuentoGlobal(valor, true, false));
  EXPECT_EQ(vecinos.dialogos.pitidos, 1);
  EXPECT_TRUE(mensajes.preguntas().empty());

  Agregar(Linea("A", "1", "100"));
  // Answers are used in order, one per command: cancelled, 20 %, then the refused -5.
  vecinos.dialogos.descuentosGlobales = {std::nullopt, M("20"), M("-5")};
  const Foto antes = foto();
  EXPECT_FALSE(ops.DescuentoGlobal(valor, true, false));
  EXPECT_EQ(foto(), antes);
  EXPECT_TRUE(ops.DescuentoGlobal(valor, true, false));
  EXPECT_EQ(valor, M("20"));
  EXPECT_EQ(lineas.Linea(1).DescuentoUnitario, M("20"));
  // A surcharge typed as a negative discount is refused.
  const Foto descontada = foto();
  EXPECT_FALSE(ops.DescuentoGlobal(valor, true, false));
  EXPECT_EQ(foto(), descontada);
  // The refused figure is not written back; the caller keeps the last accepted one.
  EXPECT_EQ(valor, M("20"));
}

TEST_F(PreciosVentaPrueba, GlobalDiscountLeavesEveryLineWhenATaxRowIsRefused) {
  Agregar(Linea("A", "1", "100"));
  Agregar(Linea("B", "1", "50", 1));
  Agregar(Linea("C", "1", "20", 2));
  const Foto antes = foto();
  // Armed after the lines are added, because adding a line writes its tax row too. The third write
  // fails when two lines already have their discount, so both have to be undone.
  tasas->fallarEn = 3;
  Monto valor(10);
  // This command lets the exception out once the sale is restored, whereas RefrescarPrecioExt
  // answers a refused row with false and an error text.
  EXPECT_THROW(ops.DescuentoGlobal(valor, false, false), std::overflow_error);
  EXPECT_EQ(foto(), antes);
}

// ---- re-pricing in a foreign currency

class RefrescarPrecioExtPrueba : public PreciosVentaPrueba {
 public:
  void SetUp() override {
    vecinos.dinero.monedas[QStringLiteral("USD")] = {M("4"), QStringLiteral("$"), false};
    // EUR is the currency marked as foreign, the one picked when the caller leaves the choice to
    // the command.
    vecinos.dinero.monedas[QStringLiteral("EUR")] = {M("5"), QStringLiteral("€"), true};
    LineaVenta a = Linea("A", "2", "10", 0);
    // An existing discount, to show that re-pricing drops it.
    a.DescuentoUnitario = M("1");
    a.CalcularTotales();
    Agregar(a);
    Agregar(Linea("B", "1", "20", 1));
    Agregar(Linea("C", "1", "30", 2));
    lineas.MarcarQuitado(3, "U", "E", QDateTime());
    // The removed line C has a price as well, so re-pricing it by mistake would show as 99 instead
    // of 30.
    precios->precios = {{"A", M("12")}, {"B", M("25")}, {"C", M("99")}};
    // A known currency to watch: a successful re-pricing must forget it and a failed one must keep
    // it.
    lineas.RecordarMonedaExtranjera(QStringLiteral("BS"), QStringLiteral("Bs"));
  }
};

TEST_F(RefrescarPrecioExtPrueba, PricesLiveLinesAtTheirClassRateAndLeavesRemovedOnes) {
  const Foto antes = foto();
  QString moneda = QStringLiteral("USD");
  Monto factor = M("4");
  QString error;
  ASSERT_TRUE(ops.RefrescarPrecioExt(moneda, 2, factor, &error)) << error.toStdString();

  const LineaVenta& a = lineas.Linea(1);
  EXPECT_EQ(a.PrecioUnitario, M("12"));
  EXPECT_EQ(a.DescuentoUnitario, Monto());
  EXPECT_EQ(a.DescuentoTotalNeto, Monto());
  EXPECT_EQ(a.PrecioTotalNeto, M("24"));
  // The local price over the factor: 12 / 4 = 3, and 6 for two units.
  EXPECT_EQ(a.Ext_PrecioUnitario, M("3"));
  EXPECT_EQ(a.Ext_PrecioTotalNeto, M("6"));
  EXPECT_EQ(a.Ext_Moneda, "USD");
  EXPECT_EQ(a.Ext_FactorCambio, M("4"));
  EXPECT_EQ(a.AlicuotaImpuesto, M("0.16"));
  EXPECT_EQ(a.Impuesto, M("3.84"));
  const LineaVenta& b = lineas.Linea(2);
  EXPECT_EQ(b.AlicuotaImpuesto, M("0.08"));
  EXPECT_EQ(b.Impuesto, M("2"));
  // The removed line is neither asked for nor changed.
  ASSERT_EQ(precios->consultas.size(), 2u);
  EXPECT_EQ(precios->consultas[0].idLista, "1");
  EXPECT_TRUE(precios->consultas[0].ForzarLista);
  EXPECT_EQ(std::get<0>(foto().lineas[2]), M("30"));
  EXPECT_EQ(foto().lineas[2], antes.lineas[2]);
  // The tax rows follow the lines.
  EXPECT_EQ(tasas->FilaRenglon(1).base, M("24"));
  EXPECT_EQ(tasas->FilaRenglon(1).alicuota, M("0.16"));
  EXPECT_EQ(tasas->FilaRenglon(2).base, M("25"));
  EXPECT_EQ(tasas->FilaRenglon(2).alicuota, M("0.08"));
  EXPECT_EQ(lineas.TotalImpuesto(), M("5.84"));
  EXPECT_TRUE(lineas.MonedaExtranjera().isEmpty());
}

// A failure at any line leaves the sale as it was: no line re-priced, every
// tax row and the known currency kept.
TEST_F(RefrescarPrecioExtPrueba, AFailureHalfWayChangesNothing) {
  struct Caso {
    const char* nombre;
    void (*preparar)(RefrescarPrecioExtPrueba&);
  };
  const Caso casos[] = {
      {"sin precio en el segundo renglon", [](RefrescarPrecioExtPrueba& p) { p.precios->precios.remove("B"); }},
      {"fila de impuesto rechazada", [](RefrescarPrecioExtPrueba& p) { p.tasas->fallarEn = 2; }},
      {"total fuera de rango en el primer renglon",
       [](RefrescarPrecioExtPrueba& p) { p.precios->precios["A"] = Monto::maximo(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Foto antes = foto();
    const auto preciosAntes = precios->precios;
    // Done after the snapshot and the copy of the prices, so both hold the state before the fault.
    c.preparar(*this);
    QString moneda = QStringLiteral("USD");
    Monto factor = M("4");
    QString error;
    EXPECT_FALSE(ops.RefrescarPrecioExt(moneda, 2, factor, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(lineas.MonedaExtranjera(), "BS");
    // Both faults are cleared here, otherwise the next case would fail for the wrong reason.
    tasas->fallarEn = 0;
    precios->precios = preciosAntes;
  }
}

TEST_F(RefrescarPrecioExtPrueba, CurrencyAndFactorBySettlingMode) {
  struct Caso {
    const char* nombre;
    qint32 modo;
    const char* moneda;
    const char* factor;
    std::optional<Monto> tecleado;  // the factor question's answer, when asked
    bool resultado;
    // Tells a cancelled question from a real failure: both return false, but the cancelled one
    // leaves the error text empty.
    bool conError;
    const char* monedaFinal;
    const char* factorLinea;  // of the lines once re-priced
  };
  // Mode 0 takes the currency marked as foreign and its stored factor, mode 1 asks for the factor,
  // and mode 2 uses the values as given. A factor of zero typed at the prompt, or a negative one
  // passed in, counts as 1, so prices are never divided by zero or turned negative.
  const Caso casos[] = {
      {"moneda marcada extranjera", 0, "", "0", std::nullopt, true, false, "EUR", "5"},
      {"factor tecleado", 1, "USD", "0", M("4.5"), true, false, "USD", "4.5"},
      {"factor tecleado cero vale uno", 1, "USD", "0", M("0"), true, false, "USD", "1"},
      {"pregunta cancelada", 1, "USD", "0", std::nullopt, false, false, "USD", nullptr},
      {"moneda desconocida", 1, "XYZ", "0", M("2"), false, true, "XYZ", nullptr},
      {"dados tal cual", 2, "USD", "2", std::nullopt, true, false, "USD", "2"},
      {"factor negativo vale uno", 2, "USD", "-3", std::nullopt, true, false, "USD", "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RefrescarPrecioExtPrueba::TearDown();
    // SetUp is called again by hand and appends its three lines, so the sale is emptied first to
    // keep them at 1, 2 and 3.
    lineas.Limpiar();
    SetUp();
    vecinos.dialogos.montos.clear();
    vecinos.dialogos.textosMonto.clear();
    // When nothing is queued, the factor question counts as cancelled.
    if (c.modo == 1 && c.tecleado) vecinos.dialogos.montos.push_back(c.tecleado);
    const Foto antes = foto();
    QString moneda = QString::fromLatin1(c.moneda);
    Monto factor = M(c.factor);
    QString error;
    EXPECT_EQ(ops.RefrescarPrecioExt(moneda, c.modo, factor, &error), c.resultado);
    EXPECT_EQ(!error.isEmpty(), c.conError) << error.toStdString();
    EXPECT_EQ(moneda, QString::fromLatin1(c.monedaFinal));
    if (c.modo == 1 && !c.conError) {
      ASSERT_EQ(vecinos.dialogos.textosMonto.size(), 1u);
      EXPECT_EQ(vecinos.dialogos.textosMonto[0], "Introduzca el factor de cambio para la conversión:");
      // The prompt proposes the currency's stored factor, not the 0 the caller passed.
      EXPECT_EQ(vecinos.dialogos.montosMostrados.back(), M("4"));  // the stored factor
    }
    if (c.factorLinea) {
      EXPECT_EQ(lineas.Linea(1).Ext_FactorCambio, M(c.factorLinea));
      EXPECT_EQ(lineas.Linea(1).Ext_Moneda, QString::fromLatin1(c.monedaFinal));
    } else {
      EXPECT_EQ(foto(), antes);
    }
  }
}

TEST_F(PreciosVentaPrueba, ForeignPriceIsTheLocalPriceAtTheFactorHalfToEven) {
  struct Caso {
    const char* precio;
    const char* factor;
    const char* extranjero;
  };
  // Foreign prices keep four decimals. 0.0005 / 2 = 0.00025 goes down to the even 0.0002, and
  // 0.0015 / 2 = 0.00075 goes up to the even 0.0008.
  const Caso casos[] = {{"12", "4", "3"}, {"10", "3", "3.3333"}, {"0.0005", "2", "0.0002"}, {"0.0015", "2", "0.0008"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.precio);
    lineas.Limpiar();
    Agregar(Linea("A", "1", "1"));
    precios->precios = {{"A", M(c.precio)}};
    QString moneda = QStringLiteral("USD");
    Monto factor = M(c.factor);
    ASSERT_TRUE(ops.RefrescarPrecioExt(moneda, 2, factor));
    EXPECT_EQ(lineas.Linea(1).Ext_PrecioUnitario, M(c.extranjero));
  }
}

TEST_F(PreciosVentaPrueba, RepricingNoLinesSucceeds) {
  QString moneda = QStringLiteral("USD");
  Monto factor = M("4");
  // An empty sale has nothing to convert, and that counts as success.
  EXPECT_TRUE(ops.RefrescarPrecioExt(moneda, 2, factor));
}

// ---- one currency, one factor, one tax

TEST_F(PreciosVentaPrueba, OneCurrencyAndOneFactorUntilALineDiffers) {
  vecinos.dinero.monedas[QStringLiteral("USD")] = {M("4"), QStringLiteral("$"), false};
  QString moneda, simbolo;
  bool exito = false;
  Monto factor;
  // No line disagrees in an empty sale, so the answer is yes, and the factor defaults to 1.
  EXPECT_TRUE(ops.UnicaMonedaExtranjera(moneda, simbolo, exito));
  EXPECT_FALSE(exito);
  EXPECT_TRUE(ops.UnicoFactorDeCambio(factor));
  EXPECT_EQ(factor, Monto(1));

  for (const char* item : {"A", "B"}) {
    LineaVenta l = Linea(item, "1", "10");
    l.Ext_Moneda = QStringLiteral("USD");
    l.Ext_FactorCambio = M("4");
    Agregar(l);
  }
  EXPECT_TRUE(ops.UnicaMonedaExtranjera(moneda, simbolo, exito));
  EXPECT_EQ(moneda, "USD");
  EXPECT_EQ(simbolo, "$");
  // The return value says whether the currency is unique, while this flag says whether the answer
  // came from memory. The first call has to look through the lines and then remembers USD.
  EXPECT_FALSE(exito);
  EXPECT_EQ(lineas.MonedaExtranjera(), "USD");
  // Asked again, the remembered answer is the one.
  EXPECT_TRUE(ops.UnicaMonedaExtranjera(moneda, simbolo, exito));
  EXPECT_TRUE(exito);
  EXPECT_TRUE(ops.UnicoFactorDeCambio(factor));
  EXPECT_EQ(factor, M("4"));

  // A removed line of another currency does not count.
  LineaVenta quitada = Linea("Q", "1", "10");
  quitada.Ext_Moneda = QStringLiteral("EUR");
  quitada.Ext_FactorCambio = M("5");
  Agregar(quitada);
  lineas.MarcarQuitado(3, "U", "E", QDateTime());
  // Without forgetting USD first, the next call would answer from memory and never look at the
  // lines, so the removed EUR line would go untested.
  lineas.OlvidarMonedaExtranjera();
  EXPECT_TRUE(ops.UnicaMonedaExtranjera(moneda, simbolo, exito));
  EXPECT_TRUE(ops.UnicoFactorDeCambio(factor));

  // A third live line in another currency, recomputed, makes the known
  // currency unknown again.
  LineaVenta c = Linea("C", "1", "10");
  c.Ext_Moneda = QStringLiteral("EUR");
  c.Ext_FactorCambio = M("5");
  lineas.CalcularTotalesRenglon(c);
  Agregar(c);
  EXPECT_TRUE(lineas.MonedaExtranjera().isEmpty());
  EXPECT_FALSE(ops.UnicaMonedaExtranjera(moneda, simbolo, exito));
  // On a no, the earlier USD and its symbol are cleared, and the factor below goes back to 1, so
  // no old value is left for the caller to use.
  EXPECT_TRUE(moneda.isEmpty());
  EXPECT_TRUE(simbolo.isEmpty());
  EXPECT_FALSE(ops.UnicoFactorDeCambio(factor));
  EXPECT_EQ(factor, Monto(1));
}

TEST_F(PreciosVentaPrueba, LineTotalsCountCostsAndQuantity) {
  LineaVenta l = Linea("A", "3", "10");
  l.CostoUnitario = M("2.5");
  l.CostoUnitarioProm = M("2.25");
  l.DescuentoUnitario = M("1");
  l.Ext_PrecioUnitario = M("2.5");
  lineas.CalcularTotalesRenglon(l);
  EXPECT_EQ(l.CostoTotalNeto, M("7.5"));
  EXPECT_EQ(l.CostoTotalNetoProm, M("6.75"));
  EXPECT_EQ(l.DescuentoTotalNeto, M("3"));
  // The net total is quantity times price before the discount; the discount total of 3 is kept
  // apart. Whoever needs the taxed base has to subtract one from the other.
  EXPECT_EQ(l.PrecioTotalNeto, M("30"));
  EXPECT_EQ(l.Ext_PrecioTotalNeto, M("7.5"));
  // The unit discount over the unit price: 1 / 10 = 10 %.
  EXPECT_EQ(l.PorcentajeDescuento(), M("10"));
}

struct ImpuestoIVA : IImpuesto {
  bool conocido = true;
  bool ValoresImpuesto(QString& id, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado, bool, qint32& clase,
                       TasaImpuesto&, QString&) override {
    if (!conocido) return false;
    id = QStringLiteral("IVA%1").arg(clase);
    siglas = QStringLiteral("IVA");
    // This rate does not reach the descriptor: the case with a 0.125 table expects 12,5%, so the
    // percentage comes from the lines' own rate table and the initials from here.
    alicuota = *TasaImpuesto::leerInvariante(QStringLiteral("0.16"));
    predeterminado = true;
    return true;
  }
  QString SiglasPredeterminadas() const override { return QStringLiteral("IVA"); }
};

TEST_F(PreciosVentaPrueba, OneTaxWithOneRateLeavesExemptLinesAside) {
  ImpuestoIVA iva;
  struct Caso {
    const char* nombre;
    std::vector<std::pair<qint32, bool>> lineas;  // class, exempt
    // Null means the fixture's table, where class 0 is taxed at 0.16.
    std::shared_ptr<ImpuestoLineasPorClase> tasas;
    bool resultado;
    // "sin tocar" is the text put in beforehand, so expecting it back proves that a negative
    // answer leaves the caller's descriptor alone. Exempt lines are not counted, even when their
    // class differs, and a sale with nothing but exempt lines has no single tax.
    const char* descriptor;
  };
  const Caso casos[] = {
      {"una clase", {{0, false}, {0, false}}, nullptr, true, "IVA (16%)"},
      {"exento aparte", {{0, false}, {1, true}}, nullptr, true, "IVA (16%)"},
      {"dos clases", {{0, false}, {1, false}}, nullptr, false, "sin tocar"},
      {"solo exentos", {{0, true}}, nullptr, false, "sin tocar"},
      {"tasa con decimales",
       {{0, false}},
       std::make_shared<ImpuestoLineasPorClase>(M("0.125"), Monto(), Monto()),
       true,
       "IVA (12,5%)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRenglonFactura otras(c.tasas ? c.tasas : tasas);
    PreciosVenta p(otras, db, precios);
    char item = 'A';
    for (const auto& [clase, exento] : c.lineas) {
      // The temporary string lives until the end of this statement, long enough for the line to be
      // built from its characters.
      LineaVenta l = Linea(std::string(1, item++).c_str(), "1", "10", clase);
      l.Exento = exento;
      bool condensar = false;
      otras.AgregarLinea(l, condensar);
    }
    QString descriptor = QStringLiteral("sin tocar");
    bool exito = false;
    EXPECT_EQ(p.UnicoImpuesto(descriptor, exito, &iva), c.resultado);
    EXPECT_EQ(descriptor, QString::fromLatin1(c.descriptor));
    EXPECT_EQ(exito, c.resultado);
  }
  clsRenglonFactura vacia(tasas);
  QString descriptor = QStringLiteral("sin tocar");
  // Starts as true so that the check below proves the command resets it for an empty sale.
  bool exito = true;
  EXPECT_FALSE(PreciosVenta(vacia, db, precios).UnicoImpuesto(descriptor, exito, &iva));
  EXPECT_FALSE(exito);
  EXPECT_EQ(descriptor, "sin tocar");
}

}  // namespace
