// The import cost of an item unit and lot as the purchase lines start from
// it, on both engines: the lot's figures at the item's foreign currency and
// purchase factor, and a record of zeros where the lot is not there.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "stock/CostosImportacion.h"

namespace {

Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// The empty record as the currencies give it: the foreign currency's factor
// on both factors, 1 for none.
class DineroDePrueba : public ServiciosDinero {
 public:
  typeCostoImportacion CostoImportacionVacio(const QString& moneda) override {
    typeCostoImportacion r;
    r.Ext_Moneda = moneda;
    // USD gets 4.5 and anything else, the empty code included, gets 1. Both factors start equal,
    // so a difference between them in a result was made by the code under test.
    r.Ext_FactorCambio = r.Ext_FactorCambioDEF = moneda == QLatin1String("USD") ? *TasaImpuesto::leerInvariante(u"4.5") : TasaImpuesto::desdeEntero(1);
    // 0.005 is used nowhere in the seeded rows: seeing it in a result would mean that the unit's
    // own percentage had not replaced it.
    r.Imp_PctNac = r.Imp_PctNac2 = *TasaImpuesto::leerInvariante(u"0.005");
    pedidas << moneda;
    return r;
  }
  // The currencies asked for, in order. GoogleTest builds a new fixture for each test, so the list
  // starts empty each time.
  QStringList pedidas;
};

// Holds the lent service as a member, so the service lives exactly as long as the fixture object
// and has to be withdrawn before that object goes.
class CostoImportacionItemPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The service is lent as a plain pointer to a member of this fixture; TearDown takes it back.
    PrestarServicio<ServiciosDinero>(&dinero_);
    item(QStringLiteral("IMP"));
    item(QStringLiteral("LOC"));
    item(QStringLiteral("SIN"));
    // The item's factor of 4.25 is kept apart from the currency's 4.5, so a test can tell which of
    // the two was used.
    sql(QStringLiteral("UPDATE Items SET OrigenItem = 1, FactorCambioUtilizado = 4.25, MonedaExtranjera = 'USD' "
                       "WHERE idItem = 'IMP'"));
    // SIN gets a unit here but no lot row below, which gives the case of an item that exists
    // without lots.
    for (const char* i : {"IMP", "LOC", "SIN"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true,
                                                        QStringLiteral("DEF"));
    // There is no WHERE, so the units of all three items share these settings; the figures
    // expected of LOC rest on them too.
    sql(QStringLiteral("UPDATE ItemsUnidades SET Imp_PctArancel = 0.1, Imp_PctNac = 0.01, Imp_PctNac2 = 0.02, "
                       "Ext_PorcentajeSeguro = 0.03, Ext_ModoCalculoFlete = 2, Ext_FactorCalculoFlete = 1.5, "
                       "PesoEnGramos = 250"));
    // The parts add up to the CIF cost: 80 + 12 + 5 + 3 = 100. The commission of 7 is outside that
    // sum.
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                       "Ext_CostoUnitarioCIF, Ext_CostoModalidad, Ext_CostoUnitarioFOB, Ext_CostoUnitarioFlete, "
                       "Ext_CostoUnitarioSeguro, Ext_CostoUnitarioOtros, Imp_Comisiones) VALUES "
                       "('DEF', 'IMP', 'UND', 'L1', 100, 2, 80, 12, 5, 3, 7)"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                       "Ext_CostoUnitarioCIF, Ext_CostoModalidad) VALUES ('DEF', 'LOC', 'UND', 'DEF', 11.9, 0)"));
  }
  void TearDown() override {
    // Withdrawn here because dinero_ is destroyed with the fixture right after TearDown, and the
    // lent pointer would then point at nothing.
    PrestarServicio<ServiciosDinero>(nullptr);
    PruebaItems::TearDown();
  }

  DineroDePrueba dinero_;
};

TEST_P(CostoImportacionItemPrueba, ElLoteConLaMonedaYElFactorDelItem) {
  const typeCostoImportacion r = CostosImportacion::CostoImportacionItem(
      QStringLiteral("IMP"), QStringLiteral("UND"), QStringLiteral("L1"), db_, QStringLiteral("DEF"));
  // Exactly one request, for the item's own currency.
  EXPECT_EQ(dinero_.pedidas, QStringList{QStringLiteral("USD")});
  EXPECT_TRUE(r.EsImportado);
  EXPECT_EQ(r.Ext_Moneda, "USD");
  // The purchase factor is the item's; the customs factor the currency's.
  EXPECT_EQ(r.Ext_FactorCambio, *TasaImpuesto::leerInvariante(u"4.25"));
  EXPECT_EQ(r.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"4.5"));
  // The unit cost is read from the lot's CIF column.
  EXPECT_EQ(r.Ext_CostoUnitario, m("100"));
  EXPECT_EQ(r.Ext_CostoModalidad, 2);
  EXPECT_EQ(r.Ext_CostoUnitarioFOB, m("80"));
  EXPECT_EQ(r.Ext_CostoUnitarioFlete, m("12"));
  EXPECT_EQ(r.Ext_CostoUnitarioSeguro, m("5"));
  EXPECT_EQ(r.Ext_CostoUnitarioOtros, m("3"));
  EXPECT_EQ(r.Imp_Comisiones, m("7"));
  // The unit's settings.
  EXPECT_EQ(r.Imp_PctArancel, *TasaImpuesto::leerInvariante(u"0.1"));
  // The unit's 0.01 and 0.02 take the place of the 0.005 which the starting record has in both.
  EXPECT_EQ(r.Imp_PctNac, *TasaImpuesto::leerInvariante(u"0.01"));
  EXPECT_EQ(r.Imp_PctNac2, *TasaImpuesto::leerInvariante(u"0.02"));
  EXPECT_EQ(r.Ext_PorcentajeSeguro, *TasaImpuesto::leerInvariante(u"0.03"));
  EXPECT_EQ(r.Ext_ModoCalculoFlete, 2);
  EXPECT_EQ(r.Ext_FactorCalculoFlete, *TasaImpuesto::leerInvariante(u"1.5"));
  EXPECT_EQ(r.PesoEnGramos, m("250"));
  // Customs figures from the unit cost at the customs factor, unrounded.
  EXPECT_EQ(r.Imp_ValorAduana, m("450"));
  // The customs value is 100 x 4.5 = 450, and the rest follow from it: 450 x 0.1 = 45, 450 x 0.01
  // = 4.5 and 450 x 0.02 = 9. With the purchase factor of 4.25 the base would be 425 and the duty
  // 42.5.
  EXPECT_EQ(r.Imp_MontoArancel, m("45"));
  EXPECT_EQ(r.Imp_MontoNac, m("4.5"));
  EXPECT_EQ(r.Imp_MontoNac2, m("9"));
}

TEST_P(CostoImportacionItemPrueba, UnItemLocalSinMonedaExtranjera) {
  const typeCostoImportacion r = CostosImportacion::CostoImportacionItem(
      QStringLiteral("LOC"), QStringLiteral("UND"), QStringLiteral("DEF"), db_, QStringLiteral("DEF"));
  // A Null currency reads as none: the empty record of no currency.
  EXPECT_EQ(dinero_.pedidas, QStringList{QString()});
  EXPECT_FALSE(r.EsImportado);
  EXPECT_TRUE(r.Ext_Moneda.isEmpty());
  EXPECT_EQ(r.Ext_FactorCambio, TasaImpuesto());  // the item's factor, never set
  EXPECT_EQ(r.Ext_FactorCambioDEF, TasaImpuesto::desdeEntero(1));
  // 11.9 x 1, the factor given for no currency. The item's own factor is zero here and plays no
  // part in the customs value.
  EXPECT_EQ(r.Imp_ValorAduana, m("11.9"));
  // Unrounded: 11.9 x 0.1 keeps its four decimals.
  EXPECT_EQ(r.Imp_MontoArancel, m("1.19"));
  // 11.9 x 0.01 = 0.119 and 11.9 x 0.02 = 0.238; rounding to two decimals would give 0.12 and
  // 0.24.
  EXPECT_EQ(r.Imp_MontoNac, m("0.119"));
  EXPECT_EQ(r.Imp_MontoNac2, m("0.238"));
}

TEST_P(CostoImportacionItemPrueba, SinLoteTodoEnCero) {
  // The first case is an item without lots; the next three each change one part of the existing
  // key IMP, UND, L1, DEF, so each part is shown to count in the search. The last has to be taken
  // whole as an item code that matches nothing; pasted into the SQL text, its quotes would change
  // the condition.
  const struct {
    const char* caso;
    const char* item;
    const char* unidad;
    const char* capa;
    const char* inv;
  } casos[] = {
      {"item without lot rows", "SIN", "UND", "DEF", "DEF"},
      {"another lot", "IMP", "UND", "L2", "DEF"},
      {"another inventory", "IMP", "UND", "L1", "INV2"},
      {"another unit", "IMP", "CAJA", "L1", "DEF"},
      {"a quote in the code", "IMP' OR '1' = '1", "UND", "L1", "DEF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const typeCostoImportacion r = CostosImportacion::CostoImportacionItem(
        QString::fromLatin1(c.item), QString::fromLatin1(c.unidad), QString::fromLatin1(c.capa), db_,
        QString::fromLatin1(c.inv));
    // Zeros, not the empty record's factors and percentages.
    EXPECT_FALSE(r.EsImportado);
    EXPECT_TRUE(r.Ext_Moneda.isEmpty());
    // The service would have given a factor of 1 or 4.5 and percentages of 0.005, so zeros show
    // that its record was not the one returned.
    EXPECT_EQ(r.Ext_FactorCambio, TasaImpuesto());
    EXPECT_EQ(r.Ext_FactorCambioDEF, TasaImpuesto());
    EXPECT_EQ(r.Imp_PctNac, TasaImpuesto());
    EXPECT_EQ(r.Imp_PctNac2, TasaImpuesto());
    EXPECT_EQ(r.Imp_PctArancel, TasaImpuesto());
    EXPECT_EQ(r.Ext_CostoUnitario, Monto());
  }
  // Checked after all the cases: the currency is asked for only once a lot has been found.
  EXPECT_TRUE(dinero_.pedidas.isEmpty());
}

TEST_P(CostoImportacionItemPrueba, UnaConsultaFallidaDaCeros) {
  // Without this view the query itself fails. The item, unit and lot asked for do exist, so the
  // zeros below come from the failure and not from a missing row.
  sql(QStringLiteral("DROP VIEW VistaItemsUnidadesCapas"));
  const typeCostoImportacion r = CostosImportacion::CostoImportacionItem(
      QStringLiteral("IMP"), QStringLiteral("UND"), QStringLiteral("L1"), db_, QStringLiteral("DEF"));
  EXPECT_EQ(r.Ext_FactorCambioDEF, TasaImpuesto());
  EXPECT_EQ(r.Ext_CostoUnitario, Monto());
  EXPECT_FALSE(r.EsImportado);
}

}  // namespace

// Instantiates the suite for each engine; without it the TEST_P bodies above would have no
// parameters to run with.
VELMORA_EN_CADA_MOTOR(CostoImportacionItemPrueba);
