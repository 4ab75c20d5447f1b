// The page loop of graphic printing on a recording device: the grid of
// columns and rows, page breaks on sheets, separate jobs, continuous paper,
// labels of no copies, a definition edited to no columns, no definition,
// no printer; the barcodes read from the cost layers first, on both
// engines.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "AplicacionDibujo.h"
#include "DispositivoGrabado.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "FuenteFijada.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include <QSet>

#include "PruebaServiciosDB.h"
#include "componente/DocumentoReporte.h"
#include "labels/DibujoEtiqueta.h"
#include "labels/ImpresionGraficaEtiquetas.h"
#include "labels/clsEtiquetas.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// 3 columns and 8 rows of 50 × 25 mm labels, margins 5 and 10 mm, gaps 2
// and 3 mm (hundredths of a millimetre, as the file keeps them).
typeModoImpresionEtiquetas hoja(int columnas = 3, int filas = 8) {
  typeModoImpresionEtiquetas d;
  d.MaxColumnasPorPagina = columnas;
  d.MaxFilasPorPagina = filas;
  d.vOffSetX = 500;
  d.vOffSetY = 1000;
  d.SeparacionHorizontal = 200;
  d.SeparacionVertical = 300;
  d.AnchoImpresion = 5000;
  d.AlturaImpresion = 2500;
  d.Papel_Tamano = 9;
  d.NombreImpresora = QStringLiteral("Etiquetadora");
  d.BandejaImpresora = 1;
  return d;
}

typeEtiquetasAImprimir etiqueta(const QString& item, int copias) {
  typeEtiquetasAImprimir r;
  r.idItem = item;
  r.idMarca = QStringLiteral("MRC");
  r.Descripcion = item;
  r.Barcode = QStringLiteral("B") + item;
  r.Repetir = copias;
  r.PrecioConImpuesto = M("112");
  r.PrecioConImpuestoC = QStringLiteral("Bs. 112,00");
  return r;
}

// Where each label of the run landed: its column and row on its page
// (from its title's position), its job and page.
struct Lugar {
  QString item;
  int columna, fila, trabajo, pagina;
  bool operator==(const Lugar&) const = default;
};
void PrintTo(const Lugar& l, std::ostream* os) {
  *os << l.item.toStdString() << "@c" << l.columna << "r" << l.fila << "j" << l.trabajo << "p" << l.pagina;
}

class Grilla : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FijarCarlito());
    motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
    DibujoEtiqueta::EstablecerPitido([] {});
  }
  void TearDown() override { DibujoEtiqueta::EstablecerPitido({}); }

  QList<Lugar> lugares(const DispositivoGrabado& d, const typeModoImpresionEtiquetas& def, double arriba = -1) {
    const auto t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(def);
    const double top = arriba < 0 ? t.vOffSetY : arriba;
    QList<Lugar> r;
    for (const auto& x : d.superficie.textos) {
      if (!x.texto.startsWith(QStringLiteral("MRC "))) continue;
      const double c = (x.x - t.vOffSetX) / (t.AnchoImpresion + t.SeparacionHorizontal);
      const double f = (x.y - top) / (t.AlturaImpresion + t.SeparacionVertical);
      EXPECT_NEAR(c, std::round(c), 1e-3) << x.texto.toStdString();
      EXPECT_NEAR(f, std::round(f), 1e-3) << x.texto.toStdString();
      r.append({x.texto.mid(4).trimmed(), int(std::lround(c)) + 1, int(std::lround(f)) + 1, x.trabajo, x.pagina});
    }
    return r;
  }
  bool imprimir(DispositivoGrabado& d, const typeModoImpresionEtiquetas& def) {
    return ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d, def);
  }

  QTemporaryDir carpeta;
  AplicacionDibujo app;
  MensajesGuionados mensajes;
  std::unique_ptr<clsEtiquetas> motor;
};

TEST_F(Grilla, MeasuresBecomeTwips) {
  const struct {
    float centesimas;
    double twips;
  } casos[] = {{1250, 708.75}, {0, 0}, {5000, 2835}, {100, 56.7}};
  for (const auto& c : casos) {
    typeModoImpresionEtiquetas d;
    d.vOffSetX = d.vOffSetY = d.SeparacionHorizontal = d.SeparacionVertical = d.AnchoImpresion = d.AlturaImpresion =
        c.centesimas;
    const auto t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(d);
    for (float v : {t.vOffSetX, t.vOffSetY, t.SeparacionHorizontal, t.SeparacionVertical, t.AnchoImpresion,
                    t.AlturaImpresion})
      EXPECT_NEAR(v, c.twips, 1e-3);
  }
  EXPECT_DOUBLE_EQ(ImpresionGraficaEtiquetas::MilimetrosATwips(2, false), 1134);
  // The grid's own paper: margins, columns and rows (a roll: one row).
  const auto t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(hoja());
  EXPECT_NEAR(ImpresionGraficaEtiquetas::TamanoPropio(t).width(), 56.7 * (5 + 3 * 52), 1e-2);
  EXPECT_NEAR(ImpresionGraficaEtiquetas::TamanoPropio(t).height(), 56.7 * (10 + 8 * 28), 1e-2);
  const auto rollo = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(hoja(1, 0));
  EXPECT_NEAR(ImpresionGraficaEtiquetas::TamanoPropio(rollo).height(), 56.7 * (10 + 28), 1e-2);
}

TEST_F(Grilla, SheetsFillRowsAndBreakPages) {
  struct Caso {
    const char* nombre;
    QList<typeEtiquetasAImprimir> cola;
    typeModoImpresionEtiquetas definicion;
    QList<Lugar> esperado;
    QList<int> paginasPorTrabajo;
  };
  QList<Caso> casos;
  {
    // Ten copies on three columns: rows 1 to 3 full, one label on row 4.
    Caso c{"ten copies", {etiqueta(QStringLiteral("A"), 10)}, hoja(), {}, {1}};
    for (int i = 0; i < 10; ++i) c.esperado.append({QStringLiteral("A"), i % 3 + 1, i / 3 + 1, 1, 1});
    casos.append(c);
  }
  {
    // 25 labels of one copy: a row each, pages break after rows 8, 16, 24.
    Caso c{"twenty-five records", {}, hoja(), {}, {4}};
    for (int i = 0; i < 25; ++i) {
      const QString n = QString::number(i + 1);
      c.cola.append(etiqueta(n, 1));
      c.esperado.append({n, 1, i % 8 + 1, 1, i / 8 + 1});
    }
    casos.append(c);
  }
  {
    // Every full page a job of its own; no empty job after the last full one.
    for (int total : {25, 24}) {
      Caso c{total == 25 ? "separate jobs" : "separate jobs, last page full", {}, hoja(), {}, {}};
      c.definicion.TrabajosSeparados = true;
      for (int i = 0; i < total; ++i) {
        const QString n = QString::number(i + 1);
        c.cola.append(etiqueta(n, 1));
        c.esperado.append({n, 1, i % 8 + 1, i / 8 + 1, 1});
      }
      for (int j = 0; j < (total + 7) / 8; ++j) c.paginasPorTrabajo.append(1);
      casos.append(c);
    }
  }
  {
    // No copies still takes its row.
    Caso c{"no copies", {etiqueta(QStringLiteral("A"), 1), etiqueta(QStringLiteral("B"), 0), etiqueta(QStringLiteral("C"), 2)},
           hoja(), {{QStringLiteral("A"), 1, 1, 1, 1}, {QStringLiteral("C"), 1, 3, 1, 1}, {QStringLiteral("C"), 2, 3, 1, 1}},
           {1}};
    casos.append(c);
  }
  {
    // A file edited to no columns prints one label a row.
    Caso c{"no columns", {etiqueta(QStringLiteral("A"), 3)}, hoja(0, 8),
           {{QStringLiteral("A"), 1, 1, 1, 1}, {QStringLiteral("A"), 1, 2, 1, 1}, {QStringLiteral("A"), 1, 3, 1, 1}},
           {1}};
    casos.append(c);
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    motor->Cola_Vaciar();
    for (const auto& r : c.cola) motor->Cola_AgregarEtiqueta(r);
    DispositivoGrabado d;
    EXPECT_TRUE(imprimir(d, c.definicion));
    EXPECT_EQ(d.pedida, QStringLiteral("Etiquetadora"));
    EXPECT_EQ(d.preparado, 1);
    EXPECT_EQ(d.terminado, 1);
    EXPECT_EQ(lugares(d, c.definicion), c.esperado);
    EXPECT_EQ(d.paginasPorTrabajo, c.paginasPorTrabajo);
    // The queue stays for another run.
    EXPECT_EQ(motor->ColaEtiquetas().size(), c.cola.size());
  }
}

// Continuous paper: no counted breaks; a new page, at its very top, once
// the printer's position has passed the printable height. A label is never
// cut by the page end: one that would pass it starts the next page whole.
TEST_F(Grilla, ARollBreaksByThePrintableHeight) {
  const auto def = hoja(1, 0);
  const auto t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(def);
  const double paso = t.AlturaImpresion + t.SeparacionVertical;
  // Two labels fit; the third one's bottom would pass the end.
  const double alto = t.vOffSetY + 2 * paso + t.AlturaImpresion - 50;
  for (int i = 0; i < 5; ++i) motor->Cola_AgregarEtiqueta(etiqueta(QString::number(i + 1), 1));
  DispositivoGrabado d(alto);
  EXPECT_TRUE(imprimir(d, def));
  QList<std::pair<double, int>> tops;
  for (const auto& x : d.superficie.textos)
    if (x.texto.startsWith(QStringLiteral("MRC "))) tops.append({x.y, x.pagina});
  ASSERT_EQ(tops.size(), 5);
  const QList<std::pair<double, int>> esperado = {
      {t.vOffSetY, 1}, {t.vOffSetY + paso, 1}, {0, 2}, {paso, 2}, {2 * paso, 2}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(tops[i].first, esperado[i].first, 0.05);
    EXPECT_EQ(tops[i].second, esperado[i].second);
  }
  EXPECT_EQ(d.Trabajos(), 1);
}

// The page end falls in the middle of the third label: its title, barcode
// and code all go to the next page, none stays behind.
TEST_F(Grilla, ARollNeverCutsALabel) {
  const auto def = hoja(1, 0);
  const auto t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(def);
  const double paso = t.AlturaImpresion + t.SeparacionVertical;
  const double alto = t.vOffSetY + 2 * paso + t.AlturaImpresion / 2;
  for (int i = 0; i < 3; ++i) motor->Cola_AgregarEtiqueta(etiqueta(QString::number(i + 1), 1));
  DispositivoGrabado d(alto);
  EXPECT_TRUE(imprimir(d, def));
  QSet<int> paginasTercera;
  for (const auto& x : d.superficie.textos)
    if (x.texto.trimmed() == QStringLiteral("MRC 3") || x.texto.trimmed() == QStringLiteral("B3"))
      paginasTercera.insert(x.pagina);
  EXPECT_EQ(paginasTercera, QSet<int>{2});
}

TEST_F(Grilla, NothingPrintsWithoutDefinitionOrPrinter) {
  motor->Cola_AgregarEtiqueta(etiqueta(QStringLiteral("A"), 1));
  {
    // The stored page cannot be read.
    DispositivoGrabado d;
    ImpresionGraficaEtiquetas impresion(*motor);
    impresion.EstablecerCargador([](typeModoImpresionEtiquetas&) { return false; });
    EXPECT_FALSE(impresion.ImprimirModoGrafico(d));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, ImpresionGraficaEtiquetas::MensajeSinDefinicion());
    EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
    EXPECT_TRUE(d.superficie.textos.isEmpty());
    EXPECT_EQ(d.preparado, 0);
  }
  {
    // The loaded definition is printed.
    DispositivoGrabado d;
    ImpresionGraficaEtiquetas impresion(*motor);
    impresion.EstablecerCargador([](typeModoImpresionEtiquetas& def) {
      def = hoja();
      return true;
    });
    EXPECT_TRUE(impresion.ImprimirModoGrafico(d));
    EXPECT_FALSE(d.superficie.textos.isEmpty());
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
  }
  {
    mensajes.limpiar();
    auto def = hoja();
    def.NombreImpresora = QStringLiteral("Sin Instalar");
    DispositivoGrabado d;
    EXPECT_FALSE(imprimir(d, def));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, ImpresionGraficaEtiquetas::MensajeSinImpresora(QStringLiteral("Sin Instalar")));
    EXPECT_TRUE(
        mensajes.ultima().texto.startsWith(QStringLiteral("No se puede ubicar la impresora en el sistema\nSin Instalar")));
    EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
    EXPECT_TRUE(mensajes.ultima().titulo.isEmpty()) << "the product's name";
    EXPECT_TRUE(d.superficie.textos.isEmpty());
    EXPECT_EQ(d.preparado, 0);
  }
}

// A workstation with no printer at all sees the labels in the preview: one
// picture a page, as many pages as the sheet's grid takes, nothing on the
// printer and nothing said; without a viewer it is told so.
TEST_F(Grilla, SinNingunaImpresoraLasEtiquetasVanALaVistaPrevia) {
  QList<DocumentoReporte> vistas;
  motor->EstablecerVistaPrevia(
      [&](const DocumentoReporte& d) {
        vistas << d;
        return true;
      },
      this);
  // 5 labels of one copy on a sheet of 1 column and 2 rows: 3 pages.
  for (const char* item : {"A", "B", "C", "D", "E"}) motor->Cola_AgregarEtiqueta(etiqueta(QString::fromLatin1(item), 1));
  DispositivoGrabado d;
  d.impresoras.clear();
  EXPECT_TRUE(imprimir(d, hoja(1, 2)));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(d.preparado, 0);
  EXPECT_TRUE(d.superficie.textos.isEmpty());
  ASSERT_EQ(vistas.size(), 1);
  const DocumentoReporte& v = vistas.front();
  ASSERT_EQ(v.paginas.size(), 3);
  // The sheet's paper: code 9, A4.
  EXPECT_NEAR(v.pagina.ancho, 11906, 20);
  for (const PaginaReporte& p : v.paginas) {
    ASSERT_EQ(p.elementos.size(), 1);
    const QImage& i = p.elementos.front().imagen;
    ASSERT_FALSE(i.isNull());
    // Something was drawn on every page.
    bool tinta = false;
    for (int y = 0; y < i.height() && !tinta; y += 2)
      for (int x = 0; x < i.width() && !tinta; x += 2) tinta = qGray(i.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta);
  }

  mensajes.limpiar();
  motor->EstablecerVistaPrevia({}, nullptr);
  EXPECT_FALSE(imprimir(d, hoja(1, 2)));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("No hay ninguna impresora instalada")));
}

// End to end: the page stored in the definition file is the one printed;
// one edited to no columns still prints a label a row.
TEST_F(Grilla, TheStoredPageIsPrinted) {
  app.Conceder(25025);
  const struct {
    const char* nombre;
    typeModoImpresionEtiquetas definicion;
    int copias;
    QList<Lugar> esperado;
  } casos[] = {
      {"three columns",
       hoja(),
       4,
       {{QStringLiteral("A"), 1, 1, 1, 1},
        {QStringLiteral("A"), 2, 1, 1, 1},
        {QStringLiteral("A"), 3, 1, 1, 1},
        {QStringLiteral("A"), 1, 2, 1, 1}}},
      {"no columns", hoja(0, 8), 2, {{QStringLiteral("A"), 1, 1, 1, 1}, {QStringLiteral("A"), 1, 2, 1, 1}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(motor->GuardarConfiguracionEtiquetas(c.definicion));
    motor->Cola_Vaciar();
    motor->Cola_AgregarEtiqueta(etiqueta(QStringLiteral("A"), c.copias));
    DispositivoGrabado d;
    ASSERT_TRUE(ImpresionGraficaEtiquetas(*motor).ImprimirModoGrafico(d));
    EXPECT_EQ(d.pedida, QStringLiteral("Etiquetadora"));
    EXPECT_EQ(d.definicion.Papel_Tamano, 9);
    EXPECT_EQ(d.definicion.BandejaImpresora, 1);
    EXPECT_NEAR(d.definicion.AnchoImpresion, 2835, 0.01);
    EXPECT_EQ(lugares(d, hoja()), c.esperado);
  }
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

TEST_F(Grilla, TheLabelArgumentsComeFromTheRecord) {
  auto r = etiqueta(QStringLiteral("A"), 1);
  r.TituloPatronCantidad = QStringLiteral("XL");
  motor->Cola_AgregarEtiqueta(r);
  auto sinPrecio = etiqueta(QStringLiteral("B"), 1);
  sinPrecio.PrecioConImpuestoC.clear();
  motor->Cola_AgregarEtiqueta(sinPrecio);
  DispositivoGrabado d;
  ASSERT_TRUE(imprimir(d, hoja()));
  QStringList vistos;
  for (const auto& x : d.superficie.Visibles()) vistos << x.texto.trimmed();
  EXPECT_TRUE(vistos.contains(QStringLiteral("XL")));
  EXPECT_EQ(vistos.count(QStringLiteral("Bs. 112")), 1) << vistos.join(u'|').toStdString();
  ASSERT_EQ(d.superficie.barras.size(), 2);
  // Without a layer of its own (no database here) the record's code.
  EXPECT_EQ(d.superficie.barras[0].valor, QStringLiteral("BA"));
  EXPECT_EQ(d.superficie.barras[1].valor, QStringLiteral("BB"));
  // The engine's page check is the run's only while it lasts.
  float x = 0, y = 99999;
  motor->PendienteNuevaPagina(x, y);
  EXPECT_EQ(y, 99999);
}

// --- Barcodes of the cost layers, read before the first page.

class CodigosDeCapa : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(FijarCarlito());
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    for (const char* sql :
         {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV', 'I')",
          "INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'U')",
          "INSERT INTO Items (idItem, Descripcion) VALUES ('LAPIZ', 'Lapiz')",
          "INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('LAPIZ', 'UND')",
          "INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV', 'LAPIZ', 'UND')",
          "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaBarcode) "
          "VALUES ('INV', 'LAPIZ', 'UND', 'C1', '7591234')",
          "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES ('INV', 'LAPIZ', 'UND', 'C2')"})
      ejecutar(QString::fromLatin1(sql));
    QString error;
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("etqd"), conexion, error))
        << error.toStdString();
    programa = std::make_unique<clsDB>();
    programa->Conexion(conexion);
    app = std::make_unique<AplicacionDibujo>(programa.get());
    etiquetas = std::make_unique<clsEtiquetas>(app.get(), carpeta.path());
    DibujoEtiqueta::EstablecerPitido([] {});
  }
  void TearDown() override {
    DibujoEtiqueta::EstablecerPitido({});
    etiquetas.reset();
    app.reset();
    programa.reset();
    conexion = QSqlDatabase();
    if (db().isOpen()) estacion.Cerrar(db());
    PruebaServiciosDB::TearDown();
  }

  QTemporaryDir carpeta;
  EstacionDiaria estacion;
  QSqlDatabase conexion;
  std::unique_ptr<clsDB> programa;
  std::unique_ptr<AplicacionDibujo> app;
  std::unique_ptr<clsEtiquetas> etiquetas;
};

TEST_P(CodigosDeCapa, TheLayersCodeElseTheRecordsElseNone) {
  const struct {
    const char* capa;
    const char* barcode;
    const char* impreso;
  } casos[] = {{"C1", "OTRO", "7591234"}, {"C2", "REC2", "REC2"}, {"C2", "", ""}, {"C9", "REC9", "REC9"}};
  for (const auto& c : casos) {
    typeEtiquetasAImprimir r;
    r.idItem = QStringLiteral("LAPIZ");
    r.idUnidad = QStringLiteral("UND");
    r.idCapa = QString::fromLatin1(c.capa);
    r.Barcode = QString::fromLatin1(c.barcode);
    r.Descripcion = QStringLiteral("Lapiz");
    r.Repetir = 1;
    etiquetas->Cola_AgregarEtiqueta(r);
  }
  ImpresionGraficaEtiquetas impresion(*etiquetas);
  QStringList esperados;
  for (const auto& c : casos) esperados << QString::fromLatin1(c.impreso);
  EXPECT_EQ(impresion.CodigosDeLaCola(), esperados);

  DispositivoGrabado d;
  ASSERT_TRUE(impresion.ImprimirModoGrafico(d, hoja()));
  // A blank code paints no bars.
  QStringList pintados;
  for (const auto& b : d.superficie.barras) pintados << b.valor;
  EXPECT_EQ(pintados, (QStringList{"7591234", "REC2", "REC9"}));
}

VELMORA_EN_CADA_MOTOR(CodigosDeCapa);

}  // namespace
