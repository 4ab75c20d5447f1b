// The company logo: its size from the picture's own resolution (else 96
// dots an inch) in hundredths of a millimetre, the larger side held to 4000
// and drawn as twips; read from table Imagenes by the company's code on
// each engine (a quote in the code is a value, never SQL); drawn in place of
// the company's name, which stays when there is no logo.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSqlQuery>

#include "DisenosMinimos.h"
#include "PruebaServiciosDB.h"
#include "componente/ReporteGrafico.h"
#include "designs/LogoEmpresa.h"

using namespace minimos;

namespace {

// Tests the logo from stored bytes to printed element: pictures made here are encoded as PNG,
// saved in table Imagenes, loaded back by company code and drawn into a small report. The size
// rules are checked first without a database, going from pixels and resolution to hundredths of a
// millimetre and then to the size drawn. The last tests cover the ways of ending with no logo,
// where drawing returns false and the company's name must stay visible.
QImage imagen(int ancho, int alto, int puntosPorMetro) {
  QImage i(ancho, alto, QImage::Format_RGB32);
  i.fill(Qt::darkBlue);
  i.setDotsPerMeterX(puntosPorMetro);
  i.setDotsPerMeterY(puntosPorMetro);
  return i;
}
// PNG keeps the dots per metre along with the pixels, so the resolution set by imagen survives
// being stored and loaded.
QByteArray png(const QImage& i) {
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  i.save(&buf, "PNG");
  return b;
}

TEST(LogoEmpresa, TamanosDelLogo) {
  // Pixels and resolution (dots a metre; 0: none given) to hundredths of a
  // millimetre.
  const struct {
    // With no resolution the sum is pixels * 2540 / 96, rounded: one pixel gives 26.46, so 26, and
    // 600 give 15875. At 11811 dots a metre, 300 pixels are one inch, so 2540.
    int pixeles, ppm, centesimas;
  } conversiones[] = {
      {96, 0, 2540}, {96, 3780, 2540}, {300, 11811, 2540}, {1, 0, 26}, {600, 0, 15875}, {0, 0, 0}, {150, 5906, 2540},
  };
  for (const auto& c : conversiones) {
    SCOPED_TRACE(testing::Message() << c.pixeles << " px at " << c.ppm);
    EXPECT_EQ(LogoEmpresa::CentesimasMm(c.pixeles, c.ppm), c.centesimas);
  }
  const struct {
    // Both sides shrink by the same factor once the larger passes 4000, and smaller pictures are
    // not enlarged. For 4001 x 4000 the height is 4000 * 4000 / 4001, about 3999; for 9000 x 7 it
    // is 3.1, so 3. A zero or negative side gives an invalid size.
    QSize natural, dibujo;
  } limites[] = {
      {{6000, 3000}, {4000, 2000}}, {{3000, 6000}, {2000, 4000}}, {{4000, 4000}, {4000, 4000}},
      {{3999, 100}, {3999, 100}},   {{5000, 5000}, {4000, 4000}}, {{4001, 4000}, {4000, 3999}},
      {{9000, 7}, {4000, 3}},       {{0, 2000}, {}},              {{2000, -1}, {}},
  };
  for (const auto& c : limites) {
    SCOPED_TRACE(testing::Message() << c.natural.width() << "x" << c.natural.height());
    EXPECT_EQ(LogoEmpresa::TamanoDibujo(c.natural), c.dibujo);
  }
  // A picture of 600 x 300 pixels at 3780 dots a metre (96 dpi) is 15875 x
  // 7938 hundredths of a millimetre, drawn 4000 x 2000.
  EXPECT_EQ(LogoEmpresa::TamanoNatural(imagen(600, 300, 3780)), QSize(15875, 7938));
  EXPECT_EQ(LogoEmpresa::TamanoDibujo(LogoEmpresa::TamanoNatural(imagen(600, 300, 3780))), QSize(4000, 2000));
  EXPECT_EQ(LogoEmpresa::TamanoNatural(QImage()), QSize());
}

class LogoEmpresaDB : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A plain BLOB in MariaDB stops at 64 KB, which a picture can exceed, hence the larger type
    // there.
    const char* binario = motor() == MotorPrueba::MariaDB ? "LONGBLOB" : "BLOB";
    ejecutar(QStringLiteral("CREATE TABLE Imagenes (Origen INTEGER, idOrigen VARCHAR(20), Imagen %1)")
                 .arg(QLatin1String(binario)));
    ejecutar(QStringLiteral("CREATE TABLE Filas (n INTEGER)"));
    ejecutar(QStringLiteral("INSERT INTO Filas VALUES (1)"));
  }
  // The values are bound, so a code with an apostrophe and raw picture bytes go in unchanged.
  void guardar(int origen, const QString& compania, const QByteArray& bytes) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Imagenes (Origen, idOrigen, Imagen) VALUES (?, ?, ?)")));
    q.addBindValue(origen);
    q.addBindValue(compania);
    q.addBindValue(bytes);
    ASSERT_TRUE(q.exec());
  }
};

TEST_P(LogoEmpresaDB, ElLogoEsElDeLaCompaniaYSoloSiEsUnaImagen) {
  guardar(400, QStringLiteral("01"), png(imagen(40, 20, 3780)));
  guardar(400, QStringLiteral("O'Brien"), png(imagen(10, 30, 3780)));
  guardar(401, QStringLiteral("02"), png(imagen(5, 5, 3780)));  // another kind of picture
  // The row is found but its bytes do not decode, so the result must be a null image, the same as
  // for a code with no row.
  guardar(400, QStringLiteral("03"), QByteArray("no es una imagen"));
  const struct {
    const char* compania;
    QSize tamano;  // empty: no logo
  } casos[] = {
      {"01", {40, 20}}, {"O'Brien", {10, 30}}, {"02", {}}, {"03", {}}, {"04", {}}, {"", {}}, {"01' OR '1'='1", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compania);
    const QImage logo = LogoEmpresa::Cargar(dbv, QString::fromLatin1(c.compania));
    // A default QSize counts as empty, which is how the table of cases marks that no logo is
    // expected.
    EXPECT_EQ(logo.isNull(), c.tamano.isEmpty());
    if (!logo.isNull()) {
      EXPECT_EQ(logo.size(), c.tamano);
    }
  }
}

TEST_P(LogoEmpresaDB, ElLogoOcupaElLugarDelNombreDeLaCompania) {
  guardar(400, QStringLiteral("01"), png(imagen(600, 300, 3780)));
  DisenoReporte d = listado("arpt1ServiciosHoja", {});
  ControlReporte img = control("imgLogoEmpresa", TipoControl::Image);
  // The image control starts hidden, so finding it on the page later proves that drawing made it
  // visible.
  img.visible = false;
  d.secciones[0].controles << etiqueta("lblCompania", "(Nombre Compañía)") << etiqueta("lblCompaniaFiscal", "RIF", 3000)
                           << img;
  d.secciones[0].alto = 2400;
  d.pagina.alto = 15840;
  // Code 09 has no row in Imagenes, so the second pass runs the same design with a null logo.
  for (const char* compania : {"01", "09"}) {
    SCOPED_TRACE(compania);
    const QImage logo = LogoEmpresa::Cargar(dbv, QString::fromLatin1(compania));
    auto r = std::make_unique<ReporteGrafico>(std::make_shared<DisenoReporte>(d));
    r->FijarConexion(&dbv);
    r->FijarOrigen(QStringLiteral("SELECT * FROM Filas"));
    bool dibujado = false;
    // The handler is called with each band's name and acts on the report header alone, while that
    // band is being formatted. It captures logo and dibujado by reference; both outlive the run.
    r->Eventos().AlFormatear = [&](ReporteGrafico& rg, const QString& s) {
      if (s == QLatin1String("ReportHeader"))
        dibujado = LogoEmpresa::Dibujar(rg, logo, QStringLiteral("imgLogoEmpresa"), QStringLiteral("lblCompania"), 720,
                                        720, QStringLiteral("lblCompaniaFiscal"));
    };
    QString error;
    ASSERT_TRUE(r->Ejecutar(error)) << error.toStdString();
    const bool hay = !logo.isNull();
    EXPECT_EQ(dibujado, hay);
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("lblCompania")).isEmpty(), hay);
    // The last argument of Dibujar names a second label to hide with the company's name; without a
    // logo both stay.
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("lblCompaniaFiscal")).isEmpty(), hay);
    // The first page kept while e points into it.
    const PaginaReporte pagina = r->Documento().paginas.value(0);
    const ElementoPagina* e = nullptr;
    for (const ElementoPagina& x : pagina.elementos)
      if (x.control == QLatin1String("imgLogoEmpresa")) e = &x;
    ASSERT_EQ(e != nullptr, hay);
    // With no logo there is no element to measure, and e would be null in the checks below.
    if (!e) continue;
    EXPECT_EQ(e->tipo, ElementoPagina::Tipo::Imagen);
    // 600 x 300 pixels at 96 dpi: 4000 x 2000 twips at 720, 720 of the band.
    EXPECT_DOUBLE_EQ(e->caja.width(), 4000);
    EXPECT_DOUBLE_EQ(e->caja.height(), 2000);
    // Positions on the page include the left margin, so it is taken off to get the offset within
    // the band.
    EXPECT_DOUBLE_EQ(e->caja.left() - d.pagina.margenIzquierdo, 720);
  }
}

TEST_P(LogoEmpresaDB, SinControlDeImagenNoSeTocaElDiseno) {
  guardar(400, QStringLiteral("01"), png(imagen(60, 30, 3780)));
  DisenoReporte d = listado("arpt1ListaPreciosTag", {});
  d.secciones[0].controles << etiqueta("lblCompania", "(Nombre Compañía)");
  auto r = std::make_unique<ReporteGrafico>(std::make_shared<DisenoReporte>(d));
  // The logo does load here, so the false result comes from the design having no imgLogoEmpresa
  // control, and the label must not be hidden in that case.
  EXPECT_FALSE(LogoEmpresa::Dibujar(*r, LogoEmpresa::Cargar(dbv, QStringLiteral("01")), QStringLiteral("imgLogoEmpresa"),
                                    QStringLiteral("lblCompania"), 960, 1020));
  EXPECT_TRUE(r->Diseno().Control(QStringLiteral("lblCompania"))->visible);
}

TEST(LogoEmpresa, SinLaBibliotecaDeReportesNoHayLogoYElNombreQueda) {
  DisenoReporte d = listado("arpt1ServicioHojaTendel", {});
  ControlReporte img = control("imgLogoEmpresa", TipoControl::Image);
  d.secciones[0].controles << etiqueta("lblCompania", "(Nombre Compañía)") << img;
  ReporteGrafico r(std::make_shared<DisenoReporte>(d));
  // No database is set up in this test, so the current company's logo is null; the design does
  // have its image control, which leaves the missing logo as the reason for false.
  EXPECT_TRUE(LogoEmpresa::DeLaCompaniaActual().isNull());
  EXPECT_FALSE(LogoEmpresa::DibujarLogoEmpresa(r, QStringLiteral("imgLogoEmpresa"), QStringLiteral("lblCompania"), 1417,
                                               1020));
  EXPECT_TRUE(r.Diseno().Control(QStringLiteral("lblCompania"))->visible);
}

}  // namespace

// Gives the parametrised logo tests their engines; the size test and the last one run without it.
VELMORA_EN_CADA_MOTOR(LogoEmpresaDB);
