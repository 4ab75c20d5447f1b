// The finished report's own recordset on each engine, through the report
// engine's seam: codes stay text, DECIMAL amounts become numbers in the
// money format, dates are read whichever way the engine keeps them, and the
// title and filter come from the design.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "LectorXlsx.h"
#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ExportacionArchivo.h"
#include "componente/ReporteGrafico.h"
#include "export/clsExportarExcelSmart.h"

using ExportacionArchivo::ResultadoHojaMapeada;

namespace {

// Builds in memory the least a design needs for the title block: a report header holding one label
// and one text box. The controls have no text here; the first test sets it by control name through
// FijarTexto, so the names lblTitulo and fldFiltro must match those used there.
std::shared_ptr<const DisenoReporte> disenoConTituloYFiltro() {
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.tipo = TipoControl::Label;
  titulo.ancho = 6000;
  ControlReporte filtro;
  filtro.nombre = QStringLiteral("fldFiltro");
  filtro.tipo = TipoControl::TextBox;
  filtro.ancho = 6000;
  SeccionReporte cabecera;
  cabecera.nombre = QStringLiteral("ReportHeader");
  cabecera.tipo = TipoSeccion::ReportHeader;
  cabecera.alto = 600;
  cabecera.controles << titulo << filtro;
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptEgresos");
  d->secciones << cabecera;
  return d;
}

class ExportarDesdeRecordset : public PruebaServiciosDB {
 protected:
  // The installed exporter outlives the test body, and in the first test its company name comes
  // from an app local to that body. It is removed here so that nothing can call it later with that
  // reference dangling.
  void TearDown() override {
    ExportacionArchivo::InstalarExportadorHojaMapeada(nullptr);
    PruebaServiciosDB::TearDown();
  }
  EntornoTemporal entorno;
};

// Takes the whole path: a table on the engine, a recordset over it, a ReporteGrafico holding the
// recordset, the installed exporter, and the written file read back with LectorXlsx.
TEST_P(ExportarDesdeRecordset, EgresosConValoresTipados) {
  // Amounts have four decimals, so 1234.5678 shows that the cell keeps the full value even though
  // its format displays two.
  ejecutar(QStringLiteral("CREATE TABLE Egresos (orden INTEGER NOT NULL PRIMARY KEY, HE VARCHAR(40), "
                          "idCompra VARCHAR(20), Fecha DATETIME NULL, SubTotal DECIMAL(19,4) NULL, "
                          "Impuestos DECIMAL(19,4) NULL, Total DECIMAL(19,4) NULL)"));
  ejecutar(QStringLiteral("INSERT INTO Egresos VALUES (1, 'Servicios', '00000009', '2026-04-09 00:00:00', "
                          "1234.5678, NULL, 1432.0987)"));
  // This row sets zero amounts against the null Impuestos of the first one: a zero has to appear
  // as the number 0, a null as nothing.
  ejecutar(QStringLiteral("INSERT INTO Egresos VALUES (2, NULL, '00000010', NULL, 0, 0, 0)"));
  auto rs = std::make_shared<clsRecordset>();
  // The exporter looks fields up by their cpo names, so each name of the layout needs an alias;
  // one table column can serve several of them. ORDER BY fixes which record lands on row 6 and
  // which on row 7.
  ASSERT_TRUE(dbv.AbrirRsParam(*rs,
                               QStringLiteral("SELECT HE AS cpoDescripcionHE, HE AS cpoDescripcionSHE, "
                                              "idCompra AS cpoidCompra, Fecha AS cpoFechaCompra, "
                                              "HE AS cpoProveedor, HE AS cpoDescripcionCompra, "
                                              "idCompra AS cpoDocumento, SubTotal AS cpoSubTotal, "
                                              "Impuestos AS cpoImpuestos, Total AS cpoTotalGeneral "
                                              "FROM Egresos ORDER BY orden"),
                               {}));
  ReporteGrafico diseno(disenoConTituloYFiltro());
  // These two texts are expected in A2 and A3 of the workbook.
  ASSERT_TRUE(diseno.FijarTexto(QStringLiteral("lblTitulo"), QStringLiteral("Compras y Gastos - Listado Egresos")));
  ASSERT_TRUE(diseno.FijarTexto(QStringLiteral("fldFiltro"), QStringLiteral("Abril 2026")));
  diseno.FijarDatos(rs);

  AplicacionReportesDePrueba app(nullptr);
  app.Compania_().Nombre = QStringLiteral("Comercial Ávila");
  // The lambda holds app by reference and is called during the export, so app has to stay alive
  // until the last call below.
  clsExportarExcelSmart::Instalar([&app] { return app.Compania_Nombre(); });
  const QString destino = entorno.ruta() + QStringLiteral("/egresos.xlsx");
  QString error;
  // The key picks the layout. Without a written file the cell checks below would mean nothing,
  // hence the fatal assertion.
  ASSERT_EQ(ExportacionArchivo::ExportadorHojaInstalado()(diseno, destino, QStringLiteral("REPORTES_68"), error),
            ResultadoHojaMapeada::Escrita)
      << error.toStdString();
  // Any other key is the component's.
  EXPECT_EQ(ExportacionArchivo::ExportadorHojaInstalado()(diseno, destino + QStringLiteral("2"),
                                                          QStringLiteral("REPORTES_16"), error),
            ResultadoHojaMapeada::Declinada);
  EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral("2")));

  const LectorXlsx x(destino);
  ASSERT_TRUE(x.ok());
  // The cells end in a blank that none of the texts set above has; the export adds it.
  EXPECT_EQ(x.celda(QStringLiteral("A1")).valor, QStringLiteral("Comercial Ávila "));
  EXPECT_EQ(x.celda(QStringLiteral("A2")).valor, QStringLiteral("Compras y Gastos - Listado Egresos "));
  EXPECT_EQ(x.celda(QStringLiteral("A3")).valor, QStringLiteral("Abril 2026 "));
  // Rows 1 to 3 are the title block, 4 is blank and 5 has the headers, so records start at row 6.
  // Codes such as 00000009 must be text or they would lose their leading zeros.
  const struct {
    const char* ref;
    const char* valor;
    bool numero;
  } casos[] = {
      {"A6", "Servicios", false}, {"C6", "00000009", false}, {"D6", "09/04/2026", false},
      {"H6", "1234.5678", true},  {"J6", "1432.0987", true},  {"C7", "00000010", false},
      {"H7", "0", true},          {"I7", "0", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ref);
    const auto celda = x.celda(QString::fromLatin1(c.ref));
    EXPECT_EQ(celda.esNumero(), c.numero);
    if (c.numero) {
      // Compared as doubles, so the way the file spells a number, such as 0 or 0.0000, does not
      // matter.
      EXPECT_DOUBLE_EQ(celda.valor.toDouble(), QString::fromLatin1(c.valor).toDouble());
      EXPECT_EQ(celda.formato, QStringLiteral("#,##0.00"));
    } else {
      EXPECT_EQ(celda.valor, QString::fromUtf8(c.valor));
    }
  }
  // Null amounts and dates show nothing.
  for (const char* vacia : {"I6", "D7", "A7"}) EXPECT_TRUE(x.celda(QString::fromLatin1(vacia)).valor.isEmpty()) << vacia;
  // Five rows above the data plus two records; with no summing control in the design, no totals
  // row follows.
  EXPECT_EQ(x.filas(), 7);
}

// A report that sums columns over the whole report ends its workbook with a
// totals row of those columns, as numbers in the money format.
TEST_P(ExportarDesdeRecordset, LasColumnasQueElReporteSumaTerminanEnUnaFilaDeTotales) {
  ejecutar(QStringLiteral("CREATE TABLE Egresos (orden INTEGER NOT NULL PRIMARY KEY, HE VARCHAR(40), "
                          "SubTotal DECIMAL(19,4) NULL, Total DECIMAL(19,4) NULL)"));
  ejecutar(QStringLiteral("INSERT INTO Egresos VALUES (1, 'Servicios', 1234.5678, 1432.0987)"));
  ejecutar(QStringLiteral("INSERT INTO Egresos VALUES (2, 'Alquiler', 100, NULL)"));
  auto rs = std::make_shared<clsRecordset>();
  ASSERT_TRUE(dbv.AbrirRsParam(*rs,
                               QStringLiteral("SELECT HE AS cpoDescripcionHE, HE AS cpoDescripcionSHE, "
                                              "HE AS cpoidCompra, NULL AS cpoFechaCompra, HE AS cpoProveedor, "
                                              "HE AS cpoDescripcionCompra, HE AS cpoDocumento, "
                                              "SubTotal AS cpoSubTotal, SubTotal AS cpoImpuestos, "
                                              "Total AS cpoTotalGeneral FROM Egresos ORDER BY orden"),
                               {}));
  // The shared design is const, so it is copied before a footer is added.
  auto d = std::make_shared<DisenoReporte>(*disenoConTituloYFiltro());
  SeccionReporte pie;
  pie.nombre = QStringLiteral("ReportFooter");
  pie.tipo = TipoSeccion::ReportFooter;
  // A text box in the report footer, bound to a field and with a Suma summary, is what marks that
  // column for the totals row. cpoImpuestos is left out on purpose for the check on I8.
  for (const char* campo : {"cpoSubTotal", "cpoTotalGeneral"}) {
    ControlReporte t;
    t.nombre = QStringLiteral("fldTot") + QString::fromLatin1(campo);
    t.tipo = TipoControl::TextBox;
    t.campo = QString::fromLatin1(campo);
    t.resumen.funcion = FuncionResumen::Suma;
    pie.controles << t;
  }
  d->secciones << pie;
  ReporteGrafico diseno(d);
  diseno.FijarDatos(rs);
  clsExportarExcelSmart::Instalar([] { return QStringLiteral("Comercial"); });
  const QString destino = entorno.ruta() + QStringLiteral("/totales.xlsx");
  QString error;
  ASSERT_EQ(ExportacionArchivo::ExportadorHojaInstalado()(diseno, destino, QStringLiteral("REPORTES_68"), error),
            ResultadoHojaMapeada::Escrita)
      << error.toStdString();
  const LectorXlsx x(destino);
  ASSERT_TRUE(x.ok());
  // Five rows above the data, two records and the totals row.
  EXPECT_EQ(x.filas(), 8);
  EXPECT_EQ(x.celda(QStringLiteral("A8")).valor, QStringLiteral("Totales"));
  ASSERT_TRUE(x.celda(QStringLiteral("H8")).esNumero());
  // 1234.5678 + 100 = 1334.5678, with the four decimals kept.
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("H8")).valor.toDouble(), 1334.5678);
  EXPECT_EQ(x.celda(QStringLiteral("H8")).formato, QStringLiteral("#,##0.00"));
  ASSERT_TRUE(x.celda(QStringLiteral("J8")).esNumero());
  // The second record has a null Total, which adds nothing: the sum is the first record's amount
  // and not null.
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("J8")).valor.toDouble(), 1432.0987);
  // A column the report does not sum has nothing in the totals row.
  EXPECT_FALSE(x.celda(QStringLiteral("I8")).existe);
}

// TEST_P only defines the test bodies; they run through this instantiation.
VELMORA_EN_CADA_MOTOR(ExportarDesdeRecordset);

}  // namespace
