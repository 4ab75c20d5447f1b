// Keyed transparency, colour values, the screen-depth rule and the
// library's numbered pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QTemporaryDir>

#include "graficos/Graficos.h"
#include "recursos/TablaImagenes.h"

namespace {
// QRgb is alpha, red, green, blue from the top byte down. The FF alpha is needed because pixel()
// on a Format_RGB32 image returns opaque values, so a constant without it would not compare equal.
constexpr QRgb kMagenta = 0xFFFF00FFu;
constexpr QRgb kVerde = 0xFF00FF00u;
constexpr QRgb kAmarillo = 0xFFFFFF00u;
constexpr QRgb kAzul = 0xFF0000FFu;

// 4x3: magenta all round a 2x1 yellow bar with one blue pixel.
QImage fuentePrueba() {
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(kMagenta);
  img.setPixel(1, 1, kAmarillo);
  img.setPixel(2, 1, kAzul);
  return img;
}

QImage lienzo(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}
}  // namespace

TEST(Graficos, ColourValuesKeepRedInTheLowByte) {
  struct Caso { qint32 entero; QRgb color; };
  // The integer holds blue, green and red from high to low: 0x123456 has red 56, green 34 and blue
  // 12 and becomes 0xFF563412. Magenta and green read the same in both orders, so the other rows
  // are the ones that catch a swap.
  const Caso casos[] = {{0xFF00FF, kMagenta}, {0x0000FF, 0xFFFF0000u}, {0xFF0000, kAzul},
                        {0x00FF00, kVerde}, {0x123456, 0xFF563412u}};
  for (const auto& c : casos) {
    EXPECT_EQ(Graficos::colorDesdeEntero(c.entero), c.color) << std::hex << c.entero;
    EXPECT_EQ(Graficos::enteroDesdeColor(c.color), c.entero);
  }
  EXPECT_EQ(Graficos::colorDesdeEntero(static_cast<qint32>(0x80FF00FFu)), kMagenta);
}

TEST(Graficos, TransparentBltKeepsTheBackgroundWhereTheSourceIsKeyed) {
  QImage destino = lienzo(6, 5, kVerde);
  const QImage fuente = fuentePrueba();
  const QImage antes = fuente.copy();
  // The source lands at (1,2), so its yellow pixel at (1,1) is expected at (2,3) and the blue one
  // at (3,3).
  Graficos::TransparentBlt(destino, fuente, 1, 2, Graficos::colorDesdeEntero(0xFF00FF));

  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      QRgb esperado = kVerde;
      if (x == 2 && y == 3) esperado = kAmarillo;
      if (x == 3 && y == 3) esperado = kAzul;
      EXPECT_EQ(destino.pixel(x, y), esperado) << x << "," << y;
    }
  EXPECT_EQ(fuente, antes);
}

TEST(Graficos, TransparentBltClipsAtEveryEdgeAndUsesTheGivenKey) {
  // Key red (0x0000FF as an integer): magenta is now a colour like any other.
  QImage fuente(2, 2, QImage::Format_RGB32);
  fuente.fill(0xFFFF0000u);
  fuente.setPixel(1, 1, kMagenta);
  // magentaEn is where the one unkeyed pixel, (1,1) in the source, should land. At offset (-1,-1)
  // that is (0,0); at (2,2) it is (3,3), outside the 3x3 canvas, which therefore stays green. A
  // value of (-1,-1) means that no magenta is expected.
  struct Caso { int x, y; QPoint magentaEn; };
  const Caso casos[] = {{-1, -1, {0, 0}}, {2, 2, {3, 3}}, {3, 0, {-1, -1}}, {10, 10, {-1, -1}}};
  for (const auto& c : casos) {
    QImage destino = lienzo(3, 3, kVerde);
    Graficos::TransparentBlt(destino, fuente, c.x, c.y, Graficos::colorDesdeEntero(0x0000FF));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(destino.pixel(x, y), QPoint(x, y) == c.magentaEn ? kMagenta : kVerde)
            << c.x << "," << c.y << " at " << x << "," << y;
  }
}

TEST(Graficos, FullyTransparentSourcePixelsAreKeptOutToo) {
  QImage fuente(2, 1, QImage::Format_ARGB32);
  // White is not the key, so its zero alpha alone has to keep this pixel out.
  fuente.setPixel(0, 0, 0x00FFFFFFu);
  fuente.setPixel(1, 0, 0xFF102030u);
  QImage destino = lienzo(2, 1, kVerde);
  Graficos::TransparentBlt(destino, fuente, 0, 0, kMagenta);
  EXPECT_EQ(destino.pixel(0, 0), kVerde);
  EXPECT_EQ(destino.pixel(1, 0), 0xFF102030u);
}

TEST(Graficos, NullImagesDrawNothing) {
  QImage destino = lienzo(2, 2, kVerde);
  Graficos::TransparentBlt(destino, QImage(), 0, 0, kMagenta);
  EXPECT_EQ(destino, lienzo(2, 2, kVerde));
  QImage nula;
  Graficos::TransparentBlt(nula, fuentePrueba(), 0, 0, kMagenta);
  EXPECT_TRUE(nula.isNull());
}

TEST(Graficos, KeyedBitmapsAndAlphaPicturesConvertBothWays) {
  QImage alfa(3, 1, QImage::Format_ARGB32);
  alfa.setPixel(0, 0, 0x00000000u);
  alfa.setPixel(1, 0, 0xFF112233u);
  alfa.setPixel(2, 0, 0x80000000u);
  const QImage bmp = Graficos::aBitmap(alfa);
  EXPECT_FALSE(bmp.hasAlphaChannel());
  // Fully transparent becomes the key and opaque pixels pass unchanged. Partial alpha is mixed
  // with the face colour: black at 128 of 255 leaves 127/255 of a grey near 240, about 120 or
  // 0x78. Mixed with magenta it would no longer equal the key and would show as a fringe.
  EXPECT_EQ(bmp.pixel(0, 0), kMagenta);
  EXPECT_EQ(bmp.pixel(1, 0), 0xFF112233u);
  EXPECT_EQ(bmp.pixel(2, 0), 0xFF787878u);  // half black on the face colour, no pink

  // The keyed pixel gets its transparency back. The blended one has lost its alpha for good, so it
  // is not compared.
  const QImage vuelta = Graficos::quitarColorTransparente(bmp, kMagenta);
  EXPECT_EQ(qAlpha(vuelta.pixel(0, 0)), 0);
  EXPECT_EQ(vuelta.pixel(1, 0), 0xFF112233u);
}

TEST(Graficos, ScreenDepthRule) {
  struct Caso { int pantalla, bpp; bool solo, ok; };
  // With solo set the two depths must be equal; without it a screen at least as deep as the
  // picture is enough, so 32 against 16 passes in one mode and fails in the other.
  const Caso casos[] = {{32, 16, false, true}, {32, 16, true, false}, {32, 32, true, true},
                        {16, 24, false, false}, {24, 24, false, true}, {8, 8, true, true}};
  for (const auto& c : casos)
    EXPECT_EQ(Graficos::coloresSuficientes(c.pantalla, c.bpp, c.solo), c.ok) << c.pantalla << " " << c.bpp;
}

TEST(TablaImagenes, ReadsRowsAndSkipsBadOnes) {
  // Fields are split by tabs. The icon may be empty, as in row 8, but row 9 fails on a zero width,
  // z on its number, and 10 for want of a size; each is skipped without losing the others.
  const auto t = TablaImagenes::leer(
      "# comment\n7\tgo-up\t16x12\t24\t#ff0000\t^\n8\t\t20x20\n9\tx\t0x5\nz\ty\t1x1\n10\tx\n");
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t.value(7).icono, QStringLiteral("go-up"));
  EXPECT_EQ(t.value(7).tamano, QSize(16, 12));
  EXPECT_EQ(t.value(7).color, QColor(255, 0, 0));
  EXPECT_EQ(t.value(7).glifo, QStringLiteral("^"));
  EXPECT_TRUE(t.value(8).icono.isEmpty());
  EXPECT_TRUE(t.value(8).color.isValid());
}

TEST(TablaImagenes, EveryLibraryPictureHasItsListedSize) {
  struct Caso { int numero; QSize tamano; };
  const Caso casos[] = {{101, {16, 16}}, {102, {16, 16}}, {103, {16, 16}}, {104, {16, 16}}, {105, {16, 16}},
                        {106, {16, 16}}, {107, {16, 16}}, {108, {16, 16}}, {112, {16, 16}}, {109, {14, 13}},
                        {110, {42, 46}}, {111, {48, 48}}, {25001, {48, 48}}, {501, {32, 32}}, {502, {32, 32}},
                        {503, {32, 32}}, {504, {32, 32}}, {25002, {97, 290}}, {25003, {32, 32}}};
  const auto& t = TablaImagenes::zelVuzazir();
  for (const auto& c : casos) {
    const QImage bmp = t.imagen(c.numero);
    EXPECT_EQ(bmp.size(), c.tamano) << c.numero;
    EXPECT_FALSE(bmp.hasAlphaChannel()) << c.numero;
    EXPECT_EQ(t.imagen(c.numero, TablaImagenes::Forma::Alfa).size(), c.tamano) << c.numero;
  }
  // These numbers sit just outside the listed groups; an unknown one gives a null image.
  for (int ausente : {0, 100, 113, 500, 505, 25000, 25004}) EXPECT_TRUE(t.imagen(ausente).isNull()) << ausente;
}

TEST(TablaImagenes, PlainDrawingStandsInWhenTheThemeLacksTheIcon) {
  TablaImagenes::Entrada e;
  e.icono = QStringLiteral("velmora-no-existe");
  e.tamano = QSize(20, 20);
  e.color = QColor(0x20, 0x40, 0x60);
  const QImage bmp = TablaImagenes::componer(e, TablaImagenes::Forma::Bitmap);
  ASSERT_EQ(bmp.size(), QSize(20, 20));
  EXPECT_EQ(bmp.pixel(0, 0), kMagenta);
  EXPECT_EQ(bmp.pixel(10, 10), 0xFF204060u);
}

TEST(TablaImagenes, ThemeIconIsLaidOnTheKeyColour) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("prueba/16x16/apps"));
  QFile indice(dir.filePath(QStringLiteral("prueba/index.theme")));
  ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
  indice.write("[Icon Theme]\nName=prueba\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\nType=Fixed\n");
  indice.close();
  QImage icono(16, 16, QImage::Format_ARGB32);
  icono.fill(Qt::transparent);
  // The painter is a temporary and ends with this statement, so the image is free to be saved
  // next.
  QPainter(&icono).fillRect(4, 4, 8, 8, QColor(200, 10, 10));
  ASSERT_TRUE(icono.save(dir.filePath(QStringLiteral("prueba/16x16/apps/velmora-prueba.png"))));

  // Theme path and name are global to the process. They are put back once both pictures are
  // composed, before anything is checked, so later tests see the old theme.
  const QStringList rutas = QIcon::themeSearchPaths();
  const QString tema = QIcon::themeName();
  QIcon::setThemeSearchPaths({dir.path()});
  QIcon::setThemeName(QStringLiteral("prueba"));

  TablaImagenes::Entrada e;
  e.icono = QStringLiteral("velmora-prueba");
  e.tamano = QSize(16, 16);
  e.color = QColor(Qt::black);
  const QImage bmp = TablaImagenes::componer(e, TablaImagenes::Forma::Bitmap);
  const QImage alfa = TablaImagenes::componer(e, TablaImagenes::Forma::Alfa);

  QIcon::setThemeSearchPaths(rutas);
  QIcon::setThemeName(tema);

  // The square covers 4 to 11 in both directions, so (8,8) lies in it and (0,0) does not.
  EXPECT_EQ(bmp.pixel(8, 8), 0xFFC80A0Au);
  EXPECT_EQ(bmp.pixel(0, 0), kMagenta);
  EXPECT_EQ(qAlpha(alfa.pixel(0, 0)), 0);
  EXPECT_EQ(alfa.pixel(8, 8), 0xFFC80A0Au);
}
