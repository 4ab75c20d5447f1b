// The header total columns of a printed sale (amounts, invoice number,
// payment slots) and of a goods entry or exit, in the local and in the
// foreign currency, written and read back on each engine.
#include "PruebaTotales.h"
#include "querybuilder/CamposTotalesDocumento.h"

namespace {

// Put in the output before a call that may fail, so a builder that cleared or half filled the text
// before returning false would show up.
const QString kSinCambio = QStringLiteral("sin cambio");

// Slots 2 to 9 and then 1 of a sale with no payment.
QString pagosVacios() {
  // The fragment writes slot 1 after the others. One arg(n) fills both %1 marks, and the closing
  // ", " lets further columns follow.
  QString r;
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 1})
    r += QStringLiteral("NULL cpoFormaDePagoDesc%1, NULL cpoFormaDePagoMonto%1, ").arg(n);
  return r;
}

class CamposTotales : public PruebaTotales {
 protected:
  CamposTotalesDocumento campos() { return CamposTotalesDocumento(entorno()); }
  // The fragment as the caller writes it: after "SELECT ", before its own
  // columns; read back on the station, alias -> text.
  QMap<QString, QString> leer(const QString& fragmento) {
    // Keys are lower-cased, so lookups don't depend on how an engine reports an alias. SQL NULL
    // becomes the text NULL, which keeps it apart from an empty literal; a result with no row
    // gives an empty map.
    QMap<QString, QString> r;
    clsRecordset rs;
    // The fragment ends in ", ", so it needs one more column to make a complete select list;
    // cpoFin is that column.
    const QString sql = QStringLiteral("SELECT ") + fragmento + QStringLiteral("1 AS cpoFin");
    EXPECT_TRUE(estacion_.AbrirRs(rs, sql, {.avisarError = false}))
        << sql.toStdString() << ": " << estacion_.UltimoError().text().toStdString();
    if (rs.Eof()) return r;
    for (int i = 0; i < rs.NumeroCampos(); ++i)
      r.insert(rs.NombreCampo(i).toLower(), rs.Valor(i).isNull() ? QStringLiteral("NULL") : rs.Valor(i).toString());
    return r;
  }
  void documento(int venta, int tipo, const char* numero, const char* prefijo) {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (%1, %2, %3, %4)")
            .arg(QString::number(venta), QString::number(tipo), QLatin1String(numero),
                 prefijo ? QStringLiteral("'") + QLatin1String(prefijo) + u'\'' : QStringLiteral("NULL")));
  }
  // Changes a sale that is already stored, so venta() has to run first. A null moneda is written
  // as SQL NULL.
  void extranjera(int venta, const char* moneda, const char* factor) {
    sql(QStringLiteral(
            "UPDATE Ventas SET MonedaExtranjeraUtilizada = %1, FactorDeCambioUtilizado = %2 WHERE idVenta = %3")
            .arg(moneda ? QStringLiteral("'") + QLatin1String(moneda) + u'\'' : QStringLiteral("NULL"),
                 QLatin1String(factor), QString::number(venta)));
  }
};

TEST_P(CamposTotales, ALocalSaleCarriesItsStoredTotalsAndInvoiceNumber) {
  // The net is 1234.5 - 14.5 - 20 = 1200, where 14.5 is both discounts, 10 + 4.5; the total is
  // 1200 + 192.25 = 1392.25.
  venta({.id = 1,
         .subTotal = "1234.5",
         .descuentos = "10",
         .otroDescuento = "4.5",
         .impuestos = "192.25",
         .granTotal = "1392.25",
         .prontoPago = "20"});
  documento(1, 6, "3", "NC-");  // a credit note is no invoice
  // Stored second, so a lookup that took the sale's first document whatever its Tipo would print
  // the credit note. Number 12 is padded to five digits behind its prefix: A-00012.
  documento(1, 0, "12", "A-");
  QString salida = kSinCambio;
  ASSERT_TRUE(campos().Srv_CamposTotalesVenta(1, salida));
  EXPECT_EQ(salida, QStringLiteral("'1.234,50' cpoSUBTOTAL, \r\n"
                                   "'14,50' cpoDESCUENTOS, \r\n"
                                   "'20,00' cpoDESCUENTOPRP, \r\n"
                                   "'1.200,00' cpoTOTALNETO, \r\n"
                                   "'192,25' cpoIMPUESTOS, \r\n"
                                   "'1.392,25' cpoGRANTOTAL, \r\n"
                                   "'A-00012' cpoDOCFACTURANUMERO, \r\n") +
                        pagosVacios());
  const auto f = leer(salida);
  EXPECT_EQ(f.value(QStringLiteral("cpograntotal")), QStringLiteral("1.392,25"));
  EXPECT_EQ(f.value(QStringLiteral("cpoformadepagodesc1")), QStringLiteral("NULL"));
}

TEST_P(CamposTotales, TheInvoiceNumberIsNullWithoutAnInvoice) {
  // Sale 1 has just a credit note, so the column is NULL. Sales 2 and 3 show that a NULL and an
  // empty prefix both leave the bare padded number, 7 giving 00007.
  const struct {
    int venta;
    int tipo;
    const char* numero;
    const char* prefijo;
    const char* esperado;
  } casos[] = {{1, 6, "3", "NC-", "NULL"}, {2, 0, "7", nullptr, "00007"}, {3, 0, "15", "", "00015"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venta);
    venta({.id = c.venta, .subTotal = "1"});
    documento(c.venta, c.tipo, c.numero, c.prefijo);
    QString salida;
    ASSERT_TRUE(campos().Srv_CamposTotalesVenta(c.venta, salida));
    EXPECT_EQ(leer(salida).value(QStringLiteral("cpodocfacturanumero")), QString::fromLatin1(c.esperado));
  }
}

TEST_P(CamposTotales, PaymentSlotsInTheOrderTaken) {
  struct Pago {
    int id;
    const char* forma;
    const char* monto;
    const char* documento = "";
    const char* banco = "";
  };
  // Cash gathers in slot 1 whenever it was taken, while other payments fill the slots from 2 on by
  // id. In the third case the zero ticket with id 50 holds slot 6 as NULL, and id 55 goes to slot
  // 7. With no cash, as in the all-dollar case, the first payment moves up to slot 1.
  const struct {
    const char* caso;
    // Once slots 2 to 8 are taken, the rest is added up in slot 9: 8 + 9 + 10 = 27 in the last
    // case. Cash stays out of that sum and gives 1 + 100 = 101. The negative VUE payment is netted
    // against cash, 10 - 5 = 5.
    std::vector<Pago> pagos;
    // Slots 1 to 9: description and amount, or NULL.
    std::vector<std::pair<const char*, const char*>> espacios;
  } casos[] = {
      {"no payment", {}, {}},
      {"cash only", {{1, "EFECTIVO", "10"}, {2, "EFECTIVO", "5.5"}}, {{"Efectivo:", "15,50"}}},
      {"every known form, by movement id",
       {{30, "TCREDITO", "30"},
        {10, "CHQ", "10", "123", "BAN"},
        {20, "DEPOSITOB", "20", "D9"},
        {40, "tdebito", "40"},  // matched in upper case
        {50, "TICKETS", "0"},   // takes its slot, prints nothing
        {55, "TICKETS", "1234.5"},
        {60, "OTRA", "60"},  // a form of the shop's own: under its description
        {70, "Efectivo", "7"}},
       {{"Efectivo:", "7,00"},
        {"Cheque No. 123 BAN:", "10,00"},
        {"Depósito Bancario No.D9:", "20,00"},
        {"Tarjeta Crédito:", "30,00"},
        {"Tarjeta Débito:", "40,00"},
        {nullptr, nullptr},
        {"Tickets Consumo:", "1.234,50"},
        {"OTRA:", "60,00"}}},
      // Part in dollars (their local amount) with the change in cash: the
      // slots add up to the 70 paid.
      {"part in a second currency",
       {{200, "EFECTIVO", "10"}, {201, "DOLAR", "45"}, {202, "TDEBITO", "20"}, {203, "VUE", "-5"}},
       {{"Efectivo:", "5,00"}, {"DOLARES:", "45,00"}, {"Tarjeta Débito:", "20,00"}}},
      // No cash at all: the dollars take the first line, none empty above.
      {"all in a second currency", {{210, "DOLAR", "45"}, {211, "TDEBITO", "20"}},
       {{"DOLARES:", "45,00"}, {"Tarjeta Débito:", "20,00"}}},
      {"cash after the eighth slot still counts, and so does every other payment",
       {{100, "EFECTIVO", "1"},
        {101, "TDEBITO", "1"},
        {102, "TDEBITO", "2"},
        {103, "TDEBITO", "3"},
        {104, "TDEBITO", "4"},
        {105, "TDEBITO", "5"},
        {106, "TDEBITO", "6"},
        {107, "TDEBITO", "7"},
        {108, "TDEBITO", "8"},
        {109, "TDEBITO", "9"},
        {110, "TCREDITO", "10"},
        {111, "EFECTIVO", "100"}},
       {{"Efectivo:", "101,00"},
        {"Tarjeta Débito:", "1,00"},
        {"Tarjeta Débito:", "2,00"},
        {"Tarjeta Débito:", "3,00"},
        {"Tarjeta Débito:", "4,00"},
        {"Tarjeta Débito:", "5,00"},
        {"Tarjeta Débito:", "6,00"},
        {"Tarjeta Débito:", "7,00"},
        {"Otras formas de pago:", "27,00"}}},
  };
  sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('DOLAR', 'DOLARES')");
  int venta = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ++venta;
    // Qualified because the local int venta hides the fixture's method of that name.
    PruebaTotales::venta({.id = venta, .subTotal = "1"});
    // Ids move to a range per sale, which keeps them unique across cases without changing their
    // order: id 30 of the third case becomes 3030.
    for (const Pago& p : c.pagos) pago(venta, p.forma, p.monto, "DEF", p.id + 1000 * venta, p.documento, p.banco);
    QString salida;
    ASSERT_TRUE(campos().Srv_CamposTotalesVenta(venta, salida));
    EXPECT_TRUE(salida.endsWith(QStringLiteral(" cpoFormaDePagoMonto1, ")));
    const auto f = leer(salida);
    for (int n = 1; n <= CamposTotalesDocumento::kEspaciosFormaDePago; ++n) {
      SCOPED_TRACE(n);
      // n counts from 1 and the list from 0. The size test comes first because it guards the
      // index; a null description marks a slot that is taken but reads as NULL.
      const bool lleno = n <= int(c.espacios.size()) && c.espacios[n - 1].first;
      EXPECT_EQ(f.value(QStringLiteral("cpoformadepagodesc%1").arg(n)),
                lleno ? QString::fromUtf8(c.espacios[n - 1].first) : QStringLiteral("NULL"));
      EXPECT_EQ(f.value(QStringLiteral("cpoformadepagomonto%1").arg(n)),
                lleno ? QString::fromUtf8(c.espacios[n - 1].second) : QStringLiteral("NULL"));
    }
  }
}

TEST_P(CamposTotales, ForeignCurrencyDividesByTheFactorAndShowsNoTaxes) {
  // With the factor 36.5 the subtotal is 365 / 36.5 = 10 and the prompt payment 7.3 / 36.5 = 0.2.
  // The grand total 8,90 matches (365 - 36.5 - 3.65) / 36.5, so the stored 383.25, which includes
  // tax, is not what gets converted.
  venta({.id = 1,
         .subTotal = "365",
         .descuentos = "36.5",
         .otroDescuento = "3.65",
         .impuestos = "58.4",
         .granTotal = "383.25",
         .prontoPago = "7.3"});
  documento(1, 0, "12", "A-");
  pago(1, "EFECTIVO", "383.25");
  // prefijo is the sign set before the amounts, empty when the currency is unknown or NULL; the
  // conversion goes ahead regardless. For EUR, 365 / 3.12345678 gives 116,86, where a factor cut
  // to 3.12 would give 116,99.
  const struct {
    const char* moneda;
    const char* factor;
    const char* prefijo;
    const char* subTotal;
    const char* descuentos;
    const char* prontoPago;
    const char* granTotal;
  } casos[] = {
      {"USD", "36.5", "$ ", "10,00", "0,10", "0,20", "8,90"},
      {"XXX", "36.5", "", "10,00", "0,10", "0,20", "8,90"},             // a currency Monedas lacks
      {nullptr, "36.5", "", "10,00", "0,10", "0,20", "8,90"},           // none stored
      {"EUR", "3.12345678", "€ ", "116,86", "1,17", "2,34", "104,00"},  // the eight decimals count
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.moneda ? c.moneda : "NULL");
    extranjera(1, c.moneda, c.factor);
    QString salida;
    ASSERT_TRUE(campos().Srv_CamposTotalesVenta(1, salida, true));
    const QString p = QString::fromUtf8(c.prefijo);
    EXPECT_TRUE(salida.startsWith(estacion_.Sintaxis().Strg(p + QLatin1String(c.subTotal)) +
                                  QStringLiteral(" cpoSUBTOTAL, \r\n")))
        << salida.toStdString();
    const auto f = leer(salida);
    EXPECT_EQ(f.value(QStringLiteral("cposubtotal")), p + QLatin1String(c.subTotal));
    EXPECT_EQ(f.value(QStringLiteral("cpodescuentos")), p + QLatin1String(c.descuentos));
    EXPECT_EQ(f.value(QStringLiteral("cpodescuentoprp")), p + QLatin1String(c.prontoPago));
    // Net and taxes are compared with an empty text; an SQL NULL would come back from leer as the
    // word NULL and fail.
    EXPECT_EQ(f.value(QStringLiteral("cpototalneto")), QString());
    EXPECT_EQ(f.value(QStringLiteral("cpoimpuestos")), QString());
    EXPECT_EQ(f.value(QStringLiteral("cpograntotal")), p + QLatin1String(c.granTotal));
    // The sale does have an invoice, yet the foreign fragment leaves the column out instead of
    // giving it as NULL.
    EXPECT_FALSE(f.contains(QStringLiteral("cpodocfacturanumero")));
    // Payments are never converted.
    EXPECT_EQ(f.value(QStringLiteral("cpoformadepagomonto1")), QStringLiteral("383,25"));
  }
}

TEST_P(CamposTotales, WithoutAFactorTheForeignCurrencyIsRefusedAndTold) {
  venta({.id = 1, .subTotal = "100", .granTotal = "100"});
  extranjera(1, "USD", "0");
  QString salida = kSinCambio;
  EXPECT_FALSE(campos().Srv_CamposTotalesVenta(1, salida, true));
  EXPECT_EQ(salida, kSinCambio);
  EXPECT_TRUE(dicho(CamposTotalesDocumento::kMensajeFactorCambio));
  // The local amounts need no factor.
  EXPECT_TRUE(campos().Srv_CamposTotalesVenta(1, salida, false));
  // An express run tells nobody.
  mensajes_.limpiar();
  // A copy of the environment with expreso set. The messages were cleared first, so the empty list
  // below speaks for this call alone: still refused, but silently.
  EntornoTotales e = entorno();
  e.expreso = true;
  EXPECT_FALSE(CamposTotalesDocumento(e).Srv_CamposTotalesVenta(1, salida, true));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CamposTotales, AMissingDocumentLeavesTheTextAlone) {
  QString salida = kSinCambio;
  // Nothing is stored under 42. The last call also asks for foreign currency, and the silence
  // checked below shows that a missing document is not reported as a missing factor.
  EXPECT_FALSE(campos().Srv_CamposTotalesVenta(42, salida));
  EXPECT_FALSE(campos().Srv_CamposTotalesES(42, salida, false, true));
  EXPECT_FALSE(campos().Srv_CamposTotalesES(42, salida, true, false));
  EXPECT_EQ(salida, kSinCambio);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CamposTotales, GoodsEntryAndExitInBothCurrencies) {
  // Entry and exit share id 1 in separate tables, so reading the wrong one would show other
  // amounts. The entry's net is 1000 + 50 + 26 - 76 = 1000.
  sql("INSERT INTO IngresoMercancia (idIngreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, OtroDescuento, "
      "Impuestos, GranTotal, MonedaExtranjeraUtilizada, FactorDeCambioUtilizado) "
      "VALUES (1, 'DEF', 1000, 50, 26, 76, 160, 1160, 'EUR', 4)");
  sql("INSERT INTO EgresoMercancia (idEgreso, Inv, SubTotal, CargosImponibles, CargosNoImponibles, OtroDescuento, "
      "Impuestos, GranTotal, MonedaExtranjeraUtilizada, FactorDeCambioUtilizado) "
      "VALUES (1, 'DEF', 10.5, 0, 0, 0.5, 1.6, 11.6, 'USD', 0)");
  // The factor 4 turns the entry's subtotal into 250. Its foreign grand total is the net, 1000 / 4
  // = 250, not 1160 / 4 = 290, as taxes are left empty. The exit's factor is 0, so the foreign
  // call fails and the text must stay as it was.
  const struct {
    bool entrada, extranjero, hecho;
    QString esperado;
  } casos[] = {
      {true, false, true,
       QStringLiteral("'1.000,00' as cpoSUBTOTAL, '50,00' as cpoCARGOSIMPONIBLES, '26,00' as cpoCARGOSNOIMPONIBLES, "
                      "'76,00' as cpoDESCUENTOS, '1.000,00' as cpoTOTALNETO, '160,00' as cpoIMPUESTOS, "
                      "'1.160,00' as cpoGRANTOTAL, ")},
      {true, true, true,
       QStringLiteral("'€ 250,00' as cpoSUBTOTAL, '€ 12,50' as cpoCARGOSIMPONIBLES, '€ 6,50' as "
                      "cpoCARGOSNOIMPONIBLES, '€ 19,00' as cpoDESCUENTOS, '' as cpoTOTALNETO, '' as cpoIMPUESTOS, "
                      "'€ 250,00' as cpoGRANTOTAL, ")},
      {false, false, true,
       QStringLiteral("'10,50' as cpoSUBTOTAL, '0,00' as cpoCARGOSIMPONIBLES, '0,00' as cpoCARGOSNOIMPONIBLES, "
                      "'0,50' as cpoDESCUENTOS, '10,00' as cpoTOTALNETO, '1,60' as cpoIMPUESTOS, "
                      "'11,60' as cpoGRANTOTAL, ")},
      {false, true, false, kSinCambio},  // the exit has no factor
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << (c.entrada ? "entrada" : "salida") << (c.extranjero ? " extranjera" : ""));
    QString salida = kSinCambio;
    EXPECT_EQ(campos().Srv_CamposTotalesES(1, salida, c.extranjero, c.entrada), c.hecho);
    EXPECT_EQ(salida, c.esperado);
    if (c.hecho) {
      // section takes what stands between the first two quotes, such as "€ 250,00". The failed
      // case is skipped, as its text is no select list.
      EXPECT_EQ(leer(salida).value(QStringLiteral("cposubtotal")), salida.section(u'\'', 1, 1));
    }
  }
}

VELMORA_EN_CADA_MOTOR(CamposTotales);

}  // namespace
