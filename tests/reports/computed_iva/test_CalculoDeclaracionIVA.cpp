// The lines of the VAT return from the per-class totals and the two amounts
// carried from the month before, and the gathering of book rows per class.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "computed/CalculoDeclaracionIVA.h"
#include "computed/clsReporteDeclaracionIVA.h"
#include "MensajesGuionados.h"
#include "clsDB.h"

namespace {

using C = CalculoDeclaracionIVA;

// Amounts are written as text, so 0.0001 or 50.79 reaches the calculation exactly as typed,
// without passing through a double.
Monto m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value(); }

// A record of one class: base, tax, exempt, withheld, SDCF, wholly deductible.
typeTotalesClaseIVA r(const char* base, const char* imp, const char* exento = "0", const char* ret = "0",
                      const char* sdcf = "0", const char* deducible = "0") {
  // The class code and the title stay at their defaults here. The tests that need a title set it
  // themselves, and the code comes from the class given to AgregarFila.
  typeTotalesClaseIVA t;
  t.BaseImponible = m(base);
  t.Impuesto = m(imp);
  t.Exento = m(exento);
  t.MontoRetencion = m(ret);
  t.SDCF = m(sdcf);
  t.CreditoTotalmenteDeducible = m(deducible);
  return t;
}

using Lineas = std::map<std::string, std::string>;

// Computes the lines of the return for one month and keys each by a short name, so a single
// comparison covers them together and a failure prints names beside amounts. exc is the credit
// excess and ret the withholdings carried from the month before; the lines that take neither
// depend on the month's own records alone. Comparing text also fixes how an amount prints: 12.5,
// with no trailing zeros.
Lineas lineas(const typeDatosDeclaracionIVA& d, const Monto& exc, const Monto& ret) {
  auto s = [](const Monto& v) { return v.toString().toStdString(); };
  return {{"Gravadas", s(C::TotalVentasInternasGravadas(d))},
          {"Exentas", s(C::TotalVentasInternasExentas(d))},
          {"VentasDet", s(C::TotalVentasParaDeterminacion(d))},
          {"Debitos", s(C::TotalDebitosFiscales(d))},
          {"ComprasDet", s(C::TotalComprasParaDeterminacion(d))},
          {"ComprasExSDCF", s(C::TotalComprasExentasOSDCF(d))},
          {"CreditoDet", s(C::TotalCreditoFiscalParaDeterminacion(d))},
          {"SaldoAPagar", s(C::SaldoAPagar(d))},
          {"Ratio", s(C::ProrrateoVentasGravadas(d))},
          {"Prorrateo", s(C::CreditoFiscalDeducibleProrrateo(d))},
          {"Creditos", s(C::TotalCreditosFiscales(d, exc))},
          {"Cuota", s(C::TotalCuotaTributaria(d, exc))},
          {"ExcSiguiente", s(C::ExcedenteCreditoFiscalMesSiguiente(d, exc))},
          {"Retenciones", s(C::TotalRetenciones(d, ret))},
          {"Descontadas", s(C::RetencionesSoportadasYDescontadas(d, exc, ret))},
          {"RetNoAplicado", s(C::SaldoRetencionesNoAplicado(d, exc, ret))},
          {"APagar", s(C::TotalImpuestoAPagar(d, exc, ret))}};
}

}  // namespace

// The lines build on one another: the ratio gives the prorated credit, that gives the total
// credits, those give the tax due, and the withholdings come off last. Neither subtraction goes
// below zero; what is left over is carried instead. With debits of 16 and credits of 160 the tax
// due is 0 and 144 is carried; with 120 withheld against 80 due, 80 is discounted and 40 carried.
TEST(CalculoDeclaracionIVA, LineasDeLaDeclaracion) {
  struct Caso {
    const char* nombre;
    typeDatosDeclaracionIVA datos;
    const char* excedente;
    const char* retencion;
    // The whole map is compared, so a line added to lineas() needs its amount in each case here.
    Lineas esperadas;
  };
  // A group holds one record per class and a braced list fills it from class 0, so a single r(...)
  // is class 0 and the other classes stay empty. The imports case puts an empty record first in
  // order to fill class 1.
  auto datos = [](typeGrupoClasesIVA ventas, typeGrupoClasesIVA internas, typeGrupoClasesIVA importaciones = {}) {
    typeDatosDeclaracionIVA d;
    d.VentasInternas = ventas;
    d.ComprasInternas = internas;
    d.Importaciones = importaciones;
    return d;
  };
  // The second case, step by step: the ratio is 1000 / 1250 = 0.8; the credit not wholly
  // deductible is 80 - 30 = 50, of which 40 is credited; credits are 40 + 30 + 10 carried = 80;
  // the tax due is 160 - 80 = 80; withholdings are 60 + 5 carried = 65, which leaves 15 to pay.
  // SaldoAPagar uses neither the ratio nor the carried amounts: 160 - 80 - 60 = 20.
  const std::vector<Caso> casos = {
      {"a month without documents", {}, "0", "0",
       {{"Gravadas", "0"}, {"Exentas", "0"}, {"VentasDet", "0"}, {"Debitos", "0"}, {"ComprasDet", "0"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "0"}, {"SaldoAPagar", "0"}, {"Ratio", "0"}, {"Prorrateo", "0"},
        {"Creditos", "0"}, {"Cuota", "0"}, {"ExcSiguiente", "0"}, {"Retenciones", "0"}, {"Descontadas", "0"},
        {"RetNoAplicado", "0"}, {"APagar", "0"}}},
      {"exempt sales share the credit; carried excess and withholdings applied",
       datos({r("1000", "160", "250", "60")}, {r("500", "80", "20", "0", "10", "30")}), "10", "5",
       {{"Gravadas", "1000"}, {"Exentas", "250"}, {"VentasDet", "1250"}, {"Debitos", "160"}, {"ComprasDet", "500"},
        {"ComprasExSDCF", "30"}, {"CreditoDet", "80"}, {"SaldoAPagar", "20"}, {"Ratio", "0.8"},
        {"Prorrateo", "40"}, {"Creditos", "80"}, {"Cuota", "80"}, {"ExcSiguiente", "0"},
        {"Retenciones", "65"}, {"Descontadas", "65"}, {"RetNoAplicado", "0"}, {"APagar", "15"}}},
      {"no exempt sales: the whole credit not wholly deductible is credited",
       datos({r("1000", "160")}, {r("500", "80", "0", "0", "0", "30")}), "0", "0",
       {{"Gravadas", "1000"}, {"Exentas", "0"}, {"VentasDet", "1000"}, {"Debitos", "160"}, {"ComprasDet", "500"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "80"}, {"SaldoAPagar", "80"}, {"Ratio", "1"},
        {"Prorrateo", "50"}, {"Creditos", "80"}, {"Cuota", "80"}, {"ExcSiguiente", "0"},
        {"Retenciones", "0"}, {"Descontadas", "0"}, {"RetNoAplicado", "0"}, {"APagar", "80"}}},
      {"credits exceed debits: the excess and every withholding carried",
       datos({r("100", "16", "0", "5")}, {r("1000", "160", "0", "0", "0", "160")}), "0", "0",
       {{"Gravadas", "100"}, {"Exentas", "0"}, {"VentasDet", "100"}, {"Debitos", "16"}, {"ComprasDet", "1000"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "160"}, {"SaldoAPagar", "0"}, {"Ratio", "1"}, {"Prorrateo", "0"},
        {"Creditos", "160"}, {"Cuota", "0"}, {"ExcSiguiente", "144"}, {"Retenciones", "5"}, {"Descontadas", "0"},
        {"RetNoAplicado", "5"}, {"APagar", "0"}}},
      {"withholdings above the tax due: the rest carried",
       datos({r("1000", "160", "0", "100")}, {r("500", "80", "0", "0", "0", "80")}), "0", "20",
       {{"Gravadas", "1000"}, {"Exentas", "0"}, {"VentasDet", "1000"}, {"Debitos", "160"}, {"ComprasDet", "500"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "80"}, {"SaldoAPagar", "0"}, {"Ratio", "1"}, {"Prorrateo", "0"},
        {"Creditos", "80"}, {"Cuota", "80"}, {"ExcSiguiente", "0"}, {"Retenciones", "120"}, {"Descontadas", "80"},
        {"RetNoAplicado", "40"}, {"APagar", "0"}}},
      {"more exempt than taxed sales: the taxed share of the credit",
       datos({r("100", "16", "300")}, {r("200", "50")}), "0", "0",
       {{"Gravadas", "100"}, {"Exentas", "300"}, {"VentasDet", "400"}, {"Debitos", "16"}, {"ComprasDet", "200"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "50"}, {"SaldoAPagar", "0"}, {"Ratio", "0.25"},
        {"Prorrateo", "12.5"}, {"Creditos", "12.5"}, {"Cuota", "3.5"}, {"ExcSiguiente", "0"}, {"Retenciones", "0"},
        {"Descontadas", "0"}, {"RetNoAplicado", "0"}, {"APagar", "3.5"}}},
      {"only exempt sales: no ratio",
       datos({r("0", "0", "300")}, {r("200", "50")}), "0", "0",
       {{"Gravadas", "0"}, {"Exentas", "300"}, {"VentasDet", "300"}, {"Debitos", "0"}, {"ComprasDet", "200"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "50"}, {"SaldoAPagar", "0"}, {"Ratio", "0"}, {"Prorrateo", "0"},
        {"Creditos", "0"}, {"Cuota", "0"}, {"ExcSiguiente", "0"}, {"Retenciones", "0"}, {"Descontadas", "0"},
        {"RetNoAplicado", "0"}, {"APagar", "0"}}},
      {"ratio 32/63 rounded at four decimals",
       datos({r("32", "0", "31")}, {r("0", "100")}), "0", "0",
       {{"Gravadas", "32"}, {"Exentas", "31"}, {"VentasDet", "63"}, {"Debitos", "0"}, {"ComprasDet", "0"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "100"}, {"SaldoAPagar", "0"}, {"Ratio", "0.5079"},
        {"Prorrateo", "50.79"}, {"Creditos", "50.79"}, {"Cuota", "0"}, {"ExcSiguiente", "50.79"},
        {"Retenciones", "0"}, {"Descontadas", "0"}, {"RetNoAplicado", "0"}, {"APagar", "0"}}},
      {"ratio 32/61; imports count as purchases",
       datos({r("32", "5", "29")}, {r("0", "60")}, typeGrupoClasesIVA{typeTotalesClaseIVA{}, r("10", "40", "1", "0", "2")}), "0", "0",
       {{"Gravadas", "32"}, {"Exentas", "29"}, {"VentasDet", "61"}, {"Debitos", "5"}, {"ComprasDet", "10"},
        {"ComprasExSDCF", "3"}, {"CreditoDet", "100"}, {"SaldoAPagar", "0"}, {"Ratio", "0.5246"},
        {"Prorrateo", "52.46"}, {"Creditos", "52.46"}, {"Cuota", "0"}, {"ExcSiguiente", "47.46"},
        {"Retenciones", "0"}, {"Descontadas", "0"}, {"RetNoAplicado", "0"}, {"APagar", "0"}}},
      {"a product of the ratio rounded half to even at four decimals",
       datos({r("3", "1", "1")}, {r("0", "0.0001")}), "0", "0",
       {{"Gravadas", "3"}, {"Exentas", "1"}, {"VentasDet", "4"}, {"Debitos", "1"}, {"ComprasDet", "0"},
        {"ComprasExSDCF", "0"}, {"CreditoDet", "0.0001"}, {"SaldoAPagar", "0.9999"}, {"Ratio", "0.75"},
        {"Prorrateo", "0.0001"}, {"Creditos", "0.0001"}, {"Cuota", "0.9999"}, {"ExcSiguiente", "0"},
        {"Retenciones", "0"}, {"Descontadas", "0"}, {"RetNoAplicado", "0"}, {"APagar", "0.9999"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(lineas(c.datos, m(c.excedente), m(c.retencion)), c.esperadas);
  }
}

// Rows of one class are added with the first row's title; a row without a
// class or of an unknown one changes nothing.
TEST(CalculoDeclaracionIVA, FilasPorClase) {
  struct Fila {
    // Optional because 0 is a real class: a row with no class must stay distinct from one of class
    // 0.
    std::optional<qint32> clase;
    const char* titulo;
    typeTotalesClaseIVA montos;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    std::array<std::string, 3> esperado;
  };
  // Prints code, title, base, tax, exempt, withheld, SDCF and wholly deductible credit, in the
  // order r() takes its amounts. The strings go into one arg() call, which replaces them in a
  // single pass, so a percent sign in a title would not be taken for a placeholder.
  auto texto = [](const typeTotalesClaseIVA& t) {
    return (QStringLiteral("%1 [%2] %3 %4 %5 %6 %7 %8")
                .arg(t.CodigoClase)
                .arg(t.Titulo, t.BaseImponible.toString(), t.Impuesto.toString(), t.Exento.toString(),
                     t.MontoRetencion.toString(), t.SDCF.toString(), t.CreditoTotalmenteDeducible.toString()))
        .toStdString();
  };
  // A class that received no row prints code 0 whatever its position, since the code is written
  // when a row is added. An untouched class 1 or 2 therefore looks the same as an untouched class
  // 0.
  const std::string vacio = "0 [] 0 0 0 0 0 0";
  // In the case of two rates each amount is summed on its own: 100 + 0.0001 gives 100.0001 and 8 +
  // 0.0009 gives 8.0009, while the second title is discarded.
  const std::vector<Caso> casos = {
      {"one row per class", {{0, "G", r("1", "2", "3", "4", "5", "6")}, {2, "L", r("10", "3.1")}},
       {"0 [G] 1 2 3 4 5 6", vacio, "2 [L] 10 3.1 0 0 0 0"}},
      {"two rates of one class added, first title kept",
       {{1, "REDUCIDA", r("100", "8", "1", "2", "3", "4")}, {1, "REDUCIDA 9", r("0.0001", "0.0009", "1", "1", "1", "1")}},
       {vacio, "1 [REDUCIDA] 100.0001 8.0009 2 3 4 5", vacio}},
      {"a row without a class dropped, not class 0", {{std::nullopt, "", r("500", "80")}}, {vacio, vacio, vacio}},
      {"classes outside 0 to 2 dropped", {{3, "X", r("5", "1")}, {-1, "Y", r("5", "1")}}, {vacio, vacio, vacio}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // AgregarFila adds to what the group already holds, so each case has to start from a zeroed
    // one.
    typeGrupoClasesIVA g{};
    for (const auto& f : c.filas) {
      // A copy, because the case table is const and the title is still to be filled in.
      auto t = f.montos;
      t.Titulo = QString::fromUtf8(f.titulo);
      C::AgregarFila(g, f.clase, t);
    }
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::array<std::string, 3>{texto(g[0]), texto(g[1]), texto(g[2])}), c.esperado);
  }
}

// The month of any of its days, from its first day to the next month's.
TEST(CalculoDeclaracionIVA, PeriodoEsElMesEntero) {
  struct Caso {
    QDate dia;
    // limite is the first day of the following month and is itself outside the period; anterior is
    // the first day of the month before.
    QDate desde, limite, anterior;
  };
  // A day in mid-month, then the two turns of the year: January looks back to December 2025 and
  // December's limit falls in January 2027.
  const std::vector<Caso> casos = {
      {QDate(2026, 5, 17), QDate(2026, 5, 1), QDate(2026, 6, 1), QDate(2026, 4, 1)},
      {QDate(2026, 1, 1), QDate(2026, 1, 1), QDate(2026, 2, 1), QDate(2025, 12, 1)},
      {QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2027, 1, 1), QDate(2026, 11, 1)},
  };
  // Without a database the previous month cannot be read: the error is
  // shown and the run is not ready.
  MensajesGuionados mensajes;
  // Never opened, so the dates checked below have to come from the given day alone.
  clsDB db;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
    // A new report for each day, so no dates or loaded state remain from the case before.
    clsReporteDeclaracionIVA d(db);
    d.Preparar(QStringLiteral("DEF"), c.dia);
    EXPECT_EQ(d.Periodo(), c.desde);
    EXPECT_EQ(d.FechaDesde(), c.desde);
    EXPECT_EQ(d.FechaLimite(), c.limite);
    EXPECT_EQ(d.PeriodoAnterior(), c.anterior);
    // The dates above are set even though the previous month's amounts could not be read.
    EXPECT_FALSE(d.DatosAnterioresListos());
  }
  // The first argument is the origin of the purchase, 0 for internal and 1 for import; the class
  // name follows it and a colon closes the title.
  EXPECT_EQ(C::TituloCompra(0, QStringLiteral("GENERAL")), QStringLiteral("COMPRAS INTERNAS GENERAL:"));
  EXPECT_EQ(C::TituloCompra(1, QStringLiteral("LUJO")), QStringLiteral("COMPRAS IMPORTACION LUJO:"));
}

// The ratio is the exact quotient of taxed over all sales rounded once,
// half to even, at four decimals (a double would put 5/20000 above the
// half); a ratio of 1 credits the whole credit not wholly deductible, one of
// 0 (no taxed sales) none of it.
TEST(CalculoDeclaracionIVA, ProrrateoExacto) {
  struct Caso {
    const char* gravadas;
    const char* exentas;
    // Exports count among the sales the ratio is divided by, not among the taxed ones: 200 / (200
    // + 100 + 100) = 0.5.
    const char* exportadas;
    const char* ratio;
    const char* prorrateo;  // of 100 of credit not wholly deductible
  };
  // The first four cases are exact ties: 0.00025 and 0.00015 both go to 0.0002, 0.00035 goes to
  // 0.0004 and 0.00005 to 0. An exempt sale of 0.0001 beside 3 gives 0.99997, which rounds to 1
  // and so credits the full 100. With no sales whatever the ratio is 0 and nothing is divided by
  // zero.
  const Caso casos[] = {
      {"5", "19995", "0", "0.0002", "0.02"},
      {"3", "19997", "0", "0.0002", "0.02"},
      {"7", "19993", "0", "0.0004", "0.04"},
      {"1", "19999", "0", "0", "0"},
      {"3", "0", "0", "1", "100"},
      {"3", "0.0001", "0", "1", "100"},
      {"0", "500", "0", "0", "0"},
      {"0", "0", "0", "0", "0"},
      {"600000000000", "200000000000", "100000000000", "0.6667", "66.67"},
      {"200", "100", "100", "0.5", "50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.gravadas) + " / " + c.exentas + " / " + c.exportadas);
    typeDatosDeclaracionIVA d;
    // The tax is left at 0 because the ratio is taken from the amounts sold, not from the tax on
    // them.
    d.VentasInternas[0] = r(c.gravadas, "0", c.exentas);
    // An export's amount is carried in its row's tax column.
    d.Exportaciones[0] = r("0", c.exportadas);
    // A credit of 100 with no wholly deductible part makes the prorated credit the ratio times
    // 100.
    d.ComprasInternas[0] = r("0", "100");
    EXPECT_EQ(C::ProrrateoVentasGravadas(d), m(c.ratio));
    // The credit is multiplied by the ratio already rounded: 0.6667 gives 66.67, where the
    // unrounded quotient would give 66.6667.
    EXPECT_EQ(C::CreditoFiscalDeducibleProrrateo(d), m(c.prorrateo));
  }
}
