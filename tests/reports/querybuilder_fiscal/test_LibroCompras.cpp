// The purchases book (37) with its summary by origin and tax rate (48):
// one row per tax line of every fiscal purchase registered in the month, in
// the report's company and branch (every one with an empty scope), amounts
// split by fiscal credit, document type and supplier; each line's total the
// sum of what it prints, so a purchase's lines add up to it and a purchase
// without a right to fiscal credit is whole, its tax too, in SDCF. The book places the summary in its subreport slot through
// builder I. On each engine.
#include "PruebaFiscal.h"
#include "componente/ArchivoDiseno.h"
#include "designs/CatalogoDisenos.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/RamaResumenFiscalCompras.h"

namespace fiscal_prueba {
namespace {

class LibroCompras : public PruebaFiscal {
 protected:
  void SetUp() override {
    PruebaFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, TipoFiscalProveedor) VALUES ('P1', 'UNO', 'J-1', "
        "'C.E.'), ('P2', 'DOS', NULL, 'N.D.'), ('P3', 'TRES', 'J-3', NULL)");
    sql("INSERT INTO Impuestos (idImpuesto, Alicuota, Clase) VALUES ('TG', 0.16, 'GENERAL'), ('TR', 0.08, "
        "'REDUCIDA')");
    // id, company, supplier, registered, invoiced, document type, fiscal
    // credit, origin (1 import), fiscal.
    compra(1, "DEF", "P1", "2026-03-05 10:00:00", "2026-03-04", 0, 1, 0, 1);
    compra(2, "DEF", "P2", "2026-03-10 00:00:00", "2026-02-20", 6, 0, 1, 1);
    compra(3, "DEF", "P3", "2026-03-31 23:59:00", "2026-03-19", 5, 1, 0, 1);
    compra(4, "DEF", "P1", "2026-03-25 00:00:00", "2026-03-25", 1, 1, 0, 1);
    compra(5, "DEF", "P1", "2026-03-06 00:00:00", "2026-03-06", 0, 1, 0, 0);  // not fiscal
    compra(6, "OTRA", "P1", "2026-03-07 00:00:00", "2026-03-07", 0, 1, 0, 1);
    compra(7, "DEF", "P1", "2026-04-01 00:00:00", "2026-03-30", 0, 1, 0, 1);  // registered in April
    // purchase, tax, base, its rounding, tax, exempt, rate, withheld.
    impuesto(1, "TG", "50", "0.01", "8", "0", "0.16", "6");
    impuesto(1, "TR", "50", "0", "4", "0", "0.08", "0");
    impuesto(2, "TG", "30", "0", "4.8", "5", "0.16", "2");
    impuesto(3, "TR", "0", "0", "0", "10", "0.08", "0");
    impuesto(5, "TG", "10", "0", "1.6", "0", "0.16", "0");
    impuesto(6, "TG", "10", "0", "1.6", "0", "0.16", "0");
    impuesto(7, "TG", "10", "0", "1.6", "0", "0.16", "0");
  }
  void compra(int id, const char* compania, const char* proveedor, const char* registro, const char* factura, int tipo,
              int credito, int origen, int fiscal) {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, TipoDocumento, Documento, NumeroControl, DocumentoAfectado, Total, "
                       "DescuentoAlTotal, CreditoFiscal, OrigenCompra, ComprobanteRetencion) VALUES (%1, %2, '%3', "
                       "'%3', '%4', '%5', '%6 00:00:00', %7, 'F-%1', 'C-%1', NULL, 120, 4, %8, %9, 'R-%1')")
            .arg(id)
            .arg(fiscal)
            .arg(QLatin1String(compania), QLatin1String(proveedor), QLatin1String(registro), QLatin1String(factura))
            .arg(tipo)
            .arg(credito)
            .arg(origen));
  }
  void impuesto(int compra, const char* id, const char* base, const char* redBase, const char* imp, const char* exento,
                const char* alicuota, const char* retenido) {
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, RedBI, Impuesto, "
                       "Exento, Alicuota, MontoRetencion) VALUES (%1, '%2', %3, %4, %5, %6, %7, %8)")
            .arg(compra)
            .arg(QLatin1String(id), QLatin1String(base), QLatin1String(redBase), QLatin1String(imp),
                 QLatin1String(exento), QLatin1String(alicuota), QLatin1String(retenido)));
  }
  const QStringList columnas{"cpoFECHA",
                             "cpoPROVEEDORRIF",
                             "cpoNUMEROFACTURA",
                             "cpoNUMERONC",
                             "cpoNUMEROND",
                             "cpoNUMERONE",
                             "cpoTIPOTRANSACCION",
                             "cpoBASEIMPONIBLE",
                             "cpoIMPUESTO",
                             "cpoGRANTOTAL",
                             "cpoEXENTO",
                             "cpoALICUOTA",
                             "cpoCODIGOIMPUESTO",
                             "cpoMONTORETENCIONGENERAL",
                             "cpoMONTORETENCIONTERCEROS",
                             "cpoMONTORETENCION",
                             "cpoSDCF",
                             "cpoALICUOTADESC",
                             "cpoDESCUENTO"};
  // The rows of the fixture, by purchase and tax. Every purchase has 4 off
  // its total: its first line carries it, and its total is less that.
  const QString c1g = QStringLiteral(
      "2026-03-04 00:00|J-1|F-1|NULL|NULL|NULL|01-Reg.|50.01|8|54.01|0|16|TG|6|NULL|6|NULL|COMPRAS INTERNAS GENERAL:|4");
  // Its second tax line repeats the header and totals its own figures.
  const QString c1r = QStringLiteral(
      "2026-03-04 00:00|J-1|F-1|NULL|NULL|NULL|01-Reg.|50|4|54|0|8|TR|0|NULL|NULL|NULL|COMPRAS INTERNAS REDUCIDA:|0");
  // A credit note of an import without fiscal credit from a supplier of
  // fiscal type "N.D." without a tax number: all of it, exempt part and
  // tax included, is without credit.
  const QString c2 = QStringLiteral(
      "2026-02-20 00:00|N/D|NULL|F-2|NULL|NULL|01-Reg.|0|0|35.8|5|16|TG|2|2|NULL|39.8|COMPRAS IMPORTACION GENERAL:|4");
  // A debit note, only exempt, from a supplier without a fiscal type.
  const QString c3 = QStringLiteral(
      "2026-03-19 00:00|J-3|NULL|NULL|F-3|NULL|01-Reg.|0|0|6|10|8|TR|0|NULL|NULL|10|COMPRAS INTERNAS REDUCIDA:|4");
  // A delivery note without tax lines: one row of its own amount, exempt,
  // its tax columns empty.
  const QString c4 = QStringLiteral(
      "2026-03-25 00:00|J-1|NULL|NULL|NULL|F-4|01-Reg.|0|0|116|120|NULL|NULL|NULL|NULL|NULL|120|NULL|4");
  const QString c6 = QStringLiteral(
      "2026-03-07 00:00|J-1|F-6|NULL|NULL|NULL|01-Reg.|10|1.6|7.6|0|16|TG|0|NULL|NULL|NULL|COMPRAS INTERNAS GENERAL:|4");
};

// The summary, as the book hands it its period.
TEST_P(LibroCompras, ElResumenPorOrigenYAlicuota) {
  RamaResumenFiscalCompras resumen;
  const struct {
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // Imports first, then by tax code (a purchase without tax lines
      // first among the internal ones).
      {false, {c2, c4, c1g, c1r, c3}},
      {true, {c2, c4, c1g, c6, c1r, c3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sinAlcance);
    auto ctx = Contexto(48, 1, c.sinAlcance);
    ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    ASSERT_TRUE(Admite(resumen, *ctx));
    ASSERT_TRUE(resumen.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
  }
  // Without its period it declines with its reason; a period written as
  // text is refused before anything is composed.
  auto sinPeriodo = Contexto(48, 1);
  EXPECT_FALSE(resumen.Preparar(Reportes(), *sinPeriodo));
  EXPECT_FALSE(sinPeriodo->Motivo.isEmpty());
  EXPECT_TRUE(sinPeriodo->SQL.isEmpty());
  auto hostil = Contexto(48, 1);
  hostil->Parametros.Codigo(QStringLiteral("Desde"), QStringLiteral("2026-03-01' OR '1'='1"));
  EXPECT_FALSE(Admite(resumen, *hostil));
}

class LibroComprasConResumen : public LibroCompras {
 protected:
  void SetUp() override {
    LibroCompras::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DisenosIntegrados::Registrar(EleccionDisenoReporte::DisenoFijo(48), [] {
      auto d = std::make_shared<DisenoReporte>();
      d->nombre = EleccionDisenoReporte::DisenoFijo(48);
      SeccionReporte detalle;
      detalle.nombre = QStringLiteral("Detail");
      detalle.tipo = TipoSeccion::Detail;
      d->secciones << detalle;
      return std::shared_ptr<const DisenoReporte>(d);
    });
    app.Compania_().RIF = QStringLiteral("J-000");
    app.Compania_().Direccion = QStringLiteral("CALLE 1");
  }
  void TearDown() override {
    DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(48));
    LibroCompras::TearDown();
  }
  std::unique_ptr<ReporteGrafico> Libro() {
    auto d =
        DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"cpoFECHA"}},
                      {"ReportFooter", TipoSeccion::ReportFooter, nullptr, {"fldDomicilioFiscalCompania", "SR1"}}});
    d->FijarVisible(QStringLiteral("SR1"), false);
    return d;
  }
  ConstructorDatosReporte1 marco;
};

TEST_P(LibroComprasConResumen, ElLibroDelMesConSuResumenEnLaRanura) {
  const struct {
    bool sinAlcance;
    QStringList filas;
    int resumen;
  } casos[] = {
      // By invoice date: a purchase invoiced before the month but
      // registered in it is listed first.
      {false, {c2, c1g, c1r, c3, c4}, 5},
      {true, {c2, c1g, c1r, c6, c3, c4}, 6},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sinAlcance);
    auto diseno = Libro();
    auto ctx = Contexto(37, 1, c.sinAlcance);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
    // The summary in slot 1, bound to the same month's rows.
    ASSERT_NE(ctx->Subreportes[0], nullptr);
    EXPECT_EQ(ctx->Subreportes[0]->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(48));
    ASSERT_NE(ctx->Subreportes[0]->Datos(), nullptr);
    EXPECT_EQ(ctx->Subreportes[0]->Datos()->RecordCount(), c.resumen);
    EXPECT_EQ(diseno->Texto(QStringLiteral("fldDomicilioFiscalCompania")),
              QStringLiteral("RIF: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"));
    EXPECT_TRUE(diseno->Propiedad(QStringLiteral("SR1"), QStringLiteral("Visible")).toBool());
  }
  // The month dialog, on the registration date.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("C.FechaCreacion"));
  EXPECT_TRUE(dialogos.mensuales.value(0));
}

// The summary the purchases book prints in its own words: the exempt
// amount of purchases, not of sales.
TEST_P(LibroComprasConResumen, ElResumenLlamaComprasALasExentas) {
  const QString nombre = EleccionDisenoReporte::DisenoFijo(48);
  QString error;
  auto instalado = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), nombre),
                                       error);
  ASSERT_TRUE(instalado) << error.toStdString();
  DisenosIntegrados::Registrar(nombre, [instalado] { return instalado; });
  auto diseno = Libro();
  auto ctx = Contexto(37, 1);
  ctx->Diseno = diseno.get();
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  ASSERT_NE(ctx->Subreportes[0], nullptr);
  EXPECT_EQ(ctx->Subreportes[0]->Texto(QStringLiteral("lblExentoResumen")), QStringLiteral("COMPRAS EXENTAS:"));
}

TEST_P(LibroComprasConResumen, SinMesOSinResumenNoSeEnlazaNada) {
  const struct {
    const char* que;
    bool periodo;
    bool disenoResumen;
    int dialogos;
  } casos[] = {{"month declined", false, true, 1}, {"no summary design", true, false, 0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    dialogos.aceptarPeriodo = k.periodo;
    dialogos.campos.clear();
    if (!k.disenoResumen) DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(48));
    auto diseno = Libro();
    auto ctx = Contexto(37, 1);
    ctx->Diseno = diseno.get();
    EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_EQ(diseno->Datos(), nullptr);
    for (const auto& r : ctx->Subreportes) EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(diseno->Propiedad(QStringLiteral("SR1"), QStringLiteral("Visible")).toBool());
  }
}

// Unattended: no window, the month of the run's day.
TEST_P(LibroComprasConResumen, ElModoExpresoTomaElMesDelDia) {
  auto diseno = Libro();
  auto ctx = Contexto(37, 1);
  ctx->Diseno = diseno.get();
  ctx->Expreso = true;
  ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 17), QTime(0, 0)));
  ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 3, 18), QTime(0, 0)));
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_EQ(Filas(*ctx, {"cpoNUMEROFACTURA", "cpoNUMERONC"}).size(), 5);
  EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
}

VELMORA_EN_CADA_MOTOR(LibroCompras);
VELMORA_EN_CADA_MOTOR(LibroComprasConResumen);

}  // namespace
}  // namespace fiscal_prueba
