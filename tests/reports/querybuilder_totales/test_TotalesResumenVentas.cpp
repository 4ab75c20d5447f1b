// The totals section of the daily sales summary: one row of constant
// columns for cash and credit sales, read back on each engine.
#include <QMap>

#include "PruebaTotales.h"
#include "querybuilder/TotalesResumenVentas.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

const QString kPregunta = QStringLiteral("¿Desea tomar en cuenta los redondeos causados por la impresora fiscal?");

// The aliases of one kind of sale, in their order.
QStringList aliasDe(const QString& prefijo) {
  // Twelve names times three suffixes give 36 aliases per kind of sale: plain for sales, D for
  // returns, T for the two combined. Both kinds and the closing total make 73 columns.
  const char* base[] = {"cpoTOTALCant",
                        "cpoTOTALPrecioBruto",
                        "cpoTOTALDescuentoTotalNeto",
                        "cpoTOTALDescuentoGlobal",
                        "cpoTOTALDescuentos",
                        "cpoTOTALImpuesto",
                        "GranTotal",
                        "cpoTOTALCostoActual",
                        "cpoTOTALCostoGAP",
                        "Utilidad",
                        "cpoTotalNeto",
                        "cpoOperaciones"};
  QStringList r;
  for (const char* sufijo : {"", "D", "T"})
    for (const char* a : base) r << prefijo + QLatin1String(a) + QLatin1String(sufijo);
  return r;
}

class TotalesResumenVentas_ : public PruebaTotales {
 protected:
  // The section's one row: alias -> value (NULL as a null variant), in order.
  QList<QPair<QString, QVariant>> fila(const QString& sql) {
    // A list and not a map, because the order of the columns is checked too; aliases keep their
    // case, since names are compared exactly.
    QList<QPair<QString, QVariant>> r;
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRs(rs, sql, {.avisarError = false})) << estacion_.UltimoError().text().toStdString();
    EXPECT_EQ(rs.RecordCount(), 1);
    if (rs.Eof()) return r;
    for (int i = 0; i < rs.NumeroCampos(); ++i) r.append({rs.NombreCampo(i), rs.Valor(i)});
    return r;
  }
  static QMap<QString, QVariant> porAlias(const QList<QPair<QString, QVariant>>& f) {
    // Drops order and case for lookups. Aliases that differed just in case would merge here, so
    // the size of the map also shows that they are distinct.
    QMap<QString, QVariant> m;
    for (const auto& [a, v] : f) m.insert(a.toLower(), v);
    return m;
  }
  static Monto monto(const QMap<QString, QVariant>& m, const char* alias) {
    return clsRecordset::MontoDe(m.value(QString::fromLatin1(alias).toLower()));
  }
  // For calls that must succeed; tests of a refusal call Srv_TotalesVenta directly, to see the
  // false and the untouched text.
  QString composer(const EntornoTotales& e, const TotalesResumenVentas::Condicion& c, const QString& caja = {},
                   bool preguntar = false) {
    QString salida = QStringLiteral("sin cambio");
    EXPECT_TRUE(TotalesResumenVentas(e).Srv_TotalesVenta(c, salida, caja, preguntar));
    return salida;
  }
  EntornoTotales deLaCompania(bool costos = true) {
    EntornoTotales e = entorno(costos);
    e.alcance = alcance("DEF");
    return e;
  }
};

TEST_P(TotalesResumenVentas_, EveryColumnInOrderWithTheDaysTotals) {
  ventasDelDia();
  const auto f = fila(composer(deLaCompania(), {QStringLiteral("Ventas.idVenta <= ?"), {100}}));
  QStringList nombres;
  for (const auto& [a, v] : f) nombres << a;
  EXPECT_EQ(nombres,
            aliasDe({}) + aliasDe(QStringLiteral("CR")) + QStringList{QStringLiteral("cpoTotalContadoCredito")});
  const auto m = porAlias(f);
  // The figures hang together: net 175 - 20 = 155, total 155 + 20.6 = 175.6, profit 155 - 60 - 2.5
  // = 92.5. T is the plain column less D, 175.6 - 30 = 145.6, except for operations, which add up:
  // 4 + 1 = 5. The last column joins cash and credit after returns, 145.6 + 198.3 = 343.9.
  const struct {
    const char* alias;
    const char* valor;
  } casos[] = {
      {"cpoTOTALCant", "3.5"},
      {"cpoTOTALPrecioBruto", "175"},
      {"cpoTOTALDescuentoTotalNeto", "15"},
      {"cpoTOTALDescuentoGlobal", "5"},
      {"cpoTOTALDescuentos", "20"},
      {"cpoTOTALImpuesto", "20.6"},
      {"GranTotal", "175.6"},
      {"cpoTOTALCostoActual", "60"},
      {"cpoTOTALCostoGAP", "2.5"},
      {"Utilidad", "92.5"},
      {"cpoTotalNeto", "155"},
      {"cpoOperaciones", "4"},
      {"GranTotalD", "30"},
      {"UtilidadD", "14.5"},
      {"cpoOperacionesD", "1"},
      {"cpoTOTALCantT", "2.5"},
      {"cpoTOTALImpuestoT", "15.6"},
      {"GranTotalT", "145.6"},
      {"UtilidadT", "78"},
      {"cpoTotalNetoT", "130"},
      {"cpoOperacionesT", "5"},
      {"CRGranTotal", "208.8"},
      {"CRGranTotalD", "10.5"},
      {"CRGranTotalT", "198.3"},
      {"CRUtilidadT", "68.5"},
      {"CRcpoOperacionesT", "2"},
      {"cpoTotalContadoCredito", "343.9"},
  };
  for (const auto& c : casos) EXPECT_EQ(monto(m, c.alias), M(c.valor)) << c.alias;
}

TEST_P(TotalesResumenVentas_, WithoutTheCostRightCostGapAndProfitAreNullButPresent) {
  ventasDelDia();
  const auto f = fila(composer(deLaCompania(false), {}));
  const auto m = porAlias(f);
  // Two kinds of 36 columns and the closing total: losing the right must not drop a column.
  ASSERT_EQ(m.size(), 73);
  for (const QString& p : {QString(), QStringLiteral("CR")})
    for (const char* s : {"", "D", "T"})
      for (const char* a : {"cpoTOTALCostoActual", "cpoTOTALCostoGAP", "Utilidad"}) {
        const QString alias = (p + QLatin1String(a) + QLatin1String(s)).toLower();
        // Has to come before the null check: value() gives an invalid variant for a missing alias,
        // and that counts as null too.
        ASSERT_TRUE(m.contains(alias)) << alias.toStdString();
        EXPECT_TRUE(m.value(alias).isNull()) << alias.toStdString();
      }
  EXPECT_EQ(monto(m, "GranTotalT"), M("145.6"));
  EXPECT_EQ(monto(m, "cpoTotalNetoT"), M("130"));
}

TEST_P(TotalesResumenVentas_, AnEmptySelectionGivesZerosAndNoQuestion) {
  ventasDelDia();
  // Run without a company scope and with one, since the zeros must hold either way. The last
  // argument allows the question, yet with no sales there is no rounding to ask about.
  for (const AlcanceCompania& a : {AlcanceCompania(), alcance("DEF")}) {
    EntornoTotales e = entorno();
    e.alcance = a;
    const auto m = porAlias(fila(composer(e, {QStringLiteral("V.idVenta > ?"), {100}}, {}, true)));
    for (auto it = m.cbegin(); it != m.cend(); ++it)
      EXPECT_EQ(clsRecordset::MontoDe(*it), Monto()) << it.key().toStdString();
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(TotalesResumenVentas_, TheTableNameIsWrittenAsTheAliasInItsExactCase) {
  ventasDelDia();
  // Ventas. is rewritten to the statement's alias V, so a condition may use either spelling. Sale
  // 1 gives the 97.6 and sale 3, a return, the 30.
  const QString salida = composer(deLaCompania(), {QStringLiteral("Ventas.idVenta IN (?, ?)"), {1, 3}});
  const auto m = porAlias(fila(salida));
  EXPECT_EQ(monto(m, "GranTotal"), M("97.6"));
  EXPECT_EQ(monto(m, "GranTotalD"), M("30"));
  // Another case is no table name of ours: the statement fails to read.
  QString otra = QStringLiteral("sin cambio");
  // The lower-case name is left as written and matches nothing in the statement, so the call
  // returns false and otra stays untouched.
  EXPECT_FALSE(TotalesResumenVentas(deLaCompania())
                   .Srv_TotalesVenta({QStringLiteral("ventas.idVenta = ?"), {1}}, otra, {}, false));
  EXPECT_EQ(otra, QStringLiteral("sin cambio"));
}

TEST_P(TotalesResumenVentas_, ARegisterKeepsTheSalesPaidThere) {
  ventasDelDia();
  pago(1, "EFECTIVO", "97.6", "DEF");
  pago(2, "EFECTIVO", "58", "C2");
  pago(4, "EFECTIVO", "8.8", "C2");
  // The register picks sales, not payments: sale 4 paid 8.8 in C2 and counts there with its whole
  // 208.8. Sales with no payment drop out, so 97.6 + 58 falls short of 175.6. O'X checks that a
  // quote in the code does not break the statement, and an empty code sets no filter.
  const struct {
    const char* caja;
    const char* contado;
    const char* credito;
  } casos[] = {{"C2", "58", "208.8"}, {"DEF", "97.6", "0"}, {"O'X", "0", "0"}, {"", "175.6", "208.8"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    const auto m = porAlias(fila(composer(deLaCompania(), {}, QString::fromLatin1(c.caja))));
    EXPECT_EQ(monto(m, "GranTotal"), M(c.contado));
    EXPECT_EQ(monto(m, "CRGranTotal"), M(c.credito));
  }
}

TEST_P(TotalesResumenVentas_, TheRoundingQuestionDecidesTheSums) {
  ventasDelDia();
  // Yes takes the printer's differences into the sums and No keeps the stored ones: 175.6 becomes
  // 175.63, the returns go from 30 to 29.98 and credit from 208.8 to 208.77.
  const struct {
    int respuesta;
    const char* contado;
    const char* devoluciones;
    const char* credito;
  } casos[] = {{vb::Yes, "175.63", "29.98", "208.77"}, {vb::No, "175.6", "30", "208.8"}};
  for (const auto& c : casos) {
    // Cleared and given its answer before composing, because the question is put during that call.
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    const auto m = porAlias(fila(composer(deLaCompania(), {}, {}, true)));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, kPregunta);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Impresora fiscal"));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Question);
    EXPECT_EQ(monto(m, "GranTotal"), M(c.contado));
    EXPECT_EQ(monto(m, "GranTotalD"), M(c.devoluciones));
    EXPECT_EQ(monto(m, "CRGranTotal"), M(c.credito));
  }
  // Sales without rounding differences (2 and 8 only) ask nothing.
  mensajes_.limpiar();
  composer(deLaCompania(), {QStringLiteral("Ventas.idVenta IN (?, ?)"), {2, 8}}, {}, true);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Nor do another company's rounded sales.
  sql("UPDATE Ventas SET idCompania = 'C2', idSedeCompania = 'S1' WHERE idVenta IN (1, 3, 4)");
  // Sales 1, 3 and 4 now belong to C2, outside the DEF scope, so the search for roundings has to
  // keep to the scope just as the sums do.
  composer(deLaCompania(), {}, {}, true);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Each class's tax is stored exact, with what takes it to its own cents as
// its rounding: sales 21 (two classes) and 22 (a base with part of a cent)
// went through no fiscal printer; on sale 23 the printer charged a cent more
// than the class's own cents.
TEST_P(TotalesResumenVentas_, OnlyAPrintersRoundingIsAskedAboutAndTaken) {
  // Class by class, tax plus rounding gives whole cents: 0.5328 - 0.0028 = 0.53 and 0.6216 -
  // 0.0016 = 0.62, together the 1.15 stored on the sale. No difference is left to ask about.
  venta({.id = 21, .subTotal = "11.1", .impuestos = "1.15", .granTotal = "12.25"});
  impuestoVenta(21, "3.33", "0.5328", "0", "-0.0028");
  impuestoVenta(21, "7.77", "0.6216", "0", "-0.0016", "RED");
  venta({.id = 22, .subTotal = "10.03", .impuestos = "1.6", .granTotal = "11.63"});
  impuestoVenta(22, "10.025", "1.604", "0", "-0.004");
  // Here 1.6048 + 0.0052 = 1.61, one cent above the 1.60 that the tax rounds to by itself, so this
  // sale alone brings up the question.
  venta({.id = 23, .subTotal = "10.03", .impuestos = "1.6", .granTotal = "11.63"});
  impuestoVenta(23, "10.03", "1.6048", "0", "0.0052");
  const TotalesResumenVentas::Condicion sinImpresora{QStringLiteral("Ventas.idVenta IN (?, ?)"), {21, 22}};
  // The books add 1.15 + 1.6 = 2.75 for sales 21 and 22, and 4.35 with sale 23. Yes takes the
  // printer's cent, so tax and total both rise by 0.01.
  const struct {
    const char* que;
    TotalesResumenVentas::Condicion condicion;
    int respuesta;  // 0: nothing to ask
    const char* impuestos;
    const char* granTotal;
  } casos[] = {
      {"no printer: the books", sinImpresora, 0, "2.75", "23.88"},
      {"a printer, No: the books", {}, vb::No, "4.35", "35.51"},
      {"a printer, Yes: its cent", {}, vb::Yes, "4.36", "35.52"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(c.respuesta);
    const auto m = porAlias(fila(composer(deLaCompania(), c.condicion, {}, true)));
    EXPECT_EQ(mensajes_.preguntas().size(), c.respuesta ? 1u : 0u);
    if (c.respuesta) {
      EXPECT_EQ(mensajes_.ultima().texto, kPregunta);
    }
    EXPECT_EQ(monto(m, "cpoTOTALImpuesto"), M(c.impuestos));
    EXPECT_EQ(monto(m, "GranTotal"), M(c.granTotal));
    EXPECT_EQ(monto(m, "GranTotalT"), M(c.granTotal));
  }
}

TEST_P(TotalesResumenVentas_, ASumThatCannotBeReadFailsTheSection) {
  ventasDelDia();
  // The engines rename a table with different statements. With the table gone its sums can't be
  // read, and the text must stay as it was.
  sql(motor() == MotorPrueba::MariaDB ? "RENAME TABLE MovimientoInventario_A TO MovimientoInventario_A_Fuera"
                                      : "ALTER TABLE MovimientoInventario_A RENAME TO MovimientoInventario_A_Fuera");
  QString salida = QStringLiteral("sin cambio");
  EXPECT_FALSE(TotalesResumenVentas(deLaCompania()).Srv_TotalesVenta({}, salida, {}, false));
  EXPECT_EQ(salida, QStringLiteral("sin cambio"));
}

VELMORA_EN_CADA_MOTOR(TotalesResumenVentas_);

}  // namespace
