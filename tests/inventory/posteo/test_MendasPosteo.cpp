// Where a goods posting does what the old one got wrong, on each engine:
// the components of a kit move in lot "DEF" only, whatever other lots they
// hold; a line without sizes leaves the row's cells as they are; an
// imported line's last cost is the landed cost the line carries, and its
// smaller units get their share of that same cost; the supplier's cost is
// one row per item unit, the last entry's.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"

namespace {

// Adds no state of its own. The name only groups the tests, which work through the stock, cost and
// query helpers of the base fixture.
class MendasPosteo : public PruebaPosteoMercancia {};

TEST_P(MendasPosteo, LosComponentesSeMuevenEnElLotePredeterminado) {
  // Gives A a second lot, L1, with 7 units beside the 5 it has in DEF. A posting that spread over
  // lots or picked the wrong one would change that 7.
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("7"), QStringLiteral("L1"));
  // The exit starts from what the entry left. One kit holds 2 of A, so DEF goes 5 + 2 = 7 and then
  // 7 - 2 = 5. Swapping the passes would change both expected numbers.
  for (bool entrada : {true, false}) {
    SCOPED_TRACE(entrada ? "entry" : "exit");
    bajoCero_ = true;
    auto col = coleccion({linea("KIT", "1", "7", entrada)});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    EXPECT_EQ(stock("A"), entrada ? 7 : 5);
    EXPECT_EQ(stock("A", "L1"), 7);
  }
}

TEST_P(MendasPosteo, UnRenglonSinTallasNoTocaLasCeldas) {
  // T starts at 6 with cells 3, 2 and 1. The entry makes it 7 and the exit 6 again, while the
  // cells stay as they were. After the entry they add up to 6 against a quantity of 7, and that
  // difference is expected.
  for (bool entrada : {true, false}) {
    SCOPED_TRACE(entrada ? "entry" : "exit");
    auto col = coleccion({linea("T", "1", "4", entrada)});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    EXPECT_EQ(stock("T"), entrada ? 7 : 6);
    EXPECT_EQ(celdasT(), "3,2,1");
    // A line without sizes writes no size row to the ledger either.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A")), 0);
  }
}

TEST_P(MendasPosteo, ElUltimoCostoDeUnaImportacionEsElCostoDelRenglon) {
  // The collection is made by hand because import mode has to be on before the line is added: the
  // line's cost is worked out from its import data.
  auto col = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
  col->SetModoImportado(true);
  DatosLineaMercancia d = linea("A", "2", "10", true);
  d.Unidad = QStringLiteral("CJ");
  d.CostoImportacion.Ext_Moneda = QStringLiteral("USD");
  // The two rates differ on purpose, so the checks can tell which one was used: 3 gives the line
  // its cost of 30, while 2 is the rate kept on the item.
  d.CostoImportacion.Ext_FactorCambio = TasaImpuesto::desdeEntero(2);
  d.CostoImportacion.Ext_FactorCambioDEF = TasaImpuesto::desdeEntero(3);
  bool condensar = false;
  // A result above 0 means the line was accepted. It has to stop the test here, since Linea(1)
  // below reads that first line.
  ASSERT_GT(col->Agregar(d, condensar), 0);
  // The line is costed at the customs rate: 10 x 3.
  ASSERT_EQ(col->Linea(1).CostoUnitario, Mp("30"));
  DocumentoEntradaSalida e = encabezado(true);
  DocumentoEntradaSalida doc = PosteoLineasMercancia::Documento(*col, e, Monto());
  QString error;
  ASSERT_TRUE(postear(doc, error)) << error.toStdString();
  EXPECT_EQ(costo("A", "CJ"), 30);
  // A box holds 12 units, so the unit's share is 30 / 12 = 2.5. Dividing the foreign cost of 10
  // instead would give about 0.83.
  EXPECT_NEAR(costo("A", "UND"), 2.5, 1e-9);
  EXPECT_EQ(num(QStringLiteral("SELECT CostoActual FROM ProveedoresItem WHERE idItem = 'A' AND idUnidad = 'CJ'")), 30);
  EXPECT_EQ(valor(QStringLiteral("SELECT OrigenItem FROM Items WHERE idItem = 'A'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT MonedaExtranjera FROM Items WHERE idItem = 'A'")).toString(), "USD");
  EXPECT_EQ(num(QStringLiteral("SELECT FactorCambioUtilizado FROM Items WHERE idItem = 'A'")), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT EsImportado FROM MovimientoInventario_A")).toInt(), 1);
  // The Ext_ columns stay in the foreign currency: 10 a box and 2 x 10 = 20 for the line, not the
  // converted 30 and 60.
  EXPECT_EQ(num(QStringLiteral("SELECT Ext_CostoUnitario FROM MovimientoInventario_A")), 10);
  EXPECT_EQ(num(QStringLiteral("SELECT Ext_CostoTotalNeto FROM MovimientoInventario_A")), 20);
  EXPECT_EQ(valor(QStringLiteral("SELECT CotizarEn FROM IngresoMercancia")).toInt(), 1);
}

// Posts three entries of the same article in a row without cleaning up between them, so the
// supplier's row from the first must be updated by the later ones and not joined by a second.
TEST_P(MendasPosteo, ElCostoDelProveedorEsUnaFilaConElUltimo) {
  const struct {
    const char* costo;
    // The cost expected after that entry. The third line costs 0 and does not replace the cost, so
    // 12.5 from the second stays.
    double guardado;
  } entradas[] = {{"10", 10}, {"12.5", 12.5}, {"0", 12.5}};
  qint32 ultima = 0;
  for (const auto& c : entradas) {
    SCOPED_TRACE(c.costo);
    auto col = coleccion({linea("A", "1", c.costo, true)});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    ultima = d.idDocumento;
    EXPECT_EQ(cuantos(QStringLiteral("ProveedoresItem")), 1);
    EXPECT_EQ(num(QStringLiteral("SELECT CostoActual FROM ProveedoresItem")), c.guardado);
    // The entry id moves on even when the cost does not: after the third entry the row still holds
    // 12.5 but names the third document.
    EXPECT_EQ(valor(QStringLiteral("SELECT UltimaEntrada FROM ProveedoresItem")).toInt(), ultima);
  }
}

}  // namespace

TEST_P(MendasPosteo, UnaEntradaNacionalNoTocaElPesoNiLosAjustesDeImportacion) {
  // Starting values that differ from what the import line carries (250, 0.15 and 1), so an
  // overwrite by either kind of entry can be seen.
  sql(QStringLiteral("UPDATE ItemsUnidades SET PesoEnGramos = 750, Imp_PctArancel = 0.2, Ext_ModoCalculoFlete = 2 "
                     "WHERE idItem = 'A' AND idUnidad = 'UND'"));
  // The order of the cases matters, because each starts from the row the one before left. The last
  // expects 250, 0 and 0: a national entry neither brings back the old 750 nor clears the weight
  // the import stored.
  const struct {
    const char* caso;
    bool importada;
    double peso, arancel;
    int flete;
  } casos[] = {{"national entry", false, 750, 0.2, 2},
               {"second national entry", false, 750, 0.2, 2},
               // The import mode spreads freight and customs over the
               // document later: its lines carry none of their own.
               {"import with its record", true, 250, 0, 0},
               {"national entry after the import", false, 250, 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto col = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    col->SetModoImportado(c.importada);
    DatosLineaMercancia l = linea("A", "1", "10", true);
    if (c.importada) {
      l.CostoImportacion.EsImportado = true;
      l.CostoImportacion.Ext_Moneda = QStringLiteral("USD");
      // Both rates are 1, so the imported line also costs 10 x 1 = 10 and the cost check at the
      // end holds for all four cases.
      l.CostoImportacion.Ext_FactorCambio = TasaImpuesto::desdeEntero(1);
      l.CostoImportacion.Ext_FactorCambioDEF = TasaImpuesto::desdeEntero(1);
      l.CostoImportacion.PesoEnGramos = Mp("250");
      // This rate and the freight mode below do not reach the item's row: the case expects 0 for
      // both, and only the weight is taken over.
      l.CostoImportacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.15");
      l.CostoImportacion.Ext_ModoCalculoFlete = 1;
    }
    bool condensar = false;
    ASSERT_GT(col->Agregar(l, condensar), 0);
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    const QString u = QStringLiteral(" FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'UND'");
    EXPECT_EQ(num(QStringLiteral("SELECT PesoEnGramos") + u), c.peso);
    EXPECT_NEAR(num(QStringLiteral("SELECT Imp_PctArancel") + u), c.arancel, 1e-9);
    EXPECT_EQ(valor(QStringLiteral("SELECT Ext_ModoCalculoFlete") + u).toInt(), c.flete);
    EXPECT_EQ(costo("A"), 10);
  }
}

VELMORA_EN_CADA_MOTOR(MendasPosteo);
