// The landed cost of imported goods: the customs figures as customs rounds
// and truncates them, and the record carried to and from ledger, cost, unit
// and header rows on both engines.
#include <gtest/gtest.h>

#include <QStringList>

#include "PruebaItems.h"
#include "clsRecordset.h"
#include "stock/CostosImportacion.h"

namespace {

// Parses an amount from text, so that the tests state exact decimals and not binary doubles. The
// result is dereferenced without a test, so the argument must be a literal that leerInvariante
// accepts.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
// The same for factors and fractions, which have their own type because they carry eight decimals,
// as in 36.12345678, where the amounts in these tests stop at four.
TasaImpuesto t(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

// The starting record of several tests: both exchange factors are 1 and both national rates are
// 0.005. It also serves as the fallback record handed to the row reader, where these nonzero
// values show whether a setting was kept or replaced.
typeCostoImportacion vacio() {
  typeCostoImportacion r;
  r.Ext_FactorCambio = r.Ext_FactorCambioDEF = TasaImpuesto::desdeEntero(1);
  r.Imp_PctNac = r.Imp_PctNac2 = t("0.005");
  return r;
}

TEST(CostosImportacion, CifrasDeAduana) {
  const struct {
    const char* caso;
    const char* costo;
    const char* factorAduana;
    const char* pctArancel;
    // True keeps four decimals in place of the customs rounding: 11.9 x 0.005 stays 0.0595 for the
    // tariff and the taxes alike, where false gives 0.06 and 0.05.
    bool sinRedondeo;
    // With 0 here the customs value becomes 10 and the tariff 1, yet the national tax is still
    // expected as 0.05, so the taxes keep their cents whatever the currency.
    int decimales;
    const char* valorAduana;
    const char* arancel;
    const char* nac;  // both national taxes
    // The landed cost starts from cost times factor before the customs rounding, then adds the
    // tariff and both taxes: 9.999 + 0 + 0.05 + 0.05 = 10.099, not 10.10.
    const char* nacionalizado;
    // Rows that leave out the last value take this rate, so only the eight-decimal cases spell out
    // their own.
    const char* pctNac = "0.005";
  } casos[] = {
      {"worked case", "100", "4.5", "0.1", false, 2, "450", "45", "2.25", "499.5"},
      // 0.0595: the tariff rounds, the taxes truncate.
      {"tax truncated", "11.9", "1", "0.005", false, 2, "11.9", "0.06", "0.05", "12.06"},
      {"unrounded", "11.9", "1", "0.005", true, 2, "11.9", "0.0595", "0.0595", "12.0785"},
      {"customs value rounds", "3.333", "3", "0", false, 2, "10", "0", "0.05", "10.099"},
      {"currency without decimals", "3.333", "3", "0.1", false, 0, "10", "1", "0.05", "11.099"},
      // Factors and fractions with eight decimals: each figure is the exact
      // product rounded once (3612.345678 -> 3612.35; 445.9654... -> 445.97;
      // 18.5076... truncated -> 18.50); the landed cost keeps the four
      // decimals of 100 x 36.12345678.
      {"eight decimals", "100", "36.12345678", "0.12345678", false, 2, "3612.35", "445.97", "18.50", "4095.3157",
       "0.00512345"},
      {"eight decimals unrounded", "100", "36.12345678", "0.12345678", true, 2, "3612.3457", "445.9686", "18.5077",
       "4095.3297", "0.00512345"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    typeCostoImportacion r = vacio();
    r.Ext_CostoUnitario = m(c.costo);
    r.Ext_FactorCambioDEF = t(c.factorAduana);
    // The purchase factor is deliberately unlike the customs factor of every case. If the
    // calculation picked it by mistake, the first case would give 700 instead of 450.
    r.Ext_FactorCambio = t("7");
    r.Imp_PctArancel = t(c.pctArancel);
    // One rate for both national taxes lets a single expected column check the two amounts.
    r.Imp_PctNac = r.Imp_PctNac2 = t(c.pctNac);
    // Large enough to stand out: the landed cost checked below must not contain it.
    r.Imp_Comisiones = m("1000");
    r.Ext_Moneda = QStringLiteral("USD");
    const typeCostoImportacion x = CostosImportacion::CalcularCostoImportacion(r, c.sinRedondeo, c.decimales);
    EXPECT_EQ(x.Imp_ValorAduana, m(c.valorAduana));
    EXPECT_EQ(x.Imp_MontoArancel, m(c.arancel));
    EXPECT_EQ(x.Imp_MontoNac, m(c.nac));
    EXPECT_EQ(x.Imp_MontoNac2, m(c.nac));
    // The rest passes unchanged.
    EXPECT_EQ(x.Ext_Moneda, "USD");
    EXPECT_EQ(x.Imp_Comisiones, m("1000"));
    TasaImpuesto factor;
    // True selects the customs factor, and the factor used comes back through the pointer, so the
    // choice is checked apart from the amount.
    EXPECT_EQ(CostosImportacion::CostoNacionalizado(x, true, &factor), m(c.nacionalizado));
    EXPECT_EQ(factor, t(c.factorAduana));
    // Built from the result's own amounts, so the check holds for rounded and unrounded cases. The
    // worked case gives 45 + 2 x 2.25 = 49.5.
    EXPECT_EQ(CostosImportacion::TotalImpuestosImportacion(x), x.Imp_MontoArancel + x.Imp_MontoNac * 2);
    // Unlike the landed cost, this total starts from the customs value as rounded: "customs value
    // rounds" gives 10 + 0 + 0.1 = 10.10 here against 10.099 above.
    EXPECT_EQ(CostosImportacion::CostoAduanaTotal(x), x.Imp_ValorAduana + x.Imp_MontoArancel + x.Imp_MontoNac * 2);
  }
}

// False selects the purchase factor: 10 x 5 + 1 + 0.5 + 0.25 = 51.75, where the customs factor 4
// would give 41.75.
TEST(CostosImportacion, FactorDeCompraYComisiones) {
  typeCostoImportacion r = vacio();
  r.Ext_CostoUnitario = m("10");
  r.Ext_FactorCambio = t("5");
  r.Ext_FactorCambioDEF = t("4");
  // The tariff and taxes are set by hand and no calculation runs, which shows that
  // CostoNacionalizado adds the amounts stored in the record and does not derive them from the
  // rates. Three different amounts make a skipped or doubled one visible.
  r.Imp_MontoArancel = m("1");
  r.Imp_MontoNac = m("0.5");
  r.Imp_MontoNac2 = m("0.25");
  TasaImpuesto factor;
  EXPECT_EQ(CostosImportacion::CostoNacionalizado(r, false, &factor), m("51.75"));
  EXPECT_EQ(factor, t("5"));
  r.Imp_Comisiones = m("99");
  // The factor pointer may be left out. The commissions set just above do not move the result.
  EXPECT_EQ(CostosImportacion::CostoNacionalizado(r, false), m("51.75"));

  // The reimbursable total is 10 + 20 + 30 + 40 = 100. The agent's own commission of 500 stays
  // outside it, and the total is given although AACR_Activo is false.
  typeDatosAgenteAduanal a;
  a.AACR_Calculados = m("10");
  a.AACR_TimbreFiscal = m("20");
  a.AACR_Almacen = m("30");
  a.AACR_Otros = m("40");
  a.ComisionAgenteAduanal = m("500");
  EXPECT_FALSE(a.AACR_Activo);
  EXPECT_EQ(CostosImportacion::TotalConceptosReembolsables(a), m("100"));
}

// Factors and fractions: their columns keep eight decimals.
const QStringList kTasas{"Ext_FactorCambio",     "Ext_FactorCambioDEF", "Imp_PctArancel",
                         "Imp_PctNac",           "Imp_PctNac2",         "Ext_PorcentajeSeguro",
                         "Ext_FactorCalculoFlete", "Imp_PctComisionAgenteAduanal", "Imp_PctGastoAdmAgente"};

// Each test builds a table holding the columns it needs, because the row functions under test
// react to which columns a row has as well as to their values.
class CostosImportacionFilas : public PruebaItems {
 protected:
  // Creates a table from three lists of column names. Everything except the key may be NULL, so a
  // column that is not written can be told from one written as zero. A rate missing from kTasas
  // gets four decimals, and an engine that enforces the scale would then keep 36.1235 of
  // 36.12345678.
  void tabla(const QString& nombre, const QStringList& decimales, const QStringList& enteros,
             const QStringList& textos) {
    QStringList cols{QStringLiteral("id INT NOT NULL PRIMARY KEY")};
    for (const QString& c : decimales)
      cols << c + (kTasas.contains(c) ? QStringLiteral(" DECIMAL(19, 8) NULL") : QStringLiteral(" DECIMAL(19, 4) NULL"));
    for (const QString& c : enteros) cols << c + QStringLiteral(" INT NULL");
    for (const QString& c : textos) cols << c + QStringLiteral(" VARCHAR(20) NULL");
    sql(QStringLiteral("CREATE TABLE %1 (%2)").arg(nombre, cols.join(QStringLiteral(", "))));
  }
  // A new row 1 of the table, open for writing.
  void nueva(clsRecordset& rs, const QString& t) {
    // No row has id 0, so this opens an empty set that still carries the table's columns, ready
    // for AddNew. A failed ASSERT ends just this helper, which is why it must return void.
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM %1 WHERE id = 0").arg(t)));
    rs.AddNew();
    rs.EstablecerValor(QStringLiteral("id"), 1);
  }
  // Opens row 1, the one nueva or a test's INSERT made, and leaves the recordset standing on it
  // for the reader under test.
  void leer(clsRecordset& rs, const QString& t) {
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM %1 WHERE id = 1").arg(t)));
    ASSERT_FALSE(rs.Eof());
  }
};

const QStringList kMovDecimales{
    "Ext_FactorCambio",        "Ext_CostoUnitarioFOB",   "Ext_CostoUnitarioFlete", "Ext_CostoUnitarioSeguro",
    "Ext_CostoUnitarioOtros",  "Ext_CostoUnitario",      "Ext_CostoTotalNeto",     "Ext_FactorCambioDEF",
    "Imp_ValorAduana",         "Imp_MontoArancel",       "Imp_MontoNac",           "Imp_MontoNac2",
    "Imp_Comisiones",          "Imp_PctArancel",         "Imp_PctNac",             "Imp_PctNac2",
    "Ext_PorcentajeSeguro",    "Ext_FactorCalculoFlete", "PesoEnGramos"};
// The two flags, EsImportado and Ext_CostoModificadoManual, are stored as integers, so true is
// expected back as 1.
const QStringList kMovEnteros{"EsImportado", "Ext_CostoModificadoManual", "Ext_CostoModalidad",
                              "Ext_ModoCalculoFlete"};

// Calculates a record, writes it, reads it into a fresh one and compares. The factors and
// fractions use all eight decimals, so a conversion that drops digits on the way in or out fails
// the test.
TEST_P(CostosImportacionFilas, RenglonDeMovimientoIdaYVuelta) {
  tabla(QStringLiteral("PruebaMovImp"), kMovDecimales, kMovEnteros, {QStringLiteral("Ext_Moneda")});
  typeCostoImportacion r = vacio();
  r.EsImportado = true;
  r.Ext_CostoModalidad = 2;
  r.Ext_CostoUnitarioFOB = m("8");
  r.Ext_CostoUnitarioFlete = m("1.5");
  r.Ext_CostoUnitario = m("10.25");
  r.Ext_FactorCambio = t("36.5");
  r.Ext_FactorCambioDEF = t("36.12345678");
  r.Imp_PctArancel = t("0.12345678");
  r.Imp_PctNac = t("0.00512345");
  r.Ext_PorcentajeSeguro = t("0.01234567");
  r.Ext_FactorCalculoFlete = t("1.23456789");
  r.Imp_Comisiones = m("3");
  // The amounts are calculated with rounding before they are written, so the row holds 45.71 as
  // its tariff and not a four-decimal figure.
  r = CostosImportacion::CalcularCostoImportacion(r, false);
  {
    // The inner scope destroys the writing recordset before the row is opened again for reading.
    clsRecordset rs;
    nueva(rs, QStringLiteral("PruebaMovImp"));
    QString error;
    // The test row holds the unit's settings too: both parts written on it.
    ASSERT_TRUE(CostosImportacion::EscribirCostoImportacionRenglonRs(&rs, nullptr, &rs, r, m("4"), &error))
        << error.toStdString();
    // The write function fills the fields of the open row; the caller then stores the row with
    // Update.
    ASSERT_TRUE(rs.Update());
  }
  // The record's currency was left empty. It is stored as NULL and comes back as an empty string
  // further down.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Ext_Moneda FROM PruebaMovImp")).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT EsImportado FROM PruebaMovImp")).toInt(), 1);
  clsRecordset rs;
  leer(rs, QStringLiteral("PruebaMovImp"));
  // Quantity times unit cost in the purchase currency: 4 x 10.25 = 41, with no exchange factor
  // applied.
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("Ext_CostoTotalNeto")), m("41"));
  typeCostoImportacion l;
  QString error;
  // True reads the row as a movement: the amounts come back as stored, with their cents. The false
  // form, used for cost rows, calculates them unrounded.
  ASSERT_TRUE(CostosImportacion::LeerCostoImportacionRenglonRs(rs, true, vacio(), l, &error)) << error.toStdString();
  EXPECT_TRUE(l.EsImportado);
  EXPECT_EQ(l.Ext_Moneda, "");
  EXPECT_EQ(l.Ext_CostoModalidad, 2);
  EXPECT_EQ(l.Ext_CostoUnitario, m("10.25"));
  EXPECT_EQ(l.Ext_FactorCambio, t("36.5"));
  // Every decimal of the factors and fractions comes back from the row.
  EXPECT_EQ(l.Ext_FactorCambioDEF, t("36.12345678"));
  EXPECT_EQ(l.Imp_PctArancel, t("0.12345678"));
  EXPECT_EQ(l.Imp_PctNac, t("0.00512345"));
  EXPECT_EQ(l.Ext_PorcentajeSeguro, t("0.01234567"));
  EXPECT_EQ(l.Ext_FactorCalculoFlete, t("1.23456789"));
  EXPECT_EQ(l.Imp_ValorAduana, m("370.27"));   // 10.25 x 36.12345678 = 370.2654...
  EXPECT_EQ(l.Imp_MontoArancel, m("45.71"));  // 370.27 x 0.12345678 = 45.7118...
  EXPECT_EQ(r.Imp_MontoArancel, l.Imp_MontoArancel);
  EXPECT_EQ(l.Imp_ValorAduana, r.Imp_ValorAduana);
  EXPECT_EQ(l.Imp_MontoNac, r.Imp_MontoNac);
  EXPECT_EQ(l.Imp_Comisiones, m("3"));
  EXPECT_EQ(l.Ext_CostoUnitarioFlete, m("1.5"));
}

TEST_P(CostosImportacionFilas, FaltasYNulos) {
  // A movement row without a required column, or with it empty, is an error
  // and the record is left alone.
  tabla(QStringLiteral("PruebaMovCorta"), {QStringLiteral("Ext_CostoUnitario"), QStringLiteral("Ext_FactorCambio")},
        {QStringLiteral("EsImportado"), QStringLiteral("Ext_CostoModificadoManual"),
         QStringLiteral("Ext_CostoModalidad")},
        {QStringLiteral("Ext_Moneda")});
  // Ext_Moneda is not listed either and stays NULL, but an empty currency is acceptable, as the
  // round trip shows. The error must therefore name Ext_CostoModalidad.
  sql(QStringLiteral("INSERT INTO PruebaMovCorta (id, Ext_CostoUnitario, Ext_FactorCambio, EsImportado, "
                     "Ext_CostoModificadoManual, Ext_CostoModalidad) VALUES (1, 5, 1, 0, 0, NULL)"));
  clsRecordset rs;
  leer(rs, QStringLiteral("PruebaMovCorta"));
  typeCostoImportacion l;
  // A marker value: if the reader filled the record field by field before finding the fault, it
  // would be gone.
  l.Ext_Moneda = QStringLiteral("SIN TOCAR");
  QString error;
  EXPECT_FALSE(CostosImportacion::LeerCostoImportacionRenglonRs(rs, true, vacio(), l, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Ext_CostoModalidad"))) << error.toStdString();
  EXPECT_EQ(l.Ext_Moneda, "SIN TOCAR");
  // Writing a row that lacks a column fails and names it.
  error.clear();
  typeCostoImportacion r = vacio();
  // A null recordset skips its part of the writing. Only the third, the unit's settings, is given
  // here, and this table has no Ext_CostoUnitarioFOB.
  EXPECT_FALSE(CostosImportacion::EscribirCostoImportacionRenglonRs(nullptr, nullptr, &rs, r, m("1"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Ext_CostoUnitarioFOB"))) << error.toStdString();
  clsRecordset cerrado;
  // A recordset that was never opened makes the write return false.
  EXPECT_FALSE(CostosImportacion::EscribirCostoImportacionRenglonRs(&cerrado, nullptr, nullptr, r, m("1"), &error));
}

// A cost row takes its unit cost from CostoActual_Ext and holds no customs amounts, so the reader
// calculates them. Settings that are empty or absent come from the fallback record.
TEST_P(CostosImportacionFilas, FilaDeCostoCalculaSinRedondear) {
  // A lot row as the lot view gives it: only some settings present.
  tabla(QStringLiteral("PruebaCapaImp"),
        {QStringLiteral("CostoActual_Ext"), QStringLiteral("Imp_PctArancel"), QStringLiteral("Ext_CostoUnitarioFOB")},
        {QStringLiteral("Ext_CostoModalidad")}, {});
  sql(QStringLiteral("INSERT INTO PruebaCapaImp (id, CostoActual_Ext, Imp_PctArancel, Ext_CostoUnitarioFOB, "
                     "Ext_CostoModalidad) VALUES (1, 11.9, 0.005, NULL, 1)"));
  clsRecordset rs;
  leer(rs, QStringLiteral("PruebaCapaImp"));
  typeCostoImportacion e = vacio();
  // Differs from the 11.9 in the row, so the test can see that the kept FOB value does not
  // displace the unit cost.
  e.Ext_CostoUnitarioFOB = m("7");
  typeCostoImportacion l;
  QString error;
  ASSERT_TRUE(CostosImportacion::LeerCostoImportacionRenglonRs(rs, false, e, l, &error)) << error.toStdString();
  EXPECT_EQ(l.Ext_CostoUnitario, m("11.9"));
  EXPECT_EQ(l.Ext_CostoModalidad, 1);
  EXPECT_EQ(l.Ext_CostoUnitarioFOB, m("7"));  // empty in the row: kept
  EXPECT_EQ(l.Imp_PctNac, t("0.005"));        // missing from the row: kept
  // The customs factor is not in the row either, so the fallback's 1 applies: 11.9 x 1 = 11.9,
  // then 11.9 x 0.005 = 0.0595 for the tariff and each tax.
  EXPECT_EQ(l.Imp_ValorAduana, m("11.9"));
  EXPECT_EQ(l.Imp_MontoArancel, m("0.0595"));
  EXPECT_EQ(l.Imp_MontoNac, m("0.0595"));
  EXPECT_EQ(l.Imp_MontoNac2, m("0.0595"));
}

TEST_P(CostosImportacionFilas, CabeceraDelDocumento) {
  // There is no Ext_CostoUnitario column here, and that is intended: the header stores the parts
  // of the cost and the reader adds them up.
  const QStringList decimales{
      "Imp_ComisionAgenteAduanal", "Imp_PctComisionAgenteAduanal", "Imp_GastoAdmAgente",
      "Imp_PctGastoAdmAgente",     "Imp_GastoTranspTerrestreAgente", "Imp_OtrosGastosImponiblesAgente",
      "Imp_OtrosGastosExentos",    "Ext_CostoUnitarioFOB",          "Ext_CostoUnitarioFlete",
      "Ext_CostoUnitarioSeguro",   "Ext_PorcentajeSeguro",          "Ext_CostoUnitarioOtros",
      "Ext_FactorCambioDEF",       "Imp_ValorAduana",               "Imp_PctArancel",
      "Imp_MontoArancel",          "Imp_PctNac",                    "Imp_MontoNac",
      "Imp_PctNac2",               "Imp_MontoNac2",                 "Imp_AACR_Calculados",
      "Imp_AACR_Almacen",          "Imp_AACR_TimbreFiscal",         "Imp_AACR_Otros"};
  tabla(QStringLiteral("PruebaCabImp"), decimales,
        {QStringLiteral("Ext_CostoModalidad"), QStringLiteral("Imp_ClaseILiquidacion"),
         QStringLiteral("Imp_LiquidacionExento"), QStringLiteral("Imp_AACR_Activo")},
        {QStringLiteral("Imp_NumeroPlanilla"), QStringLiteral("Imp_CodigoAgenteAduanal")});
  typeDatosImportacion d;
  d.NumeroPlanilla = QStringLiteral("PL-7");
  d.Liquidacion.Ext_CostoUnitarioFOB = m("10");
  d.Liquidacion.Ext_CostoUnitarioFlete = m("2");
  d.Liquidacion.Ext_CostoUnitarioSeguro = m("0.5");
  d.Liquidacion.Ext_CostoUnitarioOtros = m("1");
  d.Liquidacion.Ext_FactorCambioDEF = t("36.12345678");
  d.Liquidacion.Imp_PctArancel = t("0.12345678");
  // The smallest step of eight decimals. With fewer it would come back as zero.
  d.Liquidacion.Imp_PctNac2 = t("0.00000001");
  d.Agente.PctComisionAgenteAduanal = t("0.02345678");
  d.Agente.PctGastoAdmAgente = t("0.10000001");
  d.LiquidacionExento = true;
  d.LiquidacionClaseI = 2;
  d.Agente.AACR_Otros = m("40");
  d.Agente.ComisionAgenteAduanal = m("15");
  {
    clsRecordset rs;
    nueva(rs, QStringLiteral("PruebaCabImp"));
    QString error;
    ASSERT_TRUE(CostosImportacion::EscribirDatosImportacionRs(rs, d, &error)) << error.toStdString();
    ASSERT_TRUE(rs.Update());
  }
  // No agent: no agent code, not an empty one.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Imp_CodigoAgenteAduanal FROM PruebaCabImp")).isNull());
  clsRecordset rs;
  leer(rs, QStringLiteral("PruebaCabImp"));
  typeDatosImportacion l;
  QString error;
  ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, l, &error)) << error.toStdString();
  EXPECT_EQ(l.NumeroPlanilla, "PL-7");
  // Derived on reading from the four parts: 10 + 2 + 0.5 + 1 = 13.5.
  EXPECT_EQ(l.Liquidacion.Ext_CostoUnitario, m("13.5"));
  EXPECT_EQ(l.Liquidacion.Ext_FactorCambioDEF, t("36.12345678"));
  EXPECT_EQ(l.Liquidacion.Imp_PctArancel, t("0.12345678"));
  EXPECT_EQ(l.Liquidacion.Imp_PctNac2, t("0.00000001"));
  EXPECT_EQ(l.Agente.PctComisionAgenteAduanal, t("0.02345678"));
  EXPECT_EQ(l.Agente.PctGastoAdmAgente, t("0.10000001"));
  // This table has no column for the purchase factor, so the header reader leaves zero, whereas
  // the fallback record of the row tests would have given 1.
  EXPECT_EQ(l.Liquidacion.Ext_FactorCambio, TasaImpuesto());  // zeros, not the empty record
  EXPECT_EQ(l.Liquidacion.Imp_PctNac, TasaImpuesto());
  EXPECT_TRUE(l.LiquidacionExento);
  EXPECT_EQ(l.LiquidacionClaseI, 2);
  EXPECT_EQ(l.Agente.CodigoAgenteAduanal, "");
  EXPECT_EQ(l.Agente.ComisionAgenteAduanal, m("15"));
  // Only AACR_Otros was set; the commission of 15 is again left out of the total.
  EXPECT_EQ(CostosImportacion::TotalConceptosReembolsables(l.Agente), m("40"));
}

TEST_P(CostosImportacionFilas, CabeceraConMonedaFactorYComisiones) {
  // A header row that keeps the currency, the purchase factor and the
  // commissions gives them back as they were written.
  tabla(QStringLiteral("PruebaCabMon"),
        {"Imp_ComisionAgenteAduanal", "Imp_PctComisionAgenteAduanal", "Imp_GastoAdmAgente", "Imp_PctGastoAdmAgente",
         "Imp_GastoTranspTerrestreAgente", "Imp_OtrosGastosImponiblesAgente", "Imp_OtrosGastosExentos",
         "Ext_CostoUnitarioFOB", "Ext_CostoUnitarioFlete", "Ext_CostoUnitarioSeguro", "Ext_PorcentajeSeguro",
         "Ext_CostoUnitarioOtros", "Ext_FactorCambioDEF", "Imp_ValorAduana", "Imp_PctArancel", "Imp_MontoArancel",
         "Imp_PctNac", "Imp_MontoNac", "Imp_PctNac2", "Imp_MontoNac2", "Imp_AACR_Calculados", "Imp_AACR_Almacen",
         "Imp_AACR_TimbreFiscal", "Imp_AACR_Otros", "Ext_FactorCambio", "Imp_Comisiones"},
        {"Ext_CostoModalidad", "Imp_ClaseILiquidacion", "Imp_LiquidacionExento", "Imp_AACR_Activo"},
        {"Imp_NumeroPlanilla", "Imp_CodigoAgenteAduanal", "Ext_Moneda"});
  // The same two functions worked on a header without Ext_Moneda, Ext_FactorCambio and
  // Imp_Comisiones, so those columns are optional: used when present, passed over when absent.
  typeDatosImportacion d;
  d.NumeroPlanilla = QStringLiteral("88");
  d.Liquidacion.Ext_Moneda = QStringLiteral("USD");
  d.Liquidacion.Ext_FactorCambio = t("36.25345678");
  d.Liquidacion.Imp_Comisiones = m("12.5");
  {
    clsRecordset rs;
    nueva(rs, QStringLiteral("PruebaCabMon"));
    QString error;
    ASSERT_TRUE(CostosImportacion::EscribirDatosImportacionRs(rs, d, &error)) << error.toStdString();
    ASSERT_TRUE(rs.Update());
  }
  clsRecordset rs;
  leer(rs, QStringLiteral("PruebaCabMon"));
  typeDatosImportacion l;
  QString error;
  ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, l, &error)) << error.toStdString();
  EXPECT_EQ(l.Liquidacion.Ext_Moneda, "USD");
  EXPECT_EQ(l.Liquidacion.Ext_FactorCambio, t("36.25345678"));
  EXPECT_EQ(l.Liquidacion.Imp_Comisiones, m("12.5"));
}

}  // namespace

// The TEST_P bodies need this instantiation to run, once for each engine. The two plain TEST cases
// touch no database and run once.
VELMORA_EN_CADA_MOTOR(CostosImportacionFilas);
