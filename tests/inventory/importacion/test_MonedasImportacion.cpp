// The currencies an import is costed in, on each engine: the panel offers
// every currency but the local one, the foreign currency of reference
// first, and takes a currency's conversion factor with the eight decimals
// of its column, as the empty import-cost record of that currency does;
// callers that keep the factor as money still get it rounded to four.
#include <gtest/gtest.h>

#include "../mercancia/PruebaMercanciaDB.h"
#include "mercancia/ui/PanelImportacionMercancia.h"
#include "monedas/LectorMonedas.h"

namespace {

class MonedasImportacion : public PruebaMercanciaDB {
 protected:
  void SetUp() override {
    PruebaMercanciaDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 36.12345678 WHERE idMoneda = 'USD'"));
    sql(QStringLiteral("DELETE FROM Monedas WHERE idMoneda NOT IN ('VES', 'USD', 'EUR')"));
    sql(QStringLiteral("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal, "
                       "MonedaExtranjera) VALUES ('AAA', 'a', 0.01, 0, 0, 0)"));
  }
};

TEST_P(MonedasImportacion, ElPanelOfreceLasMonedasExtranjerasConSuFactorExacto) {
  const EntornoPanelImportacion e = EntornoPanelImportacion::DeBaseDeDatos(db_);
  ASSERT_TRUE(e.monedas && e.factorMoneda);
  EXPECT_EQ(e.monedas(), (QStringList{"USD", "AAA", "EUR"}));
  const struct {
    const char* moneda;
    bool existe;
    const char* factor;
    const char* simbolo;
  } casos[] = {
      {"USD", true, "36.12345678", "$"},
      {"AAA", true, "1", "a"},  // a factor of 0 counts 1
      {"ZZZ", false, "1", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.moneda);
    TasaImpuesto factor;
    QString simbolo;
    EXPECT_EQ(e.factorMoneda(QString::fromLatin1(k.moneda), factor, simbolo), k.existe);
    EXPECT_EQ(factor.toString(), QString::fromLatin1(k.factor));
    EXPECT_EQ(simbolo, QString::fromUtf8(k.simbolo));
  }
}

TEST_P(MonedasImportacion, ElFactorSeLeeConOchoDecimales) {
  LectorMonedas lector(db_);
  QString codigo = QStringLiteral("USD"), simbolo;
  bool local = false, extranjera = false;
  TasaImpuesto tasa;
  ASSERT_TRUE(lector.ObtenerFactorCambio(codigo, tasa, false, simbolo, local, false, extranjera));
  EXPECT_EQ(tasa.toString(), QStringLiteral("36.12345678"));
  EXPECT_TRUE(extranjera);
  Monto monto;
  ASSERT_TRUE(lector.ObtenerFactorCambio(codigo, monto, false, simbolo, local, false, extranjera));
  EXPECT_EQ(monto.toString(), QStringLiteral("36.1235"));
  const typeCostoImportacion vacio = lector.CostoImportacionVacio(QStringLiteral("USD"));
  EXPECT_EQ(vacio.Ext_FactorCambioDEF.toString(), QStringLiteral("36.12345678"));
  EXPECT_EQ(vacio.Ext_FactorCambio.toString(), QStringLiteral("36.12345678"));
  EXPECT_EQ(vacio.Imp_PctNac.toString(), QStringLiteral("0.005"));
}

VELMORA_EN_CADA_MOTOR(MonedasImportacion);

}  // namespace
