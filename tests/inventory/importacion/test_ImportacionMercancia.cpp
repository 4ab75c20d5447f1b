// The import figures of a goods document's lines: the document's costs
// summed for the customs settlement, the settlement's freight, insurance,
// other costs and agent's charges shared back over the lines with nothing
// lost to rounding, the landed unit cost of each line, the totals shown in
// import mode and the single tax class an import needs.
#include <gtest/gtest.h>

#include <QLocale>

#include <stdexcept>

#include "MensajesGuionados.h"
#include "PruebaImportacion.h"
#include "stock/CostosImportacion.h"

namespace {

// Quantity and FOB per unit of one line, kept as text so that decimals such as 0.1429 never pass
// through a double. The freight and the agent tables both use it.
struct LineaReparto {
  const char* cant;
  const char* fob;
};

// fobDocumento has to equal the sum of quantity by FOB of the lines, as 2 x 10 + 1 x 30 = 50,
// because the shares are measured against it. fletePorUnidad has one entry for each line, in line
// order. sinFOB marks the case whose shares add up to zero instead of to the freight.
struct CasoFlete {
  const char* caso;
  std::vector<LineaReparto> lineas;
  const char* fobDocumento;
  const char* flete;
  std::vector<const char*> fletePorUnidad;
  bool sinFOB;
};

// Each line's share of the freight by its FOB value; what the rounding of
// one line leaves goes on, and the shares add up to the freight exactly.
TEST(ImportacionMercancia, ElFleteSeRepartePorValorFOBSinPerderNada) {
  // With two units at 10 and one at 30, the first line takes 8 x 20 / 50 = 3.2, that is 1.6 a
  // unit, and the second 4.8. In sevenths, a line of three units can only move in steps of 0.0003,
  // so the line of one unit has to absorb the difference: 0.4287 + 0.4284 + 0.1429 = 1.
  const CasoFlete casos[] = {
      {"FOB 10 and 30, one unit each", {{"1", "10"}, {"1", "30"}}, "40", "8", {"2", "6"}, false},
      {"two units of the first", {{"2", "10"}, {"1", "30"}}, "50", "8", {"1.6", "4.8"}, false},
      {"a third each", {{"1", "1"}, {"1", "1"}, {"1", "1"}}, "3", "10", {"3.3333", "3.3334", "3.3333"}, false},
      // Shared per unit alone, 7 x 0.1429 would make 1.0003.
      {"sevenths, the line of one unit closes", {{"3", "1"}, {"3", "1"}, {"1", "1"}}, "7", "1",
       {"0.1429", "0.1428", "0.1429"}, false},
      {"the line of one unit closes though it comes first", {{"1", "1"}, {"3", "1"}, {"3", "1"}}, "7", "1",
       {"0.1429", "0.1429", "0.1428"}, false},
      {"a line without quantity takes none", {{"0", "10"}, {"1", "30"}}, "30", "8", {"0", "8"}, false},
      {"a line without FOB takes none", {{"1", "0"}, {"2", "5"}}, "10", "3", {"0", "1.5"}, false},
      {"a document without FOB shares nothing", {{"1", "0"}, {"2", "0"}}, "0", "8", {"0", "0"}, true},
  };
  // Every line uses the same item code, so what tells them apart is their position; the size check
  // below also proves that they were not merged.
  for (const CasoFlete& k : casos) {
    SCOPED_TRACE(k.caso);
    QList<LineaImportada> lineas;
    for (const LineaReparto& l : k.lineas) lineas << LineaImportada{"A", l.cant, l.fob};
    ColeccionImportada p(lineas);
    const typeCostoImportacion C = liquidacion(k.fobDocumento, k.flete);
    const QList<ImportacionMercancia::Parte> partes = ImportacionMercancia::DistribuirCostoImportacion(p.c, C, {});
    // Fatal on purpose: the loop indexes partes by line, and a shorter list would be read past its
    // end.
    ASSERT_EQ(partes.size(), qsizetype(k.lineas.size()));
    Monto suma;
    // Lines count from 1, while partes and the expected values count from 0, hence i - 1.
    for (qint32 i = 1; i <= p.c.Renglones(); ++i) {
      const typeCostoImportacion& l = p.costo(i);
      EXPECT_EQ(l.Ext_CostoUnitarioFlete, M(k.fletePorUnidad[i - 1])) << "line " << i;
      // The line's part is the rounded unit freight times the quantity, not the unrounded share,
      // so the sum below tests what the lines really store. A line of quantity 0 adds nothing.
      EXPECT_EQ(partes[i - 1].Flete, l.Ext_CostoUnitarioFlete * p.c.Linea(i).Cant) << "line " << i;
      // CIF = FOB + freight + insurance + other.
      EXPECT_EQ(l.Ext_CostoUnitario, l.Ext_CostoUnitarioFOB + l.Ext_CostoUnitarioFlete) << "line " << i;
      suma += partes[i - 1].Flete;
    }
    // Without FOB there is no base to share by: the freight of 8 stays in the settlement and the
    // parts add up to zero.
    EXPECT_EQ(suma, k.sinFOB ? Monto() : M(k.flete));
  }
}

// The settlement brings freight 8, insurance 2, other costs 3 and an insurance rate of 1 %, and
// none of them may reach a line. The rate is checked as well as the amounts, since a line with a
// rate and no insurance would contradict itself.
TEST(ImportacionMercancia, SinFOBNoHayFleteSeguroNiOtrosCostos) {
  ColeccionImportada p({{"A", "1", "0"}, {"B", "2", "0"}});
  typeCostoImportacion C = liquidacion("0", "8", "2", "3");
  C.Ext_PorcentajeSeguro = T("0.01");
  ImportacionMercancia::DistribuirCostoImportacion(p.c, C, {});
  for (qint32 i = 1; i <= 2; ++i) {
    const typeCostoImportacion& l = p.costo(i);
    EXPECT_TRUE(l.Ext_CostoUnitarioFlete.esCero());
    EXPECT_TRUE(l.Ext_CostoUnitarioSeguro.esCero());
    EXPECT_TRUE(l.Ext_PorcentajeSeguro.esCero());
    EXPECT_TRUE(l.Ext_CostoUnitarioOtros.esCero());
    EXPECT_EQ(l.Ext_CostoUnitario, l.Ext_CostoUnitarioFOB);
  }
}

// factor, arancel and nac are the input; nac serves for both national taxes. The fields after them
// are the figures expected for one unit.
struct CasoCosto {
  const char* caso;
  const char* factor;
  const char* arancel;
  const char* nac;
  // per unit
  const char* cif;
  const char* aduana;
  const char* montoArancel;
  const char* montoNac;
  const char* nacionalizado;
};

// One line of two units at FOB 100 with the settlement's freight 20,
// insurance 4 (2 %) and other costs 6: per unit 10, 2 and 3. The customs
// figures are exact products, the landed cost is CIF x factor plus the
// duties, and the agent's share stays out of it.
TEST(ImportacionMercancia, ElCostoNacionalizadoDeCadaRenglon) {
  // CIF is 100 + 10 + 2 + 3 = 115. At 36.5 the customs value is 4197.5, the tariff 419.75 and each
  // national tax 20.9875, so the landed cost is 4197.5 + 419.75 + 2 x 20.9875 = 4659.225. With
  // eight decimals, 115 x 36.12345678 = 4154.1975297 is kept as 4154.1975: the rate stays whole
  // and the amount is rounded to four decimals.
  const CasoCosto casos[] = {
      {"no duties, factor 1", "1", "0", "0", "115", "115", "0", "0", "115"},
      {"tariff 10 % and national taxes 0.5 %", "36.5", "0.10", "0.005", "115", "4197.5", "419.75", "20.9875",
       "4659.225"},
      {"a factor with eight decimals", "36.12345678", "0", "0", "115", "4154.1975", "0", "0", "4154.1975"},
      {"a tariff with eight decimals", "1", "0.12345678", "0", "115", "115", "14.1975", "0", "129.1975"},
  };
  for (const CasoCosto& k : casos) {
    SCOPED_TRACE(k.caso);
    // The factor is given twice, to the line and to the settlement, and both must agree for the
    // expected figures to hold.
    ColeccionImportada p({{"A", "2", "100"}}, k.factor);
    typeCostoImportacion C = liquidacion("200", "20", "4", "6", k.factor);
    C.Ext_PorcentajeSeguro = T("0.02");
    C.Imp_PctArancel = T(k.arancel);
    C.Imp_PctNac = C.Imp_PctNac2 = T(k.nac);
    // Five different charges, 100 + 50 + 30 + 10 + 10 = 200, so that one left out of the sum would
    // show in the line's share.
    typeDatosAgenteAduanal G;
    G.ComisionAgenteAduanal = M("100");
    G.GastoAdmAgente = M("50");
    G.GastoTranspTerrestreAgente = M("30");
    G.OtrosGastosExentos = M("10");
    G.OtrosGastosImponiblesAgente = M("10");
    const auto partes = ImportacionMercancia::DistribuirCostoImportacion(p.c, C, G);
    const LineaMovimientoInventario& l = p.c.Linea(1);
    const typeCostoImportacion& c = l.CostoImportacion;
    EXPECT_EQ(c.Ext_CostoUnitarioFlete, M("10"));
    EXPECT_EQ(c.Ext_CostoUnitarioSeguro, M("2"));
    EXPECT_EQ(c.Ext_PorcentajeSeguro, T("0.02"));
    EXPECT_EQ(c.Ext_CostoUnitarioOtros, M("3"));
    EXPECT_EQ(c.Ext_CostoUnitario, M(k.cif));
    EXPECT_EQ(c.Imp_ValorAduana, M(k.aduana));
    EXPECT_EQ(c.Imp_MontoArancel, M(k.montoArancel));
    EXPECT_EQ(c.Imp_MontoNac, M(k.montoNac));
    EXPECT_EQ(c.Imp_MontoNac2, M(k.montoNac));
    // The rate comes back with its eight decimals even when the amount worked out from it was
    // rounded.
    EXPECT_EQ(c.Imp_PctArancel, T(k.arancel));
    // All 200 of the agent's charges on the one line: 100 a unit.
    EXPECT_EQ(c.Imp_Comisiones, M("100"));
    EXPECT_EQ(partes[0].Comisiones, M("200"));
    EXPECT_EQ(l.CostoUnitario, M(k.nacionalizado));
    // The stored cost must match what CostosImportacion works out from the line's own record, so
    // the two calculations cannot drift apart.
    EXPECT_EQ(l.CostoUnitario, CostosImportacion::CostoNacionalizado(c, true));
    EXPECT_EQ(l.CostoTotal, M(k.nacionalizado) * M("2"));
    EXPECT_TRUE(l.DescuentoUnitario.esCero());
    // The line's tax follows its landed cost.
    EXPECT_EQ(l.Impuesto, l.CostoTotal * T("0.12"));
    // The collection's tax table holds its own figure for the line; it has to be renewed together
    // with the line or the document's tax would keep the old cost.
    EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(1), l.Impuesto);
  }
}

// Same rounding rule as the freight, but with the customs value as the base: of 100, lines of 10
// and 30 take 25 and 75.
TEST(ImportacionMercancia, LosGastosDelAgenteSeRepartenPorValorEnAduana) {
  const struct {
    const char* caso;
    std::vector<LineaReparto> lineas;
    const char* agente;
    std::vector<const char*> porUnidad;
  } casos[] = {
      {"by customs value", {{"1", "10"}, {"1", "30"}}, "100", {"25", "75"}},
      {"thirds", {{"1", "1"}, {"1", "1"}, {"1", "1"}}, "100", {"33.3333", "33.3334", "33.3333"}},
      {"sevenths", {{"3", "1"}, {"3", "1"}, {"1", "1"}}, "1", {"0.1429", "0.1428", "0.1429"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    QList<LineaImportada> lineas;
    Monto fob;
    for (const LineaReparto& l : k.lineas) {
      lineas << LineaImportada{"A", l.cant, l.fob};
      // The document's FOB is added up from the lines, so the settlement fits them in each case: 3
      // x 1 + 3 x 1 + 1 x 1 = 7 for the sevenths.
      fob += M(l.cant) * M(l.fob);
    }
    ColeccionImportada p(lineas);
    typeDatosAgenteAduanal G;
    G.ComisionAgenteAduanal = M(k.agente);
    // The text handed to liquidacion is a temporary that lives until the end of this whole
    // statement, so it must not be taken out into a pointer kept in a variable.
    const auto partes =
        ImportacionMercancia::DistribuirCostoImportacion(p.c, liquidacion(fob.toString().toLatin1().constData()), G);
    Monto suma;
    for (qint32 i = 1; i <= p.c.Renglones(); ++i) {
      EXPECT_EQ(p.costo(i).Imp_Comisiones, M(k.porUnidad[i - 1])) << "line " << i;
      // Not part of the landed cost: the line costs its FOB (factor 1).
      EXPECT_EQ(p.c.Linea(i).CostoUnitario, p.costo(i).Ext_CostoUnitarioFOB) << "line " << i;
      suma += partes[i - 1].Comisiones;
    }
    EXPECT_EQ(suma, M(k.agente));
  }
  // Without customs value the agent's charges go to no line.
  ColeccionImportada p({{"A", "1", "10"}});
  typeCostoImportacion C = liquidacion("10");
  // The zero is set in the settlement while the line keeps its FOB of 10: the settlement's customs
  // value is what decides whether there is a base to share by.
  C.Imp_ValorAduana = Monto();
  typeDatosAgenteAduanal G;
  G.ComisionAgenteAduanal = M("100");
  ImportacionMercancia::DistribuirCostoImportacion(p.c, C, G);
  EXPECT_TRUE(p.costo(1).Imp_Comisiones.esCero());
}

TEST(ImportacionMercancia, UnDesbordeNoCambiaNingunRenglon) {
  // Customs value 900000000000 x 1000 still fits; with its freight it does not.
  ColeccionImportada p({{"A", "1", "10"}, {"B", "1", "900000000000"}}, "1000");
  // Copies, not references: a reference would show the line as it is after the call and the
  // comparison would prove nothing.
  const LineaMovimientoInventario antes1 = p.c.Linea(1);
  const LineaMovimientoInventario antes2 = p.c.Linea(2);
  const Monto impuesto = p.c.TotalImpuesto();
  // The document's FOB is the sum of both lines, 10 + 900000000000.
  const typeCostoImportacion C = liquidacion("900000000010", "50000000000");
  EXPECT_THROW(ImportacionMercancia::DistribuirCostoImportacion(p.c, C, {}), std::overflow_error);
  EXPECT_EQ(p.c.Linea(1).CostoUnitario, antes1.CostoUnitario);
  EXPECT_EQ(p.c.Linea(1).CostoImportacion.Ext_CostoUnitarioFlete, antes1.CostoImportacion.Ext_CostoUnitarioFlete);
  EXPECT_EQ(p.c.Linea(2).CostoUnitario, antes2.CostoUnitario);
  EXPECT_EQ(p.c.TotalImpuesto(), impuesto);
}

// The settlement does bring FOB 10 and freight 5, but with no line to take them the result is an
// empty list, and the sums and totals are zero instead of an error.
TEST(ImportacionMercancia, SinRenglonesNoHayNadaQueRepartir) {
  ColeccionImportada p({});
  EXPECT_TRUE(ImportacionMercancia::DistribuirCostoImportacion(p.c, liquidacion("10", "5"), {}).isEmpty());
  const typeCostoImportacion s = ImportacionMercancia::SumaCostosImportacion(p.c);
  EXPECT_TRUE(s.Ext_CostoUnitario.esCero());
  const ImportacionMercancia::Totales t = ImportacionMercancia::TotalesImportacion(p.c);
  EXPECT_TRUE(t.CIF.esCero() && t.ValorAduana.esCero() && t.Derechos.esCero());
}

// A line's record put in place as the import-cost window of an item would
// leave it (another modality, percentages).
void plantar(ColeccionImportada& p, qint32 renglon, const std::function<void(typeCostoImportacion&)>& f) {
  // AplicarCostosImportacion receives a record for each line of the document, so the lines that do
  // not change are sent back with the values they already have.
  QList<clsRenglonESInventario::CostoImportacionLinea> costos;
  for (qint32 i = 1; i <= p.c.Renglones(); ++i) {
    // The record is stored as f leaves it and the line's unit cost goes back as it was. Nothing is
    // worked out here, so an f that adds freight or insurance must also set Ext_CostoUnitario.
    clsRenglonESInventario::CostoImportacionLinea x{p.costo(i), p.c.Linea(i).CostoUnitario};
    if (i == renglon) f(x.Costo);
    costos << x;
  }
  p.c.AplicarCostosImportacion(costos);
}

TEST(ImportacionMercancia, LaSumaDeLosCostosDelDocumento) {
  // The sum multiplies by quantity, 2 x 10 + 1 x 30 = 50, and its customs figures have two
  // decimals, unlike the four of a line: 50 x 36.12345678 = 1806.1728 gives 1806.17. Under CFR the
  // FOB and freight are expected at zero, and under CIF the insurance and other costs too, while
  // the CIF total still counts both lines.
  const struct {
    const char* caso;
    std::function<void(ColeccionImportada&)> preparar;
    const char* fob;
    const char* flete;
    const char* seguro;
    const char* otros;
    const char* cif;
    qint32 modalidad;
    const char* aduana;
    const char* arancel;
    const char* nac;
  } casos[] = {
      {"FOB lines", [](ColeccionImportada&) {}, "50", "0", "0", "0", "50", 0, "1806.17", "0", "0"},
      {"freight and insurance of the lines",
       [](ColeccionImportada& p) {
         plantar(p, 2, [](typeCostoImportacion& c) {
           c.Ext_CostoUnitarioFlete = M("1");
           c.Ext_CostoUnitarioSeguro = M("0.5");
           c.Ext_CostoUnitario = M("31.5");
         });
       },
       "50", "1", "0.5", "0", "51.5", 0, "1860.36", "0", "0"},
      {"a CFR line makes the document CFR",
       [](ColeccionImportada& p) {
         plantar(p, 2, [](typeCostoImportacion& c) {
           c.Ext_CostoModalidad = 1;
           c.Ext_CostoUnitarioSeguro = M("0.5");
           c.Ext_CostoUnitarioOtros = M("0.25");
           c.Ext_CostoUnitario = M("30.75");
         });
       },
       "0", "0", "0.5", "0.25", "50.75", 1, "1833.27", "0", "0"},
      {"a CIF line makes the document CIF",
       [](ColeccionImportada& p) { plantar(p, 2, [](typeCostoImportacion& c) { c.Ext_CostoModalidad = 2; }); }, "0",
       "0", "0", "0", "50", 2, "1806.17", "0", "0"},
      // Line 1 gives the percentages: tariff 180.617 rounds to 180.62,
      // each national tax 9.03085 is cut to 9.03.
      {"percentages of line 1",
       [](ColeccionImportada& p) {
         plantar(p, 1, [](typeCostoImportacion& c) {
           c.Imp_PctArancel = T("0.1");
           c.Imp_PctNac = c.Imp_PctNac2 = T("0.005");
         });
       },
       "50", "0", "0", "0", "50", 0, "1806.17", "180.62", "9.03"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    ColeccionImportada p({{"A", "2", "10"}, {"B", "1", "30"}}, "36.12345678");
    // Runs on the finished collection, since plantar rewrites the records of lines that already
    // exist.
    k.preparar(p);
    const typeCostoImportacion s = ImportacionMercancia::SumaCostosImportacion(p.c);
    EXPECT_EQ(s.Ext_CostoUnitarioFOB, M(k.fob));
    EXPECT_EQ(s.Ext_CostoUnitarioFlete, M(k.flete));
    EXPECT_EQ(s.Ext_CostoUnitarioSeguro, M(k.seguro));
    EXPECT_EQ(s.Ext_CostoUnitarioOtros, M(k.otros));
    EXPECT_EQ(s.Ext_CostoUnitario, M(k.cif));
    EXPECT_EQ(s.Ext_CostoModalidad, k.modalidad);
    EXPECT_EQ(s.Ext_Moneda, QStringLiteral("USD"));
    EXPECT_EQ(s.Ext_FactorCambioDEF, T("36.12345678"));
    EXPECT_EQ(s.Imp_ValorAduana, M(k.aduana));
    EXPECT_EQ(s.Imp_MontoArancel, M(k.arancel));
    EXPECT_EQ(s.Imp_MontoNac, M(k.nac));
    EXPECT_EQ(s.Imp_MontoNac2, M(k.nac));
  }
}

// Totals multiply the unit figures by the quantity: 2 x 110 + 55 = 275, and 275 x 36.5 = 10037.5.
// The duties keep their third decimal, 1104.125, so these totals are not cut to two decimals as
// the sum for the settlement is.
TEST(ImportacionMercancia, LosTotalesDelModoImportado) {
  ColeccionImportada p({{"A", "2", "100"}, {"B", "1", "50"}}, "36.5");
  typeCostoImportacion C = liquidacion("250", "25", "0", "0", "36.5");
  C.Imp_PctArancel = T("0.10");
  C.Imp_PctNac = C.Imp_PctNac2 = T("0.005");
  // Has to come before the totals, which receive nothing but the collection and so can only read
  // what this call left in its lines.
  ImportacionMercancia::DistribuirCostoImportacion(p.c, C, {});
  // Freight 10 and 5 a unit: CIF 110 and 55.
  const ImportacionMercancia::Totales t = ImportacionMercancia::TotalesImportacion(p.c);
  EXPECT_EQ(t.CIF, M("275"));
  EXPECT_EQ(t.ValorAduana, M("10037.5"));
  // 11 % of the customs value.
  EXPECT_EQ(t.Derechos, M("1104.125"));
}

TEST(ImportacionMercancia, UnaImportacionEsDeUnaSolaClaseDeImpuesto) {
  // The rate in the message is written with the locale's decimal sign, so the expected text takes
  // it from the same place and the test passes under any regional setting.
  const QString punto = QString(QLocale().decimalPoint());
  const struct {
    const char* caso;
    QList<LineaImportada> lineas;
    bool ok;
    qint32 conflicto;
    QString detalle;
  } casos[] = {
      {"one line", {{"A", "1", "10", 1}}, true, 0, {}},
      {"all of class 0", {{"A", "1", "10"}, {"B", "1", "20"}, {"C", "1", "30"}}, true, 0, {}},
      {"another class on line 2",
       {{"A", "1", "10"}, {"B", "1", "20", 1}},
       false,
       2,
       QStringLiteral("Item: B ITEM B\nAlícuota: 8") + punto + QStringLiteral("00%\nExento: No")},
      {"an exempt line 3",
       {{"A", "1", "10"}, {"B", "1", "20"}, {"C", "1", "30", 0, true}},
       false,
       3,
       QStringLiteral("Item: C ITEM C\nAlícuota: 12") + punto + QStringLiteral("00%\nExento: Sí")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    MensajesGuionados mensajes;
    ColeccionImportada p(k.lineas);
    qint32 clase = 9;
    bool exento = true;
    EXPECT_EQ(ImportacionMercancia::UnicaClaseImpuestoExentoOKImportacion(p.c, clase, exento, true), k.ok);
    EXPECT_EQ(clase, k.lineas[0].clase);
    EXPECT_EQ(exento, k.lineas[0].exento);
    // Lines count from 1, which leaves 0 free to mean that there is no conflict.
    EXPECT_EQ(ImportacionMercancia::RenglonEnConflicto(p.c), k.conflicto);
    if (k.ok) {
      EXPECT_TRUE(mensajes.preguntas().empty());
      continue;
    }
    // Fatal, because the checks after it read the last message and there must be one.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("No se puede validar importación"));
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("Se requiere que TODOS los renglones tengan la misma alícuota IVA o la misma condición "
                             "de exento.\n\nEl renglón %1 entra en conflicto con los demás renglones:\n\n")
                      .arg(k.conflicto) +
                  k.detalle);
    // Without the warning nothing is shown.
    EXPECT_FALSE(ImportacionMercancia::UnicaClaseImpuestoExentoOKImportacion(p.c, clase, exento, false));
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
  }
  // No lines: it passes and tells nothing.
  ColeccionImportada vacia({});
  // With no line to take them from, both values stay as the caller set them, so a true result
  // alone does not mean that they hold a tax class.
  qint32 clase = 7;
  bool exento = true;
  EXPECT_TRUE(ImportacionMercancia::UnicaClaseImpuestoExentoOKImportacion(vacia.c, clase, exento, true));
  EXPECT_EQ(clase, 7);
  EXPECT_TRUE(exento);
}

}  // namespace
