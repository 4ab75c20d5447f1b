// Sales by salesperson (86): the period asked, the sale lines summed into
// the sales items table under an instance of the report service (its
// questions asked there), then one row per salesperson, department and
// kind of line, ordered by salesperson first and by nothing that is not
// grouped or summed (MariaDB runs with ONLY_FULL_GROUP_BY). Through builder
// II, on each engine.
#include <functional>

#include "PruebaComisiones.h"
#include "builders/RamaVentasPorVendedor.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/ConsultaVentasItems.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace comisiones_prueba {
namespace {

// The order of the fields in the expected rows below: nine columns, nine values parted by "|". A
// column added or moved here means rewriting each of those rows.
const QStringList kColumnas{"cpo_AGRUPAR01", "cpoCODIGODEPARTAMENTO", "cpoEsDevolucion", "cpoCANT",    "cpoSUBTOTAL",
                            "cpoDESCUENTOS", "cpoNETO",               "cpoIMPUESTOS",    "cpoGRANTOTAL"};

// The rows of company DEF on 10 May 2026.
const QString kDevueltoV01 = QStringLiteral("V01|D1|0|-1|-10|0|-10|-1.6|-11.6");
const QString kVendidoV01D1 = QStringLiteral("V01|D1|1|2|20|1|19|3.04|22.04");
const QString kVendidoV01D2 = QStringLiteral("V01|D2|1|3|16.5|0|16.5|2.64|19.14");
const QString kVendidoV02 = QStringLiteral("V02|D1|1|2|14|0.5|13.5|2.16|15.66");

class VentasPorVendedor : public PruebaComisiones {
 protected:
  void SetUp() override {
    PruebaComisiones::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before touching the database.
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    // A period of one day, so the sales below test both of its ends: sale 2 at 23:59:59 is in,
    // sale 4 at 00:00:00 of the next day is out.
    dialogos.desde = QDate(2026, 5, 10);
    dialogos.hasta = QDate(2026, 5, 10);
    dialogos.descriptor = QStringLiteral("Hoy");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'D1'), ('D2', 'D2')");
    Item(QStringLiteral("A"), QStringLiteral("idDepartamento"), QStringLiteral("'D1'"));
    Item(QStringLiteral("B"), QStringLiteral("idDepartamento"), QStringLiteral("'D2'"));
    Item(QStringLiteral("C"), QStringLiteral("idDepartamento"), QStringLiteral("'D1'"));
    Vendedor(QStringLiteral("V01"));
    Vendedor(QStringLiteral("V02"));
    Venta({.id = 1, .usuario = "V01", .fecha = "2026-05-10 08:00:00"});
    Venta({.id = 2, .usuario = "V02", .fecha = "2026-05-10 23:59:59"});
    // Same day and salesperson as sale 1 but another company: its line shows up only when the
    // company scope is empty.
    Venta({.id = 3, .compania = "OTRA", .usuario = "V01", .fecha = "2026-05-10 10:00:00"});
    Venta({.id = 4, .usuario = "V01", .fecha = "2026-05-11 00:00:00"});
    // id, sale, item, quantity, net price, net discount, tax.
    linea(1, 1, "A", "2", "20", "1", "3.04");
    linea(2, 1, "A", "-1", "-10", "0", "-1.6");  // returned
    linea(3, 1, "B", "3", "16.5", "0", "2.64");
    linea(4, 2, "C", "1", "4", "0.5", "0.56");
    linea(5, 2, "A", "1", "10", "0", "1.6");
    linea(6, 3, "A", "4", "40", "0", "6.4");
    linea(7, 4, "B", "9", "90", "0", "9");
  }
  // The amounts come as text and go into the statement unquoted, so they reach the engine exactly
  // as written. The unit price is fixed at 10 and need not agree with the net price, which is what
  // the expected subtotals add up.
  void linea(int id, int venta, const char* item, const char* cant, const char* precio, const char* descuento,
             const char* impuesto) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, idLista, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, "
                       "CostoTotalNeto, Valido, Anulado, Quitado) VALUES (%1, 2, %2, '%3', 'DEF', 'DEF', 'DEF', "
                       "'DEF', %4, 10, %5, %6, %7, 1, 1, 0, 0)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(precio), QLatin1String(descuento),
                 QLatin1String(impuesto)));
  }
  // Counts the rows of every instance, so a test can tell when rows were left under some other
  // one.
  int FilasTemporales() { return contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems")); }
};

TEST_P(VentasPorVendedor, UnaFilaPorVendedorDepartamentoYTipoEnElOrdenElegido) {
  const struct {
    const char* que;
    bool sinAlcance;
    // 1 is highest quantity first, 2 lowest first, 3 no order chosen. The order works inside each
    // salesperson: V01 goes 3, 2, -1 with 1, and V02 still comes last.
    qint32 ordenar;
    const char* vendedor;
    const char* departamento;  // the items filter's department; nullptr: every item
    QStringList filas;
  } casos[] = {
      {"no order chosen: salesperson, department, kind", false, 3, "", nullptr,
       {kDevueltoV01, kVendidoV01D1, kVendidoV01D2, kVendidoV02}},
      {"highest quantity first within each salesperson", false, 1, "", nullptr,
       {kVendidoV01D2, kVendidoV01D1, kDevueltoV01, kVendidoV02}},
      {"lowest quantity first", false, 2, "", nullptr, {kDevueltoV01, kVendidoV01D1, kVendidoV01D2, kVendidoV02}},
      // An empty scope is every company: sale 3 too.
      {"empty company scope", true, 3, "", nullptr,
       {kDevueltoV01, QStringLiteral("V01|D1|1|6|60|1|59|9.44|68.44"), kVendidoV01D2, kVendidoV02}},
      {"a user with an assigned salesperson", false, 3, "V02", nullptr, {kVendidoV02}},
      {"one department", false, 3, "", "D2", {kVendidoV01D2}},
      {"a department that looks like SQL", false, 3, "", "D1' OR '1'='1", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    dialogos.ordenar = k.ordenar;
    dialogos.libre = k.departamento == nullptr;
    // A fresh list of empty entries for each case, so the department of an earlier case cannot
    // filter a later one.
    dialogos.valores = QStringList(FiltroItems::kNumeroListas);
    if (k.departamento) dialogos.valores[FiltroItems::kDepartamento] = QString::fromUtf8(k.departamento);
    app.vendedor = QString::fromLatin1(k.vendedor);
    // A new service for each case, since the rows of the items table live and die with it and the
    // counts below look at one run only.
    NuevoServicio();
    const auto diseno = NuevoDiseno(86);
    // With an empty scope sale 3 joins V01's D1 row: quantity 2 + 4 = 6, subtotal 20 + 40 = 60,
    // tax 3.04 + 6.4 = 9.44, total 59 + 9.44 = 68.44.
    auto c = Contexto(86, 1, k.sinAlcance);
    // The run gets a bare pointer; the design is declared before it and so outlives it.
    c->Diseno = diseno.get();
    ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    EXPECT_FALSE(c->SQL.contains(QLatin1String("esto no es")));
    // The department that looks like SQL must give no rows: compared as a value it matches
    // nothing, while spliced into the text its OR would let rows through.
    EXPECT_EQ(Enlazadas(diseno.get(), kColumnas), k.filas);
    // The rows stay while the service object lives, under its instance
    // only, and go with it.
    ASSERT_EQ(c->Valores.size(), 1);
    // The query's single bound value is the instance. Equal counts mean that no row lies under a
    // different one.
    EXPECT_EQ(FilasTemporales(),
              contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems WHERE idInstancia = ?"),
                     {c->Valores.at(0)}));
    CerrarServicio();
    EXPECT_EQ(FilasTemporales(), 0);
  }
}

TEST_P(VentasPorVendedor, ElDescriptorEsElPeriodoYLasEleccionesLineaPorLinea) {
  dialogos.libre = false;
  // Assigning by index does not grow the list, so it must already have its entries here.
  dialogos.valores[FiltroItems::kDepartamento] = QStringLiteral("D1");
  dialogos.filtro = QStringLiteral("Departamento: D1. ");
  auto c = Contexto(86, 0);
  ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
  EXPECT_EQ(c->DescripcionFiltro, QStringLiteral("Hoy\r\nTodas las ventas válidas\r\nDepartamento: D1. "));
  // Text mode composes only.
  EXPECT_FALSE(c->DatosEnlazados);
  // Only item B is of D2, so its row drops out while V02 keeps both of its lines.
  EXPECT_EQ(Filas(*c, kColumnas), (QStringList{kDevueltoV01, kVendidoV01D1, kVendidoV02}));
}

TEST_P(VentasPorVendedor, UnOrdenQueNoEsDeLaSumaNoEntraEnLaConsulta) {
  // The instance the rows are under, as a run left them.
  auto c = Contexto(86, 0);
  // Run only to fill the items table; the cases below then compose the query themselves over those
  // same rows.
  ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
  const QString instancia = c->Valores.at(0).toString();
  const QString tabla = QStringLiteral("RptTemporal_CantidadItems");
  const struct {
    const char* que;
    QString orden;
    QStringList filas;
  } casos[] = {
      {"a column outside the grouping", tabla + QStringLiteral(".Cant DESC, "),
       {kDevueltoV01, kVendidoV01D1, kVendidoV01D2, kVendidoV02}},
      {"a text that is not an order", QStringLiteral("1; DELETE FROM Items; --, "),
       {kDevueltoV01, kVendidoV01D1, kVendidoV01D2, kVendidoV02}},
      {"the summed quantity, highest first", ConsultaVentasItems::Orden(1, true, {}),
       {kVendidoV01D2, kVendidoV01D1, kDevueltoV01, kVendidoV02}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    ConsultaListadoReporte q;
    RamaVentasPorVendedor::Consulta(*Reportes().Sintaxis(), instancia, k.orden, q);
    // The two foreign orders must leave no trace in the SQL, and their rows come in the default
    // order. The third is one the report composes itself, so it is exempt from this check and must
    // change the order.
    if (k.orden != ConsultaVentasItems::Orden(1, true, {})) {
      EXPECT_FALSE(q.SQL().contains(k.orden));
    }
    EXPECT_EQ(Filas(q.SQL(), q.Valores(), kColumnas), k.filas);
  }
}

TEST_P(VentasPorVendedor, UnaPreguntaDeclinadaDaFalsoSinNadaEnlazadoNiFilas) {
  const struct {
    const char* que;
    std::function<void(GuionDialogos&)> declinar;
  } casos[] = {
      {"the period", [](GuionDialogos& g) { g.aceptarPeriodo = false; }},
      {"the items", [](GuionDialogos& g) { g.aceptarItems = false; }},
      {"the listing options", [](GuionDialogos& g) { g.aceptarListado = false; }},
      {"the kind of sales", [](GuionDialogos&) { OpcionesGuionadas::porOmision = 0; }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // The whole script is replaced, so just one question is declined in each case. The kind of
    // sales is answered through a static, which has to be set back apart.
    dialogos = GuionDialogos{};
    OpcionesGuionadas::porOmision = 3;
    k.declinar(dialogos);
    NuevoServicio();
    const auto diseno = NuevoDiseno(86);
    auto c = Contexto(86, 1);
    c->Diseno = diseno.get();
    EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
    EXPECT_TRUE(c->SQL.isEmpty());
    EXPECT_TRUE(c->DescripcionFiltro.isEmpty());
    EXPECT_TRUE(c->Motivo.isEmpty()) << "a user's cancel gives no reason";
    // No data on the design means that nothing was bound before the cancel.
    EXPECT_EQ(diseno->Datos(), nullptr);
    EXPECT_EQ(FilasTemporales(), 0);
  }
}

TEST_P(VentasPorVendedor, UnaTransaccionAbiertaNoPreguntaNiLlena) {
  // Called for its effect alone: the service is asked for before the transaction opens, not inside
  // it.
  Reportes();
  ASSERT_TRUE(db_.vBeginTrans());
  auto c = Contexto(86, 1);
  EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
  // Unlike a user's cancel, this refusal has to say why.
  EXPECT_FALSE(c->Motivo.isEmpty());
  EXPECT_TRUE(dialogos.campos.isEmpty()) << "no period asked";
  db_.vRollBackTrans();
  EXPECT_EQ(FilasTemporales(), 0);
}

TEST_P(VentasPorVendedor, ValoresQueElReporteNoTomaSeRechazan) {
  EsperarRechazados(*segundo, 86,
                    {{"a salesperson given by the caller",
                      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idVendedor"), QStringLiteral("V01")); }},
                     {"an SQL text", [](ParametrosReporte& p) {
                        p.TextoMostrado(QStringLiteral("id2"), QStringLiteral("SELECT * FROM Ventas"));
                      }}});
  // The refusal comes before the first question: the period dialog was never reached.
  EXPECT_TRUE(dialogos.campos.isEmpty());
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so without this line none
// of the tests above would run.
VELMORA_EN_CADA_MOTOR(VentasPorVendedor);

}  // namespace
}  // namespace comisiones_prueba
