// Graphic label drawing on a recording surface with Carlito pinned: the
// price texts, where each layout puts its title, size, barcode, code and
// price, the barcode box on screen and 600-dpi devices, a label too low to
// draw, the word-wrapped title and a price that never loses a digit.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "AplicacionDibujo.h"
#include "FuenteFijada.h"
#include "ImpresionQt.h"
#include "SuperficieGrabada.h"
#include "labels/BarcodeRenderer.h"
#include "labels/DibujoEtiqueta.h"
#include "labels/clsEtiquetas.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
constexpr double kTwipsMm = 56.7;

class Dibujo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FijarCarlito()) << "Carlito (fonts-crosextra-carlito) is needed";
    motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
    pitidos = 0;
    DibujoEtiqueta::EstablecerPitido([this] { ++pitidos; });
  }
  void TearDown() override { DibujoEtiqueta::EstablecerPitido({}); }

  // The height of a line at `puntos` in Carlito, as any surface measures it.
  static double linea(double puntos = 9) {
    SuperficieGrabada s;
    s.NombreFuente(QStringLiteral("Calibri"));
    s.TamanoFuente(puntos);
    return s.AltoTexto(QString());
  }
  // One label as the page loop draws it, with the layout and price given.
  void pintar(SuperficieGrabada& s, double x, double y, double w, double h, qint32 formato, bool conPrecio,
              const char* precio = "1234", const QString& talla = {}, const QString& titulo = QStringLiteral("MRC Camisa"),
              bool caja = false) {
    motor->PintarEtiqueta(renderer, s, float(x), float(y), float(w), float(h), titulo, QStringLiteral("7591234567"),
                          QStringLiteral("CAMISA"), caja, conPrecio, M(precio), false, false, formato, true, talla);
  }
  static const SuperficieGrabada::Texto* buscar(const SuperficieGrabada& s, const QString& texto) {
    for (const auto& t : s.textos)
      if (t.texto == texto) return &t;
    return nullptr;
  }

  QTemporaryDir carpeta;
  AplicacionDibujo app;
  std::unique_ptr<clsEtiquetas> motor;
  BarcodeRenderer renderer;
  int pitidos = 0;
};

TEST_F(Dibujo, PriceTextsDropWholeDecimals) {
  const struct {
    bool simbolo;
    const char* precio;
    bool conversion;
    const char* texto;
  } casos[] = {
      {true, "1234", false, "Bs. 1.234"},
      {true, "1234.5", false, "Bs. 1.234,50"},
      {true, "1000000", false, "Bs. 1.000.000"},
      {false, "1234", false, " 1.234"},
      {true, "1234", true, "Bs. 1.234 / Bs.F. 1,23"},
      {true, "5000", true, "Bs. 5.000 / Bs.F. 5"},
      {false, "5000.5", true, "5.000,50 / Bs.F. 5"},
  };
  DibujoEtiqueta d(*motor);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(d.TextoPrecio(c.simbolo, M(c.precio), c.conversion), QString::fromUtf8(c.texto));
  }
}

// The generic layout: title at the top left, the barcode centred in the
// band below it, the code at the bottom left and the price at the bottom
// right, all in the base font; the barcode box follows the device's pixels.
TEST_F(Dibujo, GenericLayoutOnScreenAndPrinterPixels) {
  const struct {
    int dpi;
    double anchoMm, altoMm;
    double anchoBarras;  // pixels
  } casos[] = {
      // 50 mm on a 600-dpi printer: 280 twips narrower than the label.
      {600, 50, 25, (2835.0 - 280.0) / 2.4},
      {96, 50, 25, (2835.0 - 280.0) / 15.0},
      // A wide label: at most 3500 twips of barcode.
      {600, 100, 25, 3500.0 / 2.4},
  };
  const double h = linea();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dpi);
    SCOPED_TRACE(c.anchoMm);
    SuperficieGrabada s(c.dpi);
    const double X = 300, Y = 200, W = c.anchoMm * kTwipsMm, H = c.altoMm * kTwipsMm;
    pintar(s, X, Y, W, H, clsEtiquetas::eFormatoEtiquetasGenerico, true);
    const double tp = 1440.0 / c.dpi;

    const auto* titulo = buscar(s, QStringLiteral("MRC Camisa "));
    ASSERT_NE(titulo, nullptr);
    EXPECT_NEAR(titulo->x, X, 0.01);
    EXPECT_NEAR(titulo->y, Y, 0.01);
    EXPECT_DOUBLE_EQ(titulo->tamano, 9);

    const auto* codigo = buscar(s, QStringLiteral("7591234567"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_NEAR(codigo->x, X, 0.01);
    EXPECT_NEAR(codigo->y, Y + H - h, 0.01);

    const auto* precio = buscar(s, QStringLiteral("Bs. 1.234"));
    ASSERT_NE(precio, nullptr);
    EXPECT_NEAR(precio->y, Y + H - h, 0.01);
    EXPECT_DOUBLE_EQ(precio->tamano, 9);
    s.TamanoFuente(9);
    EXPECT_NEAR(precio->x + s.AnchoTexto(precio->texto), X + W, 0.01);

    ASSERT_EQ(s.barras.size(), 1);
    const auto& b = s.barras[0];
    EXPECT_EQ(b.valor, QStringLiteral("7591234567"));
    EXPECT_GT(b.barras, 10);
    const double F = W / tp, A = H / tp - 3 * h / tp - 2, D = std::min(A, 500 / tp);
    EXPECT_NEAR(b.destino.width(), c.anchoBarras, 0.01);
    EXPECT_NEAR(b.destino.height(), D, 0.01);
    EXPECT_NEAR(b.destino.left(), X / tp + (F - c.anchoBarras) / 2, 0.01);
    EXPECT_NEAR(b.destino.top(), Y / tp + 2 * h / tp + 2 + (A - D) / 2, 0.01);
  }
}

TEST_F(Dibujo, EachLayoutDrawsItsOwnParts) {
  const struct {
    const char* nombre;
    qint32 formato;
    bool conPrecio;
    bool titulo, barras, precioAbajo;
    const char* precioGrande;  // the price drawn larger than the base font
    bool precioArriba;         // the large price at the label's top
  } casos[] = {
      {"generic", clsEtiquetas::eFormatoEtiquetasGenerico, true, true, true, true, nullptr, false},
      {"generic without price", clsEtiquetas::eFormatoEtiquetasGenerico, false, true, true, false, nullptr, false},
      {"manufacturing", clsEtiquetas::eFormatoEtiquetasManufactura, true, true, true, false, nullptr, false},
      {"shelf talker", clsEtiquetas::eFormatoEtiquetasHablador, true, true, false, false, "Bs. 1.234", false},
      // Without a price shown, only the symbol goes: the price still prints.
      {"price only", clsEtiquetas::eFormatoEtiquetasSoloPrecio, false, false, false, false, " 1.234", true},
  };
  const double h = linea();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SuperficieGrabada s;
    const double X = 100, Y = 100, W = 60 * kTwipsMm, H = 30 * kTwipsMm;
    pintar(s, X, Y, W, H, c.formato, c.conPrecio);
    // The base font is back afterwards.
    EXPECT_DOUBLE_EQ(s.TamanoFuente(), 9);
    EXPECT_EQ(buscar(s, QStringLiteral("MRC Camisa ")) != nullptr, c.titulo);
    EXPECT_EQ(s.barras.size(), c.barras ? 1 : 0);
    const auto* abajo = buscar(s, QStringLiteral("Bs. 1.234"));
    EXPECT_EQ(abajo != nullptr && abajo->tamano == 9, c.precioAbajo);
    ASSERT_NE(buscar(s, QStringLiteral("7591234567")), nullptr);
    EXPECT_NEAR(buscar(s, QStringLiteral("7591234567"))->y, Y + H - h, 0.01);
    if (c.precioGrande) {
      const auto* p = buscar(s, QString::fromUtf8(c.precioGrande));
      ASSERT_NE(p, nullptr);
      EXPECT_GT(p->tamano, 9);
      EXPECT_NEAR(p->x, X, 0.01);
      EXPECT_NEAR(p->y, c.precioArriba ? Y : Y + 2 * h + 2, 0.01);
      // As large as fits the room left.
      s.TamanoFuente(p->tamano);
      EXPECT_LE(s.AnchoTexto(p->texto), W);
      EXPECT_LE(s.AltoTexto(p->texto), c.precioArriba ? H - 2 : H - 3 * h - 2);
      s.TamanoFuente(p->tamano + 0.1);
      EXPECT_TRUE(s.AnchoTexto(p->texto) > W || s.AltoTexto(p->texto) > (c.precioArriba ? H - 2 : H - 3 * h - 2));
    }
  }
}

// The size at the top right: a wide one starts at the size column's left
// edge (a fifth of the label), a short one ends at the label's right edge.
TEST_F(Dibujo, SizeTextSitsInItsColumn) {
  const struct {
    const char* talla;
    bool ancha;
  } casos[] = {{"M", false}, {"XXXXXXXXXXXXXXXXXXXXXL", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.talla);
    SuperficieGrabada s;
    const double X = 100, Y = 50, W = 50 * kTwipsMm, H = 25 * kTwipsMm;
    pintar(s, X, Y, W, H, clsEtiquetas::eFormatoEtiquetasGenerico, false, "0", QString::fromLatin1(c.talla));
    const auto* t = buscar(s, QString::fromLatin1(c.talla));
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->y, Y, 0.01);
    EXPECT_GE(t->tamano, 9);
    s.TamanoFuente(t->tamano);
    if (c.ancha) {
      EXPECT_NEAR(t->x, X + W - 0.2 * W, 0.01);
      EXPECT_DOUBLE_EQ(t->tamano, 9);
    } else {
      EXPECT_NEAR(t->x + s.AnchoTexto(t->texto), X + W, 0.01);
      // Grown while it fits the column, two lines high.
      EXPECT_GT(t->tamano, 9);
      EXPECT_LE(s.AltoTexto(t->texto), 2 * linea());
    }
    // The title keeps out of the size column.
    const auto* titulo = buscar(s, QStringLiteral("MRC Camisa "));
    ASSERT_NE(titulo, nullptr);
  }
}

TEST_F(Dibujo, ALabelTooLowOnlyBeeps) {
  const double h = linea();
  for (qint32 formato : {0, 1, 2, 3}) {
    SCOPED_TRACE(formato);
    SuperficieGrabada s;
    pitidos = 0;
    pintar(s, 0, 0, 50 * kTwipsMm, 2 * h, formato, true, "1234", QStringLiteral("M"), QStringLiteral("MRC Camisa"),
           true);
    EXPECT_EQ(pitidos, 1);
    EXPECT_TRUE(s.textos.isEmpty());
    EXPECT_TRUE(s.barras.isEmpty());
    EXPECT_TRUE(s.cajas.isEmpty());
    // Just high enough: drawn, no beep.
    pintar(s, 0, 0, 50 * kTwipsMm, 3 * h + 3.5, formato, true);
    EXPECT_EQ(pitidos, 1);
    EXPECT_FALSE(s.textos.isEmpty());
  }
}

TEST_F(Dibujo, TheTestBoxOutlinesTheLabel) {
  SuperficieGrabada s;
  pintar(s, 10, 20, 1000, 800, clsEtiquetas::eFormatoEtiquetasGenerico, false, "0", {}, QStringLiteral("A"), true);
  ASSERT_EQ(s.cajas.size(), 1);
  EXPECT_NEAR(s.cajas[0].x1, 10, 0.01);
  EXPECT_NEAR(s.cajas[0].y1, 20, 0.01);
  EXPECT_NEAR(s.cajas[0].x2, 1010, 0.01);
  EXPECT_NEAR(s.cajas[0].y2, 820, 0.01);
}

// A price wider than its room is drawn whole in a smaller font.
TEST_F(Dibujo, APriceIsNeverCut) {
  const struct {
    const char* nombre;
    qint32 formato;
    double anchoMm;
    double parte;  // of the width the price may take
  } casos[] = {
      {"generic", clsEtiquetas::eFormatoEtiquetasGenerico, 25, 0.7},
      {"price only", clsEtiquetas::eFormatoEtiquetasSoloPrecio, 12, 1.0},
      {"shelf talker", clsEtiquetas::eFormatoEtiquetasHablador, 12, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SuperficieGrabada s;
    const double X = 100, W = c.anchoMm * kTwipsMm, H = 25 * kTwipsMm;
    pintar(s, X, 0, W, H, c.formato, true, "123456789.5");
    const auto* p = buscar(s, QStringLiteral("Bs. 123.456.789,50"));
    ASSERT_NE(p, nullptr) << "the whole price";
    EXPECT_LT(p->tamano, 9);
    s.TamanoFuente(p->tamano);
    EXPECT_LE(s.AnchoTexto(p->texto), c.parte * W + 0.01);
    if (c.formato == clsEtiquetas::eFormatoEtiquetasGenerico) {
      EXPECT_NEAR(p->x + s.AnchoTexto(p->texto), X + W, 0.01);
    }
  }
}

TEST_F(Dibujo, ParagraphsWrapCutLongWordsAndStopAtTheirHeight) {
  const double h = linea();
  const struct {
    const char* nombre;
    const char* texto;
    double ancho;
    double altoLineas;
    QStringList lineas;
  } casos[] = {
      {"one line", "Camisa azul", 3000, 2.5, {"Camisa azul "}},
      {"wrapped", "Camisa azul de manga larga", 1200, 2.5, {"Camisa azul de ", "manga larga "}},
      // Two lines and a half: the words left for a third are not printed.
      {"too long", "Camisa azul de manga larga talla grande", 1200, 2.5, {"Camisa azul de ", "manga larga "}},
      {"three lines", "Camisa azul de manga larga talla grande", 1200, 3, {"Camisa azul de ", "manga larga ", "talla grande "}},
      {"trailing blanks", "Lapiz   ", 3000, 2.5, {"Lapiz "}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SuperficieGrabada s;
    s.NombreFuente(QStringLiteral("Calibri"));
    s.TamanoFuente(9);
    motor->PutParagraph(s, 50, 70, float(c.ancho), float(c.altoLineas * h), QString::fromLatin1(c.texto));
    QStringList vistas;
    for (const auto& t : s.Visibles()) {
      vistas << t.texto;
      EXPECT_NEAR(t.x, 50, 0.01);
      EXPECT_LE(s.AnchoTexto(t.texto), c.ancho);
    }
    EXPECT_EQ(vistas, c.lineas);
    for (int i = 0; i < s.Visibles().size(); ++i) EXPECT_NEAR(s.Visibles()[i].y, 70 + i * s.AltoTexto(QStringLiteral("H")), 0.01);
  }
  // One word wider than the width: cut, with three dots.
  SuperficieGrabada s;
  s.TamanoFuente(9);
  const double ancho = 700;
  motor->PutParagraph(s, 0, 0, float(ancho), float(2.5 * h), QStringLiteral("Electrodomesticos"));
  ASSERT_EQ(s.Visibles().size(), 1);
  const QString cortada = s.Visibles()[0].texto.trimmed();
  EXPECT_TRUE(cortada.endsWith(QStringLiteral("..."))) << cortada.toStdString();
  EXPECT_TRUE(QStringLiteral("Electrodomesticos").startsWith(cortada.chopped(3)));
  EXPECT_GT(cortada.size(), 4);
  EXPECT_LT(s.AnchoTexto(cortada + QLatin1Char('.')), ancho);
}

TEST_F(Dibujo, TextFittingHelpers) {
  SuperficieGrabada s;
  s.TamanoFuente(9);
  // Alignment codes.
  const double w = s.AnchoTexto(QStringLiteral("Hola")), alto = s.AltoTexto(QStringLiteral("Hola"));
  const struct {
    int horizontal, vertical;
    double x, y;
  } casos[] = {{0, 3, 1000 - w, 500}, {1, 1, 1000 - w / 2, 500 - alto / 2}, {2, 4, 1000, 500 - alto}};
  for (const auto& c : casos) {
    s.Limpiar();
    DibujoEtiqueta::ImprimirTextoAlineado(s, 1000, 500, QStringLiteral("Hola"), c.horizontal, c.vertical);
    ASSERT_EQ(s.textos.size(), 1);
    EXPECT_NEAR(s.textos[0].x, c.x, 0.01);
    EXPECT_NEAR(s.textos[0].y, c.y, 0.01);
  }
  QString t = QStringLiteral("Camisa azul");
  DibujoEtiqueta::RecortarTextoAncho(s, t, 100, 100 + s.AnchoTexto(QStringLiteral("Camisa")) + 1);
  EXPECT_EQ(t, QStringLiteral("Camisa"));
  double paso = 0.1;
  DibujoEtiqueta::AjustarTamanoFuente(s, QStringLiteral("M"), 9, 100, 100, paso);
  EXPECT_DOUBLE_EQ(s.TamanoFuente(), 9) << "never below the starting size";
}

TEST_F(Dibujo, TheEnginesRendererIsReplaceable) {
  EXPECT_NE(motor->ControlBarcode(), nullptr);
  BarcodeRenderer otro;
  motor->ControlBarcode(&otro);
  EXPECT_EQ(motor->ControlBarcode(), &otro);
  motor->ControlBarcode(nullptr);
  EXPECT_NE(motor->ControlBarcode(), nullptr);
  EXPECT_EQ(motor->ControlBarcode()->Simbologia(), BarcodeRenderer::SimbologiaCode128());
  // Nothing to encode, or a box of no size: nothing painted.
  SuperficieGrabada s;
  BarcodeRenderer r;
  EXPECT_FALSE(r.PaintAt(s, 0, 0, 100, 50));
  r.Caption(QStringLiteral("123"));
  EXPECT_FALSE(r.PaintAt(s, 0, 0, 0, 50));
  EXPECT_TRUE(r.PaintAt(s, 0, 0, 100, 50));
  ASSERT_EQ(s.barras.size(), 1);
  EXPECT_EQ(s.barras[0].destino, QRectF(0, 0, 100, 50));
}

}  // namespace
