// The municipal taxes listing (73): the net sales of the period by
// department for the departments with a municipal rate in the company,
// the rate in percent and the tax; a sale with an invoice and a credit
// note counted once; annulled sales, sales with only a debit note, removed
// or annulled lines and sales neither completed nor paid in advance left
// out; a department without sales kept; the fiscal printers' filter on
// the sale's documents; each company's departments with their own sales.
// The period and the printers' dialogs asked in turn, either cancel giving
// false with nothing composed. On each engine, MariaDB grouping strictly.
#include <memory>

#include "PruebaRetenciones.h"
#include "builders/RamaImpuestosMunicipales.h"
#include "engine/DialogoConfiguracionFiscal.h"

namespace retenciones_prueba {
namespace {

using R = RamaImpuestosMunicipales;

// The fiscal printers' dialog, answered from the test.
struct GuionFiscal {
  bool aceptar = true;
  QString condicion;
  int mostrado = 0;
  QDate desde, hasta;
  bool ofrecerNotas = true;
};

class FiscalGuionado : public DialogoConfiguracionFiscal {
 public:
  explicit FiscalGuionado(GuionFiscal& g) : g_(g) {}
  bool PrepararForm(const QDate& desde, const QDate& hasta, bool ofrecerNotas) override {
    g_.desde = desde;
    g_.hasta = hasta;
    g_.ofrecerNotas = ofrecerNotas;
    return true;
  }
  bool Mostrar() override {
    ++g_.mostrado;
    return g_.aceptar;
  }
  QString CondicionSQL() const override { return g_.condicion; }
  bool NotasAlFinal() const override { return false; }

 private:
  GuionFiscal& g_;
};

class ImpuestosMunicipales : public PruebaRetenciones {
 protected:
  void SetUp() override {
    PruebaRetenciones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DialogoConfiguracionFiscal::InstalarFabrica([this] { return std::make_unique<FiscalGuionado>(fiscal); });
    SoloAgrupadoCompleto();
    OtraCompania();
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'UNO'), ('D2', 'DOS'), ('D0', 'CERO'), "
        "('D3', 'TRES')");
    sql("INSERT INTO DepartamentosCompanias (idCompania, idSedeCompania, idDepartamento, PorcentajeImpuestoMunicipal) "
        "VALUES ('DEF', 'DEF', 'D1', 0.01), ('DEF', 'DEF', 'D2', 0.02), ('DEF', 'DEF', 'D0', 0), ('DEF', 'DEF', "
        "'D3', 0.03), ('OTRA', 'OTRA', 'D1', 0.05)");
    Item(QStringLiteral("A"), QStringLiteral("idDepartamento"), QStringLiteral("'D1'"));
    Item(QStringLiteral("A2"), QStringLiteral("idDepartamento"), QStringLiteral("'D1'"));
    Item(QStringLiteral("B"), QStringLiteral("idDepartamento"), QStringLiteral("'D2'"));
    Item(QStringLiteral("Z"), QStringLiteral("idDepartamento"), QStringLiteral("'D0'"));
    // 1: an invoice and its credit note; 2 annulled; 3 only a debit note;
    // 4 out of the period; 5 its lines removed, annulled or not valid; 6 on
    // the fiscal printer S1; 7 of OTRA; 8 paid in advance; 9 neither
    // completed nor paid in advance.
    Venta({.id = 1});
    Venta({.id = 2, .anulada = true});
    Venta({.id = 3});
    Venta({.id = 4, .fecha = "2026-04-10 10:00:00"});
    Venta({.id = 5});
    Venta({.id = 6, .fecha = "2026-03-31 23:00:00"});
    Venta({.id = 7, .compania = "OTRA"});
    Venta({.id = 8, .realizada = false, .adelantado = true});
    Venta({.id = 9, .realizada = false});
    Documento(1, 1, 0, 1, "2026-03-02");
    Documento(2, 1, 6, 1, "2026-03-05");
    Documento(3, 2, 0, 2, "2026-03-02");
    Documento(4, 3, 5, 1, "2026-03-02");
    Documento(5, 4, 0, 3, "2026-04-10");
    Documento(6, 5, 0, 4, "2026-03-02");
    Documento(7, 6, 0, 5, "2026-03-31", "'S1'");
    Documento(8, 7, 0, 6, "2026-03-02");
    Documento(9, 8, 0, 7, "2026-03-02");
    Documento(10, 9, 0, 8, "2026-03-02");
    linea(1, 1, "A", "100", "10");
    linea(2, 1, "B", "50", "0");
    linea(3, 2, "A", "1000", "0");
    linea(4, 3, "A", "2000", "0");
    linea(5, 4, "A", "3000", "0");
    linea(6, 5, "A", "4000", "0", 1, 0, 1);
    linea(7, 5, "A2", "5000", "0", 1, 1, 0);
    linea(8, 5, "A", "6000", "0", 0, 0, 0);
    linea(9, 6, "A", "200", "0");
    linea(10, 7, "A", "300", "0");
    linea(11, 8, "B", "25", "0");
    linea(12, 9, "B", "7000", "0");
    linea(13, 1, "Z", "80", "0");
  }
  void RetirarPropios() override { DialogoConfiguracionFiscal::InstalarFabrica({}); }
  void linea(int id, int venta, const char* item, const char* neto, const char* descuento, int valido = 1,
             int anulado = 0, int quitado = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, Valido, "
                       "Anulado, Quitado) VALUES (%1, 2, %2, '%3', 'DEF', 'DEF', 'DEF', 1, %4, %4, %5, 0, %6, %7, %8)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(neto), QLatin1String(descuento))
            .arg(valido)
            .arg(anulado)
            .arg(quitado));
  }

  GuionFiscal fiscal;
  const QStringList columnas{"cpoCodigo", "cpoDescripcion", "cpoNETO", "cpoALICUOTA", "cpoIMPUESTO"};
};

TEST_P(ImpuestosMunicipales, LasVentasDelPeriodoPorDepartamentoConSuTasa) {
  const struct {
    const char* nombre;
    const char* impresoras;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // Sale 1 counts once though it has two documents; 6 (last evening
      // of the period) and 8 count; the department without sales stays.
      {"todas las impresoras", "", false, {"D1|UNO|290|1|2.9", "D2|DOS|75|2|1.5", "D3|TRES|NULL|3|NULL"}},
      {"sin impresora fiscal", " AND (D.SerialImpresoraFiscal IS NULL) ", false,
       {"D1|UNO|90|1|0.9", "D2|DOS|75|2|1.5", "D3|TRES|NULL|3|NULL"}},
      // Every company's departments, each with its own sales.
      {"sin alcance de compañía", "", true,
       {"D1|UNO|290|1|2.9", "D1|UNO|300|5|15", "D2|DOS|75|2|1.5", "D3|TRES|NULL|3|NULL"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    fiscal.condicion = QString::fromLatin1(k.impresoras);
    auto c = Contexto(R::kImpuestosMunicipales, 0, k.sinAlcance);
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, columnas), k.filas);
    EXPECT_EQ(c->DescripcionFiltro, QStringLiteral("Marzo 2026"));
  }
  // The dialogs as asked: the period on the sale's creation, list position
  // 5, not monthly; the printers of that period, the notes option hidden.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("V.FechaCreacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 5);
  EXPECT_FALSE(dialogos.mensuales.value(0));
  EXPECT_EQ(fiscal.desde, QDate(2026, 3, 1));
  EXPECT_EQ(fiscal.hasta, QDate(2026, 3, 31));
  EXPECT_FALSE(fiscal.ofrecerNotas);
}

TEST_P(ImpuestosMunicipales, CancelarUnDialogoDaFalsoSinNadaCompuesto) {
  const struct {
    const char* nombre;
    bool periodo, impresoras;
    int mostrado;
  } casos[] = {{"periodo", false, true, 0}, {"impresoras", true, false, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    dialogos.aceptarPeriodo = k.periodo;
    fiscal.aceptar = k.impresoras;
    fiscal.mostrado = 0;
    auto diseno = Diseno({"cpoCodigo"});
    auto c = Contexto(R::kImpuestosMunicipales, 1);
    c->Diseno = diseno.get();
    EXPECT_FALSE(Construir(*c));
    EXPECT_TRUE(c->Motivo.isEmpty()) << "a cancel is no error";
    EXPECT_TRUE(c->SQL.isEmpty());
    EXPECT_TRUE(c->DescripcionFiltro.isEmpty());
    EXPECT_EQ(diseno->Datos(), nullptr);
    EXPECT_EQ(fiscal.mostrado, k.mostrado);
  }
}

TEST_P(ImpuestosMunicipales, UnFiltroDeImpresorasAjenoSeRechaza) {
  for (const char* hostil : {"; DELETE FROM Ventas", "OR 1=1", " 1=1) OR (1=1"}) {
    SCOPED_TRACE(hostil);
    fiscal.condicion = QString::fromLatin1(hostil);
    auto c = Contexto(R::kImpuestosMunicipales);
    EXPECT_FALSE(Construir(*c));
    EXPECT_FALSE(c->Motivo.isEmpty());
    EXPECT_TRUE(c->SQL.isEmpty());
  }
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas")), 9);
  // It takes no values of a caller.
  EsperarRechazados(*segundo, R::kImpuestosMunicipales,
                    {{"condición del llamador", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                     {"periodo del llamador", [](ParametrosReporte& p) { p.Entero("Desde", 1); }}});
}

TEST_P(ImpuestosMunicipales, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoCodigo"});
    auto c = Contexto(R::kImpuestosMunicipales, modo);
    c->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_FALSE(c->SQL.isEmpty());
    EXPECT_EQ(c->DatosEnlazados, modo == 1);
    EXPECT_EQ(Enlazadas(*diseno, {"cpoCodigo"}),
              modo == 1 ? (QStringList{"D1", "D2", "D3"}) : QStringList{"<nada enlazado>"});
  }
}

VELMORA_EN_CADA_MOTOR(ImpuestosMunicipales);

}  // namespace
}  // namespace retenciones_prueba
