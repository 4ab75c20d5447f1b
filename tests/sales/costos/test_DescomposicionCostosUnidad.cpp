// The new cost of a unit carried down the units it breaks into, on each
// engine: an item BOX with units CAJ (the one bought), PAQ and PZA, and a
// fourth unit DOC that nothing breaks into. Costs are read back from the
// lot rows and the inventory rows the walk writes.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <QSqlQuery>

#include "PruebaItems.h"
#include "costos/DescomposicionCostosUnidad.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class DescomposicionCostos : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("BOX"));
    for (const char* u : {"CAJ", "PAQ", "PZA", "DOC"}) unidad(QStringLiteral("BOX"), QString::fromLatin1(u), false);
  }
  // CAJ -> desc1 (mult1), and so on down the list given.
  void cadena(std::initializer_list<std::pair<const char*, const char*>> pasos) {
    QString arriba = QStringLiteral("CAJ");
    for (const auto& [abajo, mult] : pasos) {
      sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = '%1', Multiplicador = %2 WHERE idItem = 'BOX' AND "
                         "idUnidad = '%3'")
              .arg(QString::fromLatin1(abajo), QString::fromLatin1(mult), arriba));
      arriba = QString::fromLatin1(abajo);
    }
  }
  // The lot's current cost, or "-" when the unit has no row for the lot.
  std::string costoCapa(const char* unidad, const char* capa = "L1") {
    const QVariant v = valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE Inv = 'DEF' AND "
                                            "idItem = 'BOX' AND idUnidad = '%1' AND ItemCapaCodigo = '%2'")
                                 .arg(QString::fromLatin1(unidad), QString::fromLatin1(capa)));
    return v.isValid() ? Monto::desdeVariant(v)->toStringFijo().toStdString() : std::string("-");
  }
  std::string costoInventario(const char* unidad) {
    const QVariant v = valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = "
                                            "'BOX' AND idUnidad = '%1'")
                                 .arg(QString::fromLatin1(unidad)));
    return v.isValid() ? Monto::desdeVariant(v)->toStringFijo().toStdString() : std::string("-");
  }
  bool carga(const char* costo, DescomposicionCostosUnidad& d, const typeCostoImportacion& ci = {}) {
    return d.DescomponerUnidadInventario(QStringLiteral("DEF"), QStringLiteral("L1"), QStringLiteral("BOX"),
                                         QStringLiteral("CAJ"), m(costo), ci);
  }
};

TEST_P(DescomposicionCostos, CadaNivelDivideSuCostoPorElMultiplicadorDeArriba) {
  struct Caso {
    const char* nombre;
    const char* m1;
    const char* m2;
    const char* costo;
    const char* paq;
    const char* pza;
  };
  const Caso casos[] = {
      {"caja de 10 paquetes de 12", "10", "12", "240", "24.0000", "2.0000"},
      // Rounded to four decimals at each level, not once at the end.
      {"redondeo en cada nivel", "7", "3", "240", "34.2857", "11.4286"},
      {"multiplicador 0 cuenta como 1", "0", "2", "50", "50.0000", "25.0000"},
      {"multiplicador negativo cuenta como 1", "-4", "1", "50", "50.0000", "50.0000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM ItemsUnidadesInvCapas"));
    cadena({{"PAQ", c.m1}, {"PZA", c.m2}});
    DescomposicionCostosUnidad d(db_);
    ASSERT_TRUE(carga(c.costo, d)) << d.Motivo().toStdString();
    // The lot L1 was never held by the units below: its rows were made.
    EXPECT_EQ(costoCapa("PAQ"), c.paq);
    EXPECT_EQ(costoCapa("PZA"), c.pza);
    EXPECT_EQ(costoInventario("PAQ"), c.paq);
    EXPECT_EQ(costoInventario("PZA"), c.pza);
    // The unit whose cost the caller stored is not written again.
    EXPECT_EQ(costoCapa("CAJ"), "-");
  }
}

TEST_P(DescomposicionCostos, SinUnidadDebajoNoEscribeNada) {
  DescomposicionCostosUnidad d(db_);
  EXPECT_TRUE(carga("240", d));
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas")), 0);
  // A unit below that the item does not have ends the chain where it is.
  cadena({{"PAQ", "10"}, {"XXX", "5"}});
  EXPECT_TRUE(carga("240", d)) << d.Motivo().toStdString();
  EXPECT_EQ(costoCapa("PAQ"), "24.0000");
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idUnidad = 'XXX'")), 0);
}

// A chain that comes back to a unit it passed ends with a message and
// leaves every cost as it was, however the loop is closed.
TEST_P(DescomposicionCostos, UnCicloTerminaConMensajeSinEscribir) {
  struct Caso {
    const char* nombre;
    std::initializer_list<std::pair<const char*, const char*>> pasos;
    const char* vuelve;
  };
  const Caso casos[] = {
      {"vuelve a la unidad comprada", {{"PAQ", "10"}, {"PZA", "12"}, {"CAJ", "2"}}, "CAJ"},
      {"ciclo por debajo", {{"PAQ", "10"}, {"PZA", "12"}, {"PAQ", "2"}}, "PAQ"},
      {"se descompone en si misma", {{"CAJ", "10"}}, "CAJ"},
      {"el codigo en otra caja de letras", {{"PAQ", "10"}, {"caj", "3"}}, "caj"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = NULL, Multiplicador = 1"));
    cadena(c.pasos);
    DescomposicionCostosUnidad d(db_);
    EXPECT_FALSE(carga("240", d));
    EXPECT_TRUE(d.Motivo().contains(QStringLiteral("BOX"))) << d.Motivo().toStdString();
    EXPECT_TRUE(d.Motivo().contains(QString::fromLatin1(c.vuelve))) << d.Motivo().toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE CostoActual <> 0")), 0);
  }
}

// The posting's own connection and transaction: a chain changed inside
// the transaction is the one carried, and undoing the transaction undoes
// the costs.
TEST_P(DescomposicionCostos, LeeYEscribeEnLaTransaccionDelLlamador) {
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidades SET Descomponer = 'PZA', Multiplicador = 4 WHERE "
                                             "idItem = 'BOX' AND idUnidad = 'CAJ'")));
  DescomposicionCostosUnidad d(db_);
  ASSERT_TRUE(carga("10", d)) << d.Motivo().toStdString();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idUnidad = 'PZA' "
                                             "AND ItemCapaCodigo = 'L1'")));
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("CostoActual")), m("2.5"));
  rs.Close();
  db_.vRollBackTrans();
  EXPECT_EQ(costoCapa("PZA"), "-");
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE CostoActual <> 0")), 0);
}

// A write refused at each step ends the walk with the unit it was at;
// the caller's rollback then leaves every cost as it was.
TEST_P(DescomposicionCostos, UnFalloEnCadaEscrituraTerminaElRecorrido) {
  struct Caso {
    const char* tabla;
    const char* operacion;
  };
  const Caso casos[] = {
      {"ItemsUnidadesInv", "INSERT"},
      {"ItemsUnidadesInvCapas", "INSERT"},
      {"ItemsUnidadesInvCapas", "UPDATE"},
      {"ItemsUnidadesInv", "UPDATE"},
  };
  cadena({{"PAQ", "10"}, {"PZA", "12"}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabla) + " " + c.operacion);
    const QString disparador = QStringLiteral("trg_rechaza_prueba");
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                         "'rechazado en la prueba'")
              .arg(disparador, QLatin1String(c.operacion), QLatin1String(c.tabla)));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'rechazado en la prueba'); END")
              .arg(disparador, QLatin1String(c.operacion), QLatin1String(c.tabla)));
    ASSERT_TRUE(db_.vBeginTrans());
    DescomposicionCostosUnidad d(db_);
    EXPECT_FALSE(carga("240", d));
    EXPECT_TRUE(d.Motivo().contains(QStringLiteral("PAQ"))) << d.Motivo().toStdString();
    db_.vRollBackTrans();
    sql(QStringLiteral("DROP TRIGGER ") + disparador);
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE CostoActual <> 0")), 0);
  }
  // With nothing refused any more the same walk goes through.
  DescomposicionCostosUnidad d(db_);
  EXPECT_TRUE(carga("240", d)) << d.Motivo().toStdString();
  EXPECT_EQ(costoCapa("PZA"), "2.0000");
}

TEST_P(DescomposicionCostos, LaCapaQueYaTieneCostoGuardaElAnterior) {
  cadena({{"PAQ", "10"}});
  DescomposicionCostosUnidad d(db_);
  ASSERT_TRUE(carga("240", d));
  ASSERT_TRUE(carga("300", d));
  EXPECT_EQ(costoCapa("PAQ"), "30.0000");
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT CostoAnterior FROM ItemsUnidadesInvCapas WHERE "
                                                     "idUnidad = 'PAQ' AND ItemCapaCodigo = 'L1'")))
                ->toStringFijo()
                .toStdString(),
            "24.0000");
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idUnidad = 'PAQ'")), 1);
}

TEST_P(DescomposicionCostos, InfoDeUnaUnidad) {
  cadena({{"PAQ", "0"}});
  DescomposicionCostosUnidad d(db_);
  QString desc = QStringLiteral("x");
  Monto mult;
  ASSERT_TRUE(d.InfoDescomponerUnidad(QStringLiteral("BOX"), QStringLiteral("CAJ"), desc, mult));
  EXPECT_EQ(desc, QStringLiteral("PAQ"));
  EXPECT_EQ(mult, Monto(1));
  ASSERT_TRUE(d.InfoDescomponerUnidad(QStringLiteral("BOX"), QStringLiteral("NOHAY"), desc, mult));
  EXPECT_TRUE(desc.isEmpty());
  EXPECT_EQ(mult, Monto(1));
}

VELMORA_EN_CADA_MOTOR(DescomposicionCostos);

TEST(DividirCostoImportacion, DivideMontosUnitariosYAduanaPeroNoLasTasas) {
  typeCostoImportacion c;
  c.Ext_Moneda = QStringLiteral("USD");
  c.Ext_FactorCambio = *TasaImpuesto::leerInvariante(u"36.5");
  c.PesoEnGramos = m("1200");
  c.Ext_CostoUnitarioFOB = m("100");
  c.Ext_CostoUnitario = m("130");
  c.Ext_CostoUnitarioFlete = m("20");
  c.Ext_CostoUnitarioSeguro = m("7");
  c.Ext_CostoUnitarioOtros = m("3");
  c.Imp_ValorAduana = m("240");
  c.Imp_Comisiones = m("1");
  c.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.15");
  c.Imp_PctNac = *TasaImpuesto::leerInvariante(u"0.16");
  c.Imp_PctNac2 = *TasaImpuesto::leerInvariante(u"0.0333");
  c.Imp_MontoArancel = m("36");
  const auto r = DescomposicionCostosUnidad::DividirCostoImportacion(c, m("7"));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Ext_CostoUnitarioFOB, m("14.2857"));
  EXPECT_EQ(r->Ext_CostoUnitario, m("18.5714"));
  EXPECT_EQ(r->Ext_CostoUnitarioFlete, m("2.8571"));
  EXPECT_EQ(r->Ext_CostoUnitarioSeguro, m("1"));
  EXPECT_EQ(r->Ext_CostoUnitarioOtros, m("0.4286"));
  EXPECT_EQ(r->Imp_Comisiones, m("0.1429"));
  EXPECT_EQ(r->Imp_ValorAduana, m("34.2857"));
  // The taxes follow the divided customs value at the same rates.
  EXPECT_EQ(r->Imp_PctArancel, *TasaImpuesto::leerInvariante(u"0.15"));
  EXPECT_EQ(r->Imp_MontoArancel, m("5.1429"));
  EXPECT_EQ(r->Imp_MontoNac, m("5.4857"));
  EXPECT_EQ(r->Imp_MontoNac2, m("1.1417"));
  // The rest passes through.
  EXPECT_EQ(r->Ext_Moneda, QStringLiteral("USD"));
  EXPECT_EQ(r->Ext_FactorCambio, *TasaImpuesto::leerInvariante(u"36.5"));
  EXPECT_EQ(r->PesoEnGramos, m("1200"));
  // The argument is not changed, and a multiplier not above 0 divides by 1.
  EXPECT_EQ(c.Imp_ValorAduana, m("240"));
  EXPECT_EQ(DescomposicionCostosUnidad::DividirCostoImportacion(c, Monto())->Imp_ValorAduana, m("240"));
}

}  // namespace
