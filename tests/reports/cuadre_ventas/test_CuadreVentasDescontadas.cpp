// The sales reports built from sale lines against the sales book, on each
// engine, over sales with a discount on their total, returned in part in
// two steps and whole, at several rates and through two salespeople: what
// each report prints adds up to what the book says, and each report's
// totals are the sum of the rows it prints.
#include "PruebaCuadreVentas.h"

namespace cuadre_prueba {
namespace {

class CuadreVentas : public PruebaCuadreVentas {
 protected:
  void SetUp() override {
    PruebaCuadreVentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // 3 X at 26,40, 2 Y at 4,99 and 1 A at 2,50 with 2,59 off its total,
    // returned in two steps: 1 X, then 1 X and 1 Y.
    const qint32 s1 = Vender("V1", {Renglon("X", "3", "26.40"), Renglon("Y", "2", "4.99"), Renglon("A", "1", "2.50")},
                             "2.59");
    ASSERT_GT(s1, 0);
    ASSERT_GT(Devolver(s1, {{QStringLiteral("X"), "1"}}), 0);
    ASSERT_GT(Devolver(s1, {{QStringLiteral("X"), "1"}, {QStringLiteral("Y"), "1"}}), 0);
    // Two sales of one X at 3,48, each of whose tax ends in a part of a cent.
    ASSERT_GT(Vender("V2", {Renglon("X", "1", "3.48")}), 0);
    ASSERT_GT(Vender("V2", {Renglon("X", "1", "3.48")}), 0);
    // 3 Y at 1,33 and 1 X at 9,99 with 0,50 off, returned whole.
    const qint32 s4 = Vender("V1", {Renglon("Y", "3", "1.33"), Renglon("X", "1", "9.99")}, "0.50");
    ASSERT_GT(s4, 0);
    ASSERT_GT(Devolver(s4), 0);
  }
};

// What a report prints of its money columns: the column's figure on each
// row, its footer's total, and which of the book's figures that total is.
enum class DelLibro { Ninguno, Neto, Impuesto, Total };
struct Columna {
  const char* campo;
  DelLibro libro;
};
struct Reporte {
  int numero;
  const char* nombre;
  std::vector<Columna> columnas;
  // Report 9 prints no footer: its rows alone add up to the book's.
  bool conTotales = true;
  // The daily summary's sections take the period; the others ask it.
  bool seccion = false;
};

ParametrosReporte PeriodoDeHoy() {
  ParametrosReporte p;
  p.Fecha(QStringLiteral("Desde"), QDateTime(QDate::currentDate(), QTime(0, 0)));
  p.Fecha(QStringLiteral("Hasta"), QDateTime(QDate::currentDate(), QTime(0, 0)));
  p.Indicador(QStringLiteral("PeriodoExacto"), false);
  p.Codigo(QStringLiteral("idCaja"), QString());
  return p;
}

const Reporte kReportes[] = {
    {86,
     "Ventas por Vendedor",
     {{"cpoSUBTOTAL", DelLibro::Ninguno},
      {"cpoDESCUENTOS", DelLibro::Ninguno},
      {"cpoNETO", DelLibro::Neto},
      {"cpoIMPUESTOS", DelLibro::Impuesto},
      {"cpoGRANTOTAL", DelLibro::Total}}},
    {47,
     "Artículos Vendidos - Cantidades y Monto",
     {{"cpoTOTALIMPORTE", DelLibro::Ninguno},
      {"cpoTOTALDESCUENTOS", DelLibro::Ninguno},
      {"cpoTOTALNETO", DelLibro::Neto},
      {"cpoTOTALGENERAL", DelLibro::Total}}},
    {9, "Ventas por Marca o Departamento", {{"cpoSUMA_NETO", DelLibro::Total}}, false},
    {57,
     "SUB Ventas por Departamento (resumen diario)",
     {{"cpoNETO", DelLibro::Neto}, {"cpoIMPUESTOS", DelLibro::Impuesto}, {"cpoTOTALGENERAL", DelLibro::Total}},
     true,
     true},
    {101,
     "SUB Ventas por Clase de Departamento (resumen diario)",
     {{"cpoNETO", DelLibro::Neto}, {"cpoIMPUESTOS", DelLibro::Impuesto}, {"cpoTOTALGENERAL", DelLibro::Total}},
     true,
     true},
    {102, "Facturación por Artículo y Cliente", {{"cpoMONTONETO", DelLibro::Neto}}},
    {23, "Artículos más Vendidos", {{"cpoTOTALNETO", DelLibro::Neto}, {"cpoTOTALGENERAL", DelLibro::Total}}, false},
    {92, "Histórico de Ventas Cliente", {{"cpoMENOSDESCUENTO", DelLibro::Neto}}},
    {73, "Listado Impuestos Municipales", {{"cpoNETO", DelLibro::Neto}}},
    {11,
     "Renglones Ventas Realizadas",
     {{"cpoPRECIOTOTALBRUTO", DelLibro::Ninguno},
      {"cpoDESCUENTO", DelLibro::Ninguno},
      {"cpoTOTALNETO", DelLibro::Neto},
      {"cpoIMPUESTO", DelLibro::Impuesto},
      {"cpoTOTALMASIMPUESTO", DelLibro::Total}}},
};

// Each report over the same sales: its footer is the sum of the rows it
// prints, column by column, and its net, tax and total are the book's,
// whatever was returned and whatever the discount on the sales' totals.
TEST_P(CuadreVentas, CadaReporteSumaLoQueImprimeYCuadraConElLibro) {
  const Libro libro = LibroDelMes();
  // The customer's history asks for the customer; the municipal taxes
  // need a rate in each department.
  app.elemento = QStringLiteral("C001");
  for (const char* d : {"D16", "D08", "DEX"})
    sql(QStringLiteral("INSERT INTO DepartamentosCompanias (idCompania, idSedeCompania, idDepartamento, "
                       "PorcentajeImpuestoMunicipal) VALUES ('DEF', 'DEF', '%1', 0.01)")
            .arg(QLatin1String(d)));
  // The fixture's sales, as their documents say.
  EXPECT_EQ(libro.total.toString(), MontoDe(QStringLiteral("SELECT SUM(GranTotal) FROM Ventas")).toString());
  for (const Reporte& r : kReportes) {
    SCOPED_TRACE(r.nombre);
    // Report 11 asks which lines: every one.
    consultas_prueba::OpcionesGuionadas::respuestas = {1};
    const std::optional<DocumentoReporte> d = Imprimir(r.numero, r.seccion ? PeriodoDeHoy() : ParametrosReporte{});
    ASSERT_TRUE(d);
    for (const Columna& c : r.columnas) {
      SCOPED_TRACE(c.campo);
      const QString campo = QString::fromLatin1(c.campo);
      const QStringList filas = Textos(*d, QStringLiteral("fld") + campo);
      ASSERT_FALSE(filas.isEmpty());
      Monto total = Suma(filas);
      if (r.conTotales) {
        const QStringList pie = Textos(*d, QStringLiteral("fldTot") + campo);
        ASSERT_EQ(pie.size(), 1);
        EXPECT_EQ(MontoImpreso(pie.front()).toString(), Suma(filas).toString()) << filas.join(u' ').toStdString();
        total = MontoImpreso(pie.front());
      }
      switch (c.libro) {
        case DelLibro::Neto:
          EXPECT_EQ(total.toString(), libro.neto.toString());
          break;
        case DelLibro::Impuesto:
          EXPECT_EQ(total.toString(), libro.impuesto.toString());
          break;
        case DelLibro::Total:
          EXPECT_EQ(total.toString(), libro.total.toString());
          break;
        case DelLibro::Ninguno:
          break;
      }
    }
  }
}

// A table's bill: 20,25 and 20,20 less 10 % each (2,025 and 2,02) and its
// service of 4,045 on them before the discount, then given back whole.
// The net is rounded once (40,45, never 44,50 less 4,04): the book, the
// invoice's and the note's rows, and the reports of their lines all say
// 40,45 and 46,92.
class CuadreMediosCentimos : public PruebaCuadreVentas {
 protected:
  void SetUp() override {
    PruebaCuadreVentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    LineaVenta a = Renglon("X", "1", "20.25"), b = Renglon("X", "1", "20.20");
    a.DescuentoUnitario = *Monto::leerInvariante(QStringLiteral("2.025"));
    b.DescuentoUnitario = *Monto::leerInvariante(QStringLiteral("2.02"));
    for (LineaVenta* l : {&a, &b}) l->CalcularTotales();
    venta = Vender("V1", {a, b, Renglon("X", "1", "4.045")});
    ASSERT_GT(venta, 0);
    nota = Devolver(venta);
    ASSERT_GT(nota, 0);
  }
  qint32 venta = 0, nota = 0;
};

TEST_P(CuadreMediosCentimos, TheNetOfHalfCentsIsRoundedOnceEverywhere) {
  const Monto neto = *Monto::leerInvariante(QStringLiteral("40.45"));
  const Monto total = *Monto::leerInvariante(QStringLiteral("46.92"));
  for (const auto& [id, signo] : {std::pair{venta, 1}, std::pair{nota, -1}}) {
    SCOPED_TRACE(id);
    const auto columna = [&](const char* expresion) {
      return MontoDe(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(expresion)).arg(id))
          .toString();
    };
    EXPECT_EQ(columna("SubTotal - Descuentos - OtroDescuento"), (neto * signo).toString());
    EXPECT_EQ(columna("GranTotal"), (total * signo).toString());
    EXPECT_EQ(MontoDe(QStringLiteral("SELECT SUM(BaseImponible + RedBI + Exento + RedExento) FROM Ventas_Impuestos "
                                     "WHERE idVenta = %1")
                          .arg(id))
                  .toString(),
              (neto * signo).toString());
  }
  const Libro libro = LibroDelMes();
  EXPECT_EQ(libro.neto.toString(), Monto().toString());
  EXPECT_EQ(libro.total.toString(), Monto().toString());
  // The lines' report: what it prints of the invoice is the invoice.
  consultas_prueba::OpcionesGuionadas::respuestas = {1};
  const std::optional<DocumentoReporte> d = Imprimir(11);
  ASSERT_TRUE(d);
  Monto positivos;
  for (const QString& t : Textos(*d, QStringLiteral("fldcpoTOTALNETO")))
    if (!MontoImpreso(t).esNegativo()) positivos += MontoImpreso(t);
  EXPECT_EQ(positivos.toString(), neto.toString());
}

VELMORA_EN_CADA_MOTOR(CuadreMediosCentimos);

// Sales by salesperson: each salesperson's totals are what that
// salesperson's documents say, each document rounded once (two sales of
// 3,48 at 16 % charged 0,56 of tax each, 1,12 together).
TEST_P(CuadreVentas, CadaVendedorSumaLoQueDicenSusDocumentos) {
  const std::optional<DocumentoReporte> d = Imprimir(86);
  ASSERT_TRUE(d);
  const QStringList vendedores = Textos(*d, QStringLiteral("fldcpo_AGRUPAR01"));
  const QStringList impuestos = Textos(*d, QStringLiteral("fldTotcpoIMPUESTOS_GroupHeader1"));
  const QStringList totales = Textos(*d, QStringLiteral("fldTotcpoGRANTOTAL_GroupHeader1"));
  ASSERT_EQ(vendedores, (QStringList{"V1", "V2"}));
  ASSERT_EQ(impuestos.size(), 2);
  ASSERT_EQ(totales.size(), 2);
  for (int i = 0; i < vendedores.size(); ++i) {
    SCOPED_TRACE(vendedores[i].toStdString());
    const QString de = QStringLiteral(" FROM Ventas WHERE idUsuario = '%1'").arg(vendedores[i]);
    EXPECT_EQ(MontoImpreso(impuestos[i]).toString(), MontoDe(QStringLiteral("SELECT SUM(Impuestos)") + de).toString());
    EXPECT_EQ(MontoImpreso(totales[i]).toString(), MontoDe(QStringLiteral("SELECT SUM(GranTotal)") + de).toString());
  }
  EXPECT_EQ(impuestos[1], QStringLiteral("1,12"));
}

VELMORA_EN_CADA_MOTOR(CuadreVentas);

}  // namespace
}  // namespace cuadre_prueba
