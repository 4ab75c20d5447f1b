// The daily fiscal relation (43): per document day of the chosen months
// the invoice and credit-note counts, number ranges and fiscal sums of the
// completed sales and advance collections of the run's company; an
// annulled invoice no fiscal printer issued is counted apart, as annulled,
// keeps its number in the range and adds nothing, so the invoices counted
// are those the amounts are of; an annulled credit note is reversed, other companies and other days stay
// out, an empty scope takes every company; a declined month dialog
// prepares nothing. On each engine.
#include "PruebaCuentas.h"
#include "querybuilder/RamaRelacionDiariaVentas.h"

namespace cuentas_prueba {
namespace {

class RelacionDiariaVentas : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    // March 2: invoices 100 and 101 (101 annulled, printed), 102 annulled
    // without a printer; March 3: credit notes 7 (annulled) and 8 only;
    // an advance collection not completed on March 2; a sale neither
    // completed nor collected in advance; another company's invoice; an
    // invoice of April; a delivery note.
    venta({1, "DEF", true, false, false});
    venta({2, "DEF", true, false, true});
    venta({3, "DEF", true, false, true});
    venta({4, "DEF", true, false, true});
    venta({5, "DEF", true, false, false});
    venta({6, "DEF", false, true, false});
    venta({7, "DEF", false, false, false});
    venta({8, "OTRA", true, false, false});
    venta({9, "DEF", true, false, false});
    venta({10, "DEF", true, false, false});
    documento(1, 1, 0, 100, "2026-03-02", "'Z1'");
    documento(2, 2, 0, 101, "2026-03-02", "'Z1'");
    documento(3, 3, 0, 102, "2026-03-02", "NULL");
    documento(4, 4, 6, 7, "2026-03-03", "NULL");
    documento(5, 5, 6, 8, "2026-03-03", "'Z1'");
    documento(6, 6, 0, 103, "2026-03-02", "'Z1'");
    documento(7, 7, 0, 104, "2026-03-02", "'Z1'");
    documento(8, 8, 0, 900, "2026-03-02", "'Z1'");
    documento(9, 9, 0, 105, "2026-04-01", "'Z1'");
    documento(10, 10, 1, 50, "2026-03-02", "NULL");
  }
  struct Venta {
    int id;
    const char* compania;
    bool realizada, adelantado, anulada;
  };
  // Every sale: subtotal 100 + id, discounts 10 and 1, taxes 16, total
  // subtotal - 11 + 16.
  void venta(const Venta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, VentaRealizada, CobroAdelantado, "
                       "Anulado, SubTotal, Descuentos, OtroDescuento, Impuestos, GranTotal) VALUES (%1, '%2', '%2', "
                       "%3, %4, %5, %6, 10, 1, 16, %7)")
            .arg(v.id)
            .arg(QLatin1String(v.compania))
            .arg(v.realizada ? 1 : 0)
            .arg(v.adelantado ? 1 : 0)
            .arg(v.anulada ? 1 : 0)
            .arg(100 + v.id)
            .arg(100 + v.id - 11 + 16));
  }
  void documento(int id, int venta, int tipo, int numero, const char* dia, const char* serial) {
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, Dia, Fecha, SerialImpresoraFiscal) "
                       "VALUES (%1, %2, %3, %4, '%5 00:00:00', '%5 11:00:00', %6)")
            .arg(id)
            .arg(venta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(dia), QLatin1String(serial)));
  }
  RamaRelacionDiariaVentas rama;
};

TEST_P(RelacionDiariaVentas, CadaDiaConSusConteosRangosYSumasFiscales) {
  const QStringList columnas{"cpoDIA",          "cpoTOTALMOVIMIENTOS", "cpoTOTALANULADAS", "cpoTOTALCREDITOS",
                             "cpoSUBTOTAL",     "cpoDESCUENTOS",       "cpoNETO",          "cpoIMPUESTOS",
                             "cpoGRANTOTAL",    "cpoNUMERO_DESDE",     "cpoNUMERO_HASTA",  "cpoCREDITO_DESDE",
                             "cpoCREDITO_HASTA"};
  // March 2 of DEF: sales 1, 2 (annulled, printed: kept), 6 (advance
  // collection) and 3 (annulled, no printer: counted apart, adds nothing);
  // March 3: credit note 7 of sale 4 annulled (reversed) and 8 of sale 5.
  const QString dia2 = QStringLiteral("2026-03-02 00:00|3|1|0|309|33|276|48|324|100|103|NULL|NULL");
  const QString dia3 = QStringLiteral("2026-03-03 00:00|0|0|2|1|0|1|0|1|NULL|NULL|7|8");
  // Every company: another company's invoice 900 too.
  const QString dia2Todas = QStringLiteral("2026-03-02 00:00|4|1|0|417|44|373|64|437|100|900|NULL|NULL");
  const struct {
    const char* que;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"the run's company", false, {dia2, dia3}},
      {"an empty scope", true, {dia2Todas, dia3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    periodo = {};
    auto ctx = Contexto(43, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
    EXPECT_EQ(periodo.mensuales, QList<bool>{true});
  }
}

TEST_P(RelacionDiariaVentas, SinMesesNadaYNoTomaValores) {
  periodo.aceptar = false;
  auto ctx = Contexto(43);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty()) << "a user's cancel is no failure to tell";
  // An unattended run asks the dialog in its express mode.
  periodo = {};
  auto expreso = Contexto(43);
  expreso->Expreso = true;
  ASSERT_TRUE(rama.Preparar(Reportes(), *expreso));
  EXPECT_EQ(periodo.expresos, QList<bool>{true});
  EsperarRechazados(rama, 43,
                    {{"a period sent as a value", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_43")));
  EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_043")));
}

VELMORA_EN_CADA_MOTOR(RelacionDiariaVentas);

}  // namespace
}  // namespace cuentas_prueba
