// The one-document service designs on fixture rows of each engine: the
// order sheet with its line subreports and separators that run the whole
// band, the visit sheet's bar code, the dental chart pictures from memory.
#include "DisenosServiciosDePrueba.h"

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "engine/EstadoReportes.h"

#include <QBuffer>
#include <QImage>

#include "componente/EventosDisenos.h"
#include "designs/LineasCentroDocumento.h"
#include "designs/LogoHojasServicios.h"
#include "designs/RanurasSubreportes.h"

using namespace disenos_servicios;

namespace {

// Encodes a one-colour picture of the given size as PNG bytes. The buffer writes straight into b,
// so b holds the whole file once save returns. The colour carries no meaning: the tests tell one
// picture from another by its size, so give different sizes to pictures that must not be confused.
QByteArray png(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::darkGreen);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b;
}

// Fixture for the sheets that nest other designs. It supplies the tables Hoja and Lineas and
// clears the slot source after each test. LogoHojas and HistoriaClinica build on it for that
// clean-up.
class HojasServicios : public DisenosServicios {
 protected:
  // The slot source is set through a static call and outlives the test that set it. Several tests
  // give it lambdas that capture local variables by reference, so it has to be emptied here,
  // before a later test can call into variables that are gone.
  void TearDown() override {
    RanurasSubreportes::FijarFuente({});
    DisenosServicios::TearDown();
  }
  // Creates the data of one service order: Hoja holds the single row of the sheet itself, Lineas
  // the twelve rows for the nested services design. Call it once per test, before any report that
  // selects from either table. Values in each fila follow the column order of its tabla.
  void hojaDeServicio() {
    tabla(QStringLiteral("Hoja"),
          L({"cpo_CLIENTE_NOMBRE VARCHAR(40)", "cpoCLIENTE_DIRECCION VARCHAR(80)", "cpo_FECHA DATE",
             "cpoDOCUMENTO_NUMERO VARCHAR(10)", "cpoCLIENTE_TELEFONOS VARCHAR(20)", "cpoCLIENTE_RIF VARCHAR(12)",
             "cpoSERVICIO_CONCEPTO VARCHAR(80)", "cpo_FECHA_I DATE", "cpo_FECHA_F DATE", "CodigoDia VARCHAR(10)",
             "Referencia VARCHAR(10)", "cpo_TotalServicio DECIMAL(19,4)"}));
    fila(QStringLiteral("Hoja"),
         {QStringLiteral("Clínica Sur"), QStringLiteral("Av. Principal"), QStringLiteral("2026-04-01"),
          QStringLiteral("0000123"), QStringLiteral("0212-5550000"), QStringLiteral("J-12345678-9"),
          QStringLiteral("Mantenimiento"), QStringLiteral("2026-04-01"), QStringLiteral("2026-04-03"),
          QStringLiteral("D1"), QStringLiteral("R1"), QStringLiteral("1234.5")});
    tabla(QStringLiteral("Lineas"),
          L({"cpoCODIGO VARCHAR(10)", "cpoDETALLE_PRECIOTOTALNETO DECIMAL(19,4)", "cpoDETALLE_CODIGOITEM VARCHAR(10)",
             "cpoDETALLE_NOMBREITEMCONMARCA VARCHAR(40)", "cpoDETALLE_CANTIDAD DECIMAL(19,4)",
             "cpoDETALLE_PRECIOUNITARIO DECIMAL(19,4)", "cpoDETALLE_DESCUENTOUNITARIO DECIMAL(19,4)",
             "cpoDESCRIPCIONSERVICIO VARCHAR(40)", "cpoPERSONAL_CODIGO_ROL VARCHAR(20)",
             "cpoPERSONAL_MONTOCALCULADO DECIMAL(19,4)", "cpoPERSONAL_MONTOBASE DECIMAL(19,4)",
             "cpoPERSONAL_PORCENTAJEINICIAL DECIMAL(19,4)", "cpoPERSONAL_PORCENTAJECALCULADO DECIMAL(19,4)",
             "n INTEGER"}));
    // Four lines go to each service code through integer division: i = 1 to 4 gives S1, 5 to 8
    // gives S2, 9 to 12 gives S3. The number i is also stored in column n, which the queries sort
    // by, since SQL promises no row order without it.
    for (int i = 1; i <= 12; ++i)
      fila(QStringLiteral("Lineas"),
           {QStringLiteral("S%1").arg((i + 3) / 4), QStringLiteral("10"), QStringLiteral("IT%1").arg(i),
            QStringLiteral("Repuesto %1").arg(i), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("0"),
            QStringLiteral("Servicio"), QStringLiteral("TEC / Técnico"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("0.1"), QStringLiteral("0.1"), i});
  }
};

// Runs the sheet with the services design in its first slot and then compares positions on the
// finished page: the two separators must reach at least as low as the last nested line, although
// the template was given shorter ones.
TEST_P(HojasServicios, LaHojaMuestraSusSubreportesYLosSeparadoresBajanHastaElFinDeLaBanda) {
  hojaDeServicio();
  auto servicios = reporte(QStringLiteral("arpt1SUBServiciosServicios"), QStringLiteral("SELECT * FROM Lineas ORDER BY n"));
  ASSERT_TRUE(servicios);
  std::shared_ptr<ReporteGrafico> ranuras[RanurasSubreportes::kRanuras];
  ranuras[0] = servicios;
  // Slots are numbered from 1 and the array from 0, hence n - 1. Slots other than the first hold
  // null pointers and so count as empty. The array is captured by reference and must stay alive
  // while the sheet runs.
  RanurasSubreportes::FijarFuente([&ranuras](int n) { return ranuras[n - 1]; });

  auto hoja = reporte(QStringLiteral("arpt1ServiciosHoja"), QStringLiteral("SELECT * FROM Hoja"));
  ASSERT_TRUE(hoja);
  // A template whose separators stop short of the band's foot.
  ASSERT_TRUE(hoja->FijarPropiedad(LineasCentroDocumento::Linea(1), QStringLiteral("Y2"), 100));
  ASSERT_TRUE(hoja->FijarPropiedad(LineasCentroDocumento::Linea(2), QStringLiteral("Y2"), 50));
  ASSERT_TRUE(correr(*hoja));
  const auto& doc = hoja->Documento();
  // Boxes are measured within their page, so comparing the separators with the nested lines
  // further down means something only when everything stands on a single page.
  ASSERT_EQ(doc.paginas.size(), 1);
  QStringList repuestos;
  for (int i = 1; i <= 12; ++i) repuestos << QStringLiteral("Repuesto %1").arg(i);
  // The full list is compared, so a line that is lost, repeated or out of order fails the test,
  // not just a wrong count.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoDETALLE_NOMBREITEMCONMARCA")), repuestos);
  // Twelve lines under three service codes: the code prints once for each group of four and is not
  // repeated on each line.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCODIGO")).size(), 3);
  // The sheet goes to the customer: it names who served each line, never
  // what the staff earn on it.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoPERSONAL_CODIGO_ROL")).size(), 12);
  // Lineas does have values in these four columns, so an empty result shows that the design leaves
  // them out and not that there was nothing to print. Field and heading are checked apart, because
  // a heading left alone would still give the column away.
  for (const char* comision : {"cpoPERSONAL_MONTOCALCULADO", "cpoPERSONAL_MONTOBASE", "cpoPERSONAL_PORCENTAJEINICIAL",
                               "cpoPERSONAL_PORCENTAJECALCULADO"}) {
    EXPECT_TRUE(textos(doc, QStringLiteral("fld") + QLatin1String(comision)).isEmpty()) << comision;
    EXPECT_TRUE(textos(doc, QStringLiteral("lbl") + QLatin1String(comision)).isEmpty()) << comision;
  }

  // The last line of the services subreport stands inside the band the
  // separators run down.
  double finSubreporte = 0;
  // Takes the lowest bottom edge among the nested lines instead of trusting that the last element
  // found is the lowest one.
  for (const auto* e : vistos(doc, QStringLiteral("fldcpoDETALLE_NOMBREITEMCONMARCA")))
    finSubreporte = std::max(finSubreporte, e->caja.bottom());
  for (int n : {1, 2}) {
    const auto lineas = vistos(doc, LineasCentroDocumento::Linea(n));
    // Each separator must print exactly once. The assertion also guards the lineas[0] below, which
    // would be out of range on an empty list.
    ASSERT_EQ(lineas.size(), 1) << n;
    // A line may be drawn from either end, so its box can have top and bottom exchanged. The
    // larger of the two is the lower end on the page in both cases.
    EXPECT_GE(std::max(lineas[0]->caja.top(), lineas[0]->caja.bottom()), finSubreporte) << n;
  }
}

// With no design in its slots the sheet must still run without error and print its own fields,
// while nothing of the nested lines appears, even though the Lineas table is full.
TEST_P(HojasServicios, SinDisenosEnSusRanurasLaHojaSaleSola) {
  hojaDeServicio();
  RanurasSubreportes::FijarFuente([](int) { return nullptr; });
  auto hoja = reporte(QStringLiteral("arpt1ServiciosHoja"), QStringLiteral("SELECT * FROM Hoja"));
  ASSERT_TRUE(hoja);
  ASSERT_TRUE(correr(*hoja));
  const auto& doc = hoja->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpo_CLIENTE_NOMBRE")), QStringList{QStringLiteral("Clínica Sur")});
  EXPECT_TRUE(textos(doc, QStringLiteral("fldcpoDETALLE_NOMBREITEMCONMARCA")).isEmpty());
  // The stored 1234.5 comes out with a point between thousands, a comma for decimals and two
  // decimal places.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpo_TotalServicio")), QStringList{QStringLiteral("1.234,50")});
  EXPECT_EQ(textos(doc, QStringLiteral("lbNumeracionPaginas")), QStringList{QStringLiteral("Página 1 de 1")});
}

// Compares two nested designs in the same run, one with twelve rows and one with none. The empty
// one must leave no trace on the sheet, fixed texts included, since labels print without needing
// data.
TEST_P(HojasServicios, UnaOrdenSinInsumosImprimeSoloSusServicios) {
  // The outcome depends on an event handler that may not be registered in the build, so the test
  // is skipped before it creates tables or designs.
  if (!EventosDisenos::Registrado(QStringLiteral("arpt1SUBServiciosInsumos")))
    GTEST_SKIP() << "the common empty-subreport handler is not registered in this build";
  hojaDeServicio();
  // The table gets its columns but no row: the query succeeds and returns an empty result, which
  // is a different case from a slot without a design.
  tabla(QStringLiteral("Insumos"),
        L({"cpoCODIGO VARCHAR(10)", "cpoDETALLE_CODIGOITEM VARCHAR(10)", "cpoDETALLE_NOMBREITEMCONMARCA VARCHAR(40)",
           "cpoDETALLE_CANTIDAD DECIMAL(19,4)", "cpoPERSONAL_CODIGO_ROL VARCHAR(20)"}));
  auto servicios = reporte(QStringLiteral("arpt1SUBServiciosServicios"), QStringLiteral("SELECT * FROM Lineas ORDER BY n"));
  auto insumos = reporte(QStringLiteral("arpt1SUBServiciosInsumos"), QStringLiteral("SELECT * FROM Insumos"));
  ASSERT_TRUE(servicios && insumos);
  // Services go to slot 1 and supplies to slot 3; the others answer null. The lambda refers to the
  // local pointers, which live until the test ends.
  RanurasSubreportes::FijarFuente([&](int n) { return n == 1 ? servicios : n == 3 ? insumos : nullptr; });
  auto hoja = reporte(QStringLiteral("arpt1ServiciosHoja"), QStringLiteral("SELECT * FROM Hoja"));
  ASSERT_TRUE(hoja);
  ASSERT_TRUE(correr(*hoja));
  const auto& doc = hoja->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("lblTituloServicios")).size(), 1);
  // Not even the supplies' title or headings.
  EXPECT_TRUE(textos(doc, QStringLiteral("lblTituloInsumos")).isEmpty());
  // Both tables have the role column, so one heading is the one from the services; a second would
  // mean that the supplies printed theirs.
  EXPECT_TRUE(textos(doc, QStringLiteral("lblcpoPERSONAL_CODIGO_ROL")).size() == 1);
}

// The bar code reaches the page as a picture, so its text can't be read from the drawing. The
// element also keeps the encoded value, and that is what the test compares with the order's code.
TEST_P(HojasServicios, LaHojaDeVisitaLlevaElCodigoDeBarrasDeLaOrden) {
  tabla(QStringLiteral("Visita"),
        L({"cpo_CLIENTE_NOMBRE VARCHAR(40)", "cpoCLIENTE_DIRECCION VARCHAR(80)", "cpoDomicilioVisita VARCHAR(80)",
           "cpoCODIGOSERVICIO VARCHAR(10)", "cpoCLIENTE_TELEFONOS VARCHAR(20)", "cpoCLIENTE_RIF VARCHAR(12)",
           "cpoDescripcionEncabezadoServicio VARCHAR(200)"}));
  fila(QStringLiteral("Visita"),
       {QStringLiteral("Cliente"), QStringLiteral("Calle 1"), QStringLiteral("Calle 2"), QStringLiteral("0004711"),
        QStringLiteral("0212"), QStringLiteral("V-1"), QStringLiteral("Revisión del aire acondicionado")});
  auto r = reporte(QStringLiteral("arpt1ServiciosHojaVisita"), QStringLiteral("SELECT * FROM Visita"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto codigo = vistos(r->Documento(), QStringLiteral("Barcode1"));
  ASSERT_EQ(codigo.size(), 1);
  EXPECT_EQ(codigo[0]->tipo, ElementoPagina::Tipo::Imagen);
  // The column is text, so the leading zeros survive: 0004711 must not turn into 4711.
  EXPECT_EQ(codigo[0]->valor.toString(), QStringLiteral("0004711"));
}

TEST_P(HojasServicios, CadaOdontogramaMuestraSuPropiaImagenDesdeLaMemoria) {
  // The rows as the dental chart's query gives them: the picture, the
  // tooth rows, and no column of the chart's number.
  QString blob = motor() == MotorPrueba::SQLite ? QStringLiteral("BLOB") : QStringLiteral("LONGBLOB");
  // The picture column needs a type that depends on the engine, so it is listed without one and
  // then completed: "Imagen" becomes "Imagen BLOB" or "Imagen LONGBLOB". The replacement touches
  // every entry containing that word, so a new column whose name includes it would be changed too.
  tabla(QStringLiteral("Odontograma"), L({"Imagen", "Pieza VARCHAR(5)", "TituloPieza VARCHAR(30)",
                                          "Estado VARCHAR(10)", "n INTEGER"}).replaceInStrings(
                                           QStringLiteral("Imagen"), QStringLiteral("Imagen ") + blob));
  const QByteArray primera = png(40, 30), segunda = png(60, 20);
  // Five rows make three charts, since a new chart begins where the picture bytes change: teeth 11
  // and 12, then 11 and 21, then 31 alone. Tooth 11 appears in two charts on purpose, so that only
  // the picture can separate them.
  struct Linea {
    QVariant imagen;
    const char* pieza;
  } lineas[] = {
      {primera, "11"}, {primera, "12"}, {segunda, "11"}, {segunda, "21"}, {QByteArray("sin imagen"), "31"},
  };
  int n = 0;
  for (const auto& l : lineas)
    fila(QStringLiteral("Odontograma"), {l.imagen, QString::fromLatin1(l.pieza), QStringLiteral("Diente"),
                                         QStringLiteral("Sano"), ++n});
  auto r = reporte(QStringLiteral("arpt1SUBOdontograma"), QStringLiteral("SELECT * FROM Odontograma ORDER BY n"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // Three charts, three headers; the last chart's bytes are no picture and
  // it shows none rather than the chart before it.
  const auto imagenes = vistos(doc, QStringLiteral("CampoImagen"));
  // Four rows carry a valid picture but only two are printed: one per chart, not one per tooth.
  ASSERT_EQ(imagenes.size(), 2);
  // The sizes tell which picture was drawn: 40 by 30 belongs to the first chart and 60 by 20 to
  // the second.
  EXPECT_EQ(imagenes[0]->imagen.size(), QSize(40, 30));
  EXPECT_EQ(imagenes[1]->imagen.size(), QSize(60, 20));
  EXPECT_LT(imagenes[0]->caja.top(), imagenes[1]->caja.top());
  EXPECT_EQ(textos(doc, QStringLiteral("fldPieza")), L({"11", "12", "11", "21", "31"}));
  // Adds up the elements printed from the group footer over the whole document. It counts elements
  // and not bands, so the expected 3 depends on each footer printing a single one; another control
  // in that footer changes the number.
  int pies = 0;
  for (const auto& p : doc.paginas)
    for (const auto& e : p.elementos) pies += e.seccion == QLatin1String("GroupFooter1") ? 1 : 0;
  EXPECT_EQ(pies, 3);
}

VELMORA_EN_CADA_MOTOR(HojasServicios);

}  // namespace

namespace {

// Has no members and exists to give the quote its own suite name. It sets no slot source, so the
// design runs here without nested reports.
class PresupuestoInstalacion : public DisenosServicios {};

TEST_P(PresupuestoInstalacion, FechaTotalYFirmaSalenConSusFormatos) {
  QStringList cols;
  // Fourteen text columns, followed by the date and the total. The values below are matched by
  // position, so a change in this list means adjusting the 14 and the index 7 as well.
  for (const char* c : {"cpo_CLIENTE_NOMBRE", "cpoCorrelativoPersonal", "cpoCLIENTE_TELEFONOS", "cpoSERVICIO_CONCEPTO",
                        "cpoFORMADEPAGOINICIAL", "cpo_CLIENTE_EMAIL", "cpoPersonaContacto",
                        "cpoCLIENTE_REPRESENTANTE_FIRMA", "cpoFORMADEPAGORESTANTE", "cpoCODIGOPACIENTE",
                        "cpoTIEMPOENTREGA", "cpoNombreVendedor", "cpoCARGOPERSONAL", "cpoPIEDOCUMENTO"})
    cols << QString::fromLatin1(c) + QStringLiteral(" VARCHAR(60)");
  cols << QStringLiteral("cpo_FECHA DATE") << QStringLiteral("cpo_TotalServicioSinIVA DECIMAL(19,4)");
  tabla(QStringLiteral("Presupuesto"), cols);
  QVariantList valores;
  for (int i = 0; i < 14; ++i) valores << QStringLiteral("x");
  // Index 7 is the eighth column, cpoCLIENTE_REPRESENTANTE_FIRMA. It needs a real name in mixed
  // case, because the placeholder would not show what happens to accented letters.
  valores[7] = QStringLiteral("Ana Pérez");
  valores << QStringLiteral("2026-04-07") << QStringLiteral("1234.5");
  fila(QStringLiteral("Presupuesto"), valores);
  auto r = reporte(QStringLiteral("arpt1ServicioHojaTendel"), QStringLiteral("SELECT * FROM Presupuesto"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // The design adds the city, writes the day with two digits and spells the month in Spanish,
  // whatever form the date has in the table.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpo_FECHA")), QStringList{QStringLiteral("Caracas, 07 de abril de 2026")});
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpo_TotalServicioSinIVA")),
            QStringList{QStringLiteral("Bs. 1.234,50 + I.V.A.")});
  // Capitals must reach accented letters too: é becomes É.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCLIENTE_REPRESENTANTE_FIRMA")), QStringList{QStringLiteral("ANA PÉREZ")});
}

VELMORA_EN_CADA_MOTOR(PresupuestoInstalacion);

}  // namespace

namespace {

// The company's logo as the sheets get it: a picture in the Image control
// at its place, the name label hidden.
bool logoDePrueba(ReporteGrafico& r, const QString& imagen, const QString& etiqueta, double x, double y) {
  QImage logo(80, 40, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  // When the picture can't be set the function leaves at once, before touching the label, so the
  // sheet keeps the company's name instead of losing both.
  if (!r.FijarPropiedad(imagen, QStringLiteral("Imagen"), logo)) return false;
  r.FijarPropiedad(imagen, QStringLiteral("Izquierda"), x);
  r.FijarPropiedad(imagen, QStringLiteral("Arriba"), y);
  r.FijarVisible(imagen, true);
  r.FijarVisible(etiqueta, false);
  return true;
}

// Adds a replaceable logo drawer to the service sheet fixture, so that placement can be tested
// without a database picture.
class LogoHojas : public HojasServicios {
 protected:
  // The drawer is also set through a static call and would stay for the next test. The database
  // test below sets none and depends on finding no substitute here. The parent then clears the
  // slots.
  void TearDown() override {
    LogoHojasServicios::FijarDibujo({});
    HojasServicios::TearDown();
  }
  // Where a control printed on each page: (page, top-left corner).
  static QList<QPair<int, QPointF>> donde(const DocumentoReporte& d, const char* control) {
    QList<QPair<int, QPointF>> r;
    // Pages are counted from 0 in the document and from 1 in the result, as on the printed label.
    for (int p = 0; p < d.paginas.size(); ++p)
      for (const auto& e : d.paginas[p].elementos)
        if (e.control == QLatin1String(control)) r << qMakePair(p + 1, e.caja.topLeft());
    return r;
  }
};

TEST_P(LogoHojas, LaHojaDeServicioLlevaElLogoEnLugarDelNombre) {
  hojaDeServicio();
  RanurasSubreportes::FijarFuente([](int) { return nullptr; });
  for (bool conLogo : {true, false}) {
    SCOPED_TRACE(conLogo);
    // The two branches have different types, a function pointer and a lambda; the cast gives the
    // conditional a common type. The lambda returns false, which stands for a company without a
    // logo.
    LogoHojasServicios::FijarDibujo(conLogo ? LogoHojasServicios::Dibujo(&logoDePrueba)
                                            : [](ReporteGrafico&, const QString&, const QString&, double, double) {
                                                return false;
                                              });
    // Both designs read the Hoja row. That table lacks some columns of the visit sheet, which
    // doesn't matter here because only the logo and the name are checked.
    for (const char* diseno : {"arpt1ServiciosHoja", "arpt1ServiciosHojaVisita"}) {
      SCOPED_TRACE(diseno);
      auto r = reporte(QString::fromLatin1(diseno), QStringLiteral("SELECT * FROM Hoja"));
      ASSERT_TRUE(r);
      ASSERT_TRUE(correr(*r));
      const auto& doc = r->Documento();
      if (conLogo) {
        // Comparing the whole list checks three things at once: the logo prints once, on page 1,
        // and with its corner at (720, 720).
        EXPECT_EQ(donde(doc, "imgLogoEmpresa"), (QList<QPair<int, QPointF>>{{1, QPointF(720, 720)}}));
        EXPECT_TRUE(textos(doc, QStringLiteral("lblCompaniaFiscal")).isEmpty());
      } else {
        EXPECT_TRUE(donde(doc, "imgLogoEmpresa").isEmpty());
        EXPECT_EQ(textos(doc, QStringLiteral("lblCompaniaFiscal")).size(), 1);
      }
    }
  }
}

TEST_P(LogoHojas, ElLogoEsElDeLaCompaniaActualGuardadoEnLaBaseDeDatos) {
  hojaDeServicio();
  RanurasSubreportes::FijarFuente([](int) { return nullptr; });
  const char* binario = motor() == MotorPrueba::MariaDB ? "LONGBLOB" : "BLOB";
  ejecutar(QStringLiteral("CREATE TABLE Imagenes (Origen INTEGER, idOrigen VARCHAR(20), Imagen %1)")
               .arg(QLatin1String(binario)));
  // Only company 01 has a picture. Its 120 by 60 size differs from the 80 by 40 of the test
  // drawer, so the check below can't pass with the wrong one.
  fila(QStringLiteral("Imagenes"), {400, QStringLiteral("01"), png(120, 60)});
  EntornoTemporal entorno;
  AplicacionReportesDePrueba app(&dbv);
  // The connector holds a pointer to app, so app must outlive this state. Declaring it earlier
  // ensures that, as locals are destroyed in reverse order.
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  ASSERT_TRUE(estado);
  // The company changes while the same state stays in use. With 01 first, a logo kept from the
  // earlier run would show up in the sheet of 02 and fail the test.
  for (const char* compania : {"01", "02"}) {
    SCOPED_TRACE(compania);
    app.Compania_().Codigo = QString::fromLatin1(compania);
    auto r = reporte(QStringLiteral("arpt1ServiciosHoja"), QStringLiteral("SELECT * FROM Hoja"));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto logo = vistos(r->Documento(), QStringLiteral("imgLogoEmpresa"));
    if (QLatin1String(compania) == QLatin1String("01")) {
      ASSERT_EQ(logo.size(), 1);
      EXPECT_EQ(logo[0]->imagen.size(), QSize(120, 60));
      EXPECT_TRUE(textos(r->Documento(), QStringLiteral("lblCompaniaFiscal")).isEmpty());
    } else {
      EXPECT_TRUE(logo.isEmpty());
      EXPECT_EQ(textos(r->Documento(), QStringLiteral("lblCompaniaFiscal")).size(), 1);
    }
  }
}

TEST_P(LogoHojas, ElPresupuestoLlevaElLogoEnElMismoLugarDeCadaPagina) {
  tabla(QStringLiteral("Presupuesto"), L({"cpo_CLIENTE_NOMBRE VARCHAR(40)"}));
  fila(QStringLiteral("Presupuesto"), {QStringLiteral("Cliente")});
  tabla(QStringLiteral("Partidas"),
        L({"cpoCODIGO VARCHAR(10)", "cpoDESCRIPCIONSERVICIO VARCHAR(40)", "cpoDETALLE_CODIGOITEM VARCHAR(10)",
           "cpoDETALLE_NOMBREITEMCONMARCA VARCHAR(40)", "n INTEGER"}));
  // Ninety lines in nine groups of ten, enough to pass the first page: i = 1 to 10 gives P1, 11 to
  // 20 gives P2, and 81 to 90 gives P9.
  for (int i = 1; i <= 90; ++i)
    fila(QStringLiteral("Partidas"), {QStringLiteral("P%1").arg((i + 9) / 10), QStringLiteral("Ambiente"),
                                      QStringLiteral("IT%1").arg(i), QStringLiteral("Partida %1").arg(i), i});
  for (bool conLogo : {true, false}) {
    SCOPED_TRACE(conLogo);
    LogoHojasServicios::FijarDibujo(conLogo ? LogoHojasServicios::Dibujo(&logoDePrueba)
                                            : [](ReporteGrafico&, const QString&, const QString&, double, double) {
                                                return false;
                                              });
    auto partidas = reporte(QStringLiteral("arpt1SubServiciosServiciosTendel"),
                            QStringLiteral("SELECT * FROM Partidas ORDER BY n"));
    ASSERT_TRUE(partidas);
    // The pointer is captured by value, so the source shares ownership of the nested design and
    // remains valid after this pass of the loop, until it is replaced or cleared.
    RanurasSubreportes::FijarFuente([partidas](int n) { return n == 1 ? partidas : nullptr; });
    auto r = reporte(QStringLiteral("arpt1ServicioHojaTendel"), QStringLiteral("SELECT * FROM Presupuesto"));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    const int paginas = static_cast<int>(doc.paginas.size());
    // With a single page the checks on the following pages would have nothing to look at, so the
    // test stops here.
    ASSERT_GE(paginas, 2);
    const QPointF lugar(1417, 1020);
    if (conLogo) {
      EXPECT_EQ(donde(doc, "imgLogoEmpresa"), (QList<QPair<int, QPointF>>{{1, lugar}}));
      // Page 1 uses one control and later pages another. For three pages the expected list is page
      // 2 and page 3, both at the same corner as on the first.
      QList<QPair<int, QPointF>> siguientes;
      for (int p = 2; p <= paginas; ++p) siguientes << qMakePair(p, lugar);
      EXPECT_EQ(donde(doc, "imgLogoEmpresaPagina"), siguientes);
      EXPECT_TRUE(textos(doc, QStringLiteral("lblCompania")).isEmpty());
    } else {
      EXPECT_TRUE(donde(doc, "imgLogoEmpresa").isEmpty());
      EXPECT_TRUE(donde(doc, "imgLogoEmpresaPagina").isEmpty());
      EXPECT_EQ(textos(doc, QStringLiteral("lblCompania")).size(), 1);
      // No page header at all then: the lines start at the top of page 2.
      double primera = 1e9;
      // The starting value lies below any real position, so a second page without elements fails
      // the check instead of passing it.
      for (const auto& e : doc.paginas[1].elementos) primera = std::min(primera, e.caja.top());
      // The limit is 1020, the height at which the logo stands when there is one. An empty band
      // left in its place would push the first line below it.
      EXPECT_LT(primera, 720 + 300);
    }
  }
}

VELMORA_EN_CADA_MOTOR(LogoHojas);

}  // namespace

namespace {

// Shares the slot clean-up of HojasServicios and creates its own tables, without calling
// hojaDeServicio.
class HistoriaClinica : public HojasServicios {};

TEST_P(HistoriaClinica, LosDosOdontogramasOcupanSusLugaresYUnoSinFilasQuedaVacio) {
  tabla(QStringLiteral("Paciente"), L({"cpoNombrePaciente VARCHAR(40)", "cpoFechaNacimientoPaciente DATE"}));
  fila(QStringLiteral("Paciente"), {QStringLiteral("Luis Mora"), QStringLiteral("1990-05-17")});
  QString blob = motor() == MotorPrueba::SQLite ? QStringLiteral("BLOB") : QStringLiteral("LONGBLOB");
  tabla(QStringLiteral("Piezas"), {QStringLiteral("Imagen ") + blob, QStringLiteral("Pieza VARCHAR(5)"),
                                   QStringLiteral("Estado VARCHAR(10)"), QStringLiteral("n INTEGER")});
  fila(QStringLiteral("Piezas"), {png(50, 25), QStringLiteral("18"), QStringLiteral("Caries"), 1});
  fila(QStringLiteral("Piezas"), {png(50, 25), QStringLiteral("17"), QStringLiteral("Sano"), 2});
  auto inicial = reporte(QStringLiteral("arpt1SUBOdontograma"), QStringLiteral("SELECT * FROM Piezas ORDER BY n"));
  // The same design is loaded a second time as a separate report, because each slot needs its own
  // query. The rows have n = 1 and 2, so n > 9 returns none. The name final is legal here: C++
  // gives it a special meaning only in class and virtual function declarations.
  auto final = reporte(QStringLiteral("arpt1SUBOdontograma"), QStringLiteral("SELECT * FROM Piezas WHERE n > 9"));
  ASSERT_TRUE(inicial && final);
  RanurasSubreportes::FijarFuente([&](int n) { return n == 1 ? inicial : n == 2 ? final : nullptr; });
  auto r = reporte(QStringLiteral("arpt1HistoriaClinica01"), QStringLiteral("SELECT * FROM Paciente"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoNombrePaciente")), QStringList{QStringLiteral("Luis Mora")});
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoFechaNacimientoPaciente")), QStringList{QStringLiteral("17-may-1990")});
  // The initial chart: its picture and its two teeth; the final one, with
  // no rows, not even its headings.
  EXPECT_EQ(vistos(doc, QStringLiteral("CampoImagen")).size(), 1);
  EXPECT_EQ(textos(doc, QStringLiteral("fldPieza")), L({"18", "17"}));
  // Both slots hold the same design, so a second heading could only come from the chart without
  // rows.
  EXPECT_EQ(textos(doc, QStringLiteral("lblPieza")).size(), 1);
  const auto inicialEtq = vistos(doc, QStringLiteral("lblOdontogramaInicial"));
  const auto finalEtq = vistos(doc, QStringLiteral("lblOdontogramaFinal"));
  ASSERT_EQ(inicialEtq.size(), 1);
  ASSERT_EQ(finalEtq.size(), 1);
  // Finding the teeth isn't enough, as they could have printed in the wrong slot. Each must stand
  // below the initial chart's label and above the final one's.
  for (const auto* e : vistos(doc, QStringLiteral("fldPieza"))) {
    EXPECT_GT(e->caja.top(), inicialEtq[0]->caja.top());
    EXPECT_LT(e->caja.top(), finalEtq[0]->caja.top());
  }
}

VELMORA_EN_CADA_MOTOR(HistoriaClinica);

}  // namespace
