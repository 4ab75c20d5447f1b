// The picture conversion: the fit rule, the square canvas, the quality, the
// drawing into a picture box and the decoding of outside pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include "clsGDIPlus.h"
#include "clsUtilidadesGDI.h"

namespace {
// Source size w x h, box X x Y and the size expected, nw x nh.
struct CasoAjuste {
  int w, h, X, Y, nw, nh;
};

QImage lisa(int w, int h, QColor color = Qt::red) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(color);
  return i;
}

// Compares channel by channel and ignores alpha. The margin absorbs what scaling and JPEG
// compression change in a flat colour.
bool parecido(QRgb a, QColor b, int tolerancia = 40) {
  return std::abs(qRed(a) - b.red()) <= tolerancia && std::abs(qGreen(a) - b.green()) <= tolerancia &&
         std::abs(qBlue(a) - b.blue()) <= tolerancia;
}

// Each test gets a new folder, removed with the fixture. Within one test the default names repeat,
// so a later call to guardar or a later conversion replaces the earlier file; results are loaded
// into a QImage before that happens.
class Conversion : public ::testing::Test {
 protected:
  // The suffix of the name chooses the file format. The check inside is an EXPECT because a fatal
  // assertion cannot be used in a function that returns a value.
  QString guardar(const QImage& i, const char* nombre = "fuente.png") {
    const QString ruta = dir_.filePath(QString::fromLatin1(nombre));
    EXPECT_TRUE(i.save(ruta));
    return ruta;
  }
  // Only makes the path; the file appears when a conversion writes it.
  QString salida(const char* nombre = "salida.jpg") { return dir_.filePath(QString::fromLatin1(nombre)); }
  QTemporaryDir dir_;
};
}  // namespace

// The factor is kept in single precision before it multiplies the other
// side: in double precision 800 x 600 would give 90 x 68 and 4000 x 3000
// would give 90 x 67 (half to even of 67.5 either way).
TEST(AjusteImagen, SigueLaReglaDeAjuste) {
  // A picture smaller than its box keeps its size: 200 x 100 in 300 x 300 stays as it is. 3000 x
  // 4000 in 104 x 64 has the factor 64 / 4000 = 0.016 and gives 48 x 64. A box side of zero or
  // less still gives one pixel, as in the last case.
  const CasoAjuste casos[] = {
      {1000, 500, 160, 160, 160, 80}, {200, 100, 300, 300, 200, 100}, {500, 500, 300, 300, 300, 300},
      {1000, 900, 78, 48, 78, 48},    {800, 600, 90, 90, 90, 67},     {4000, 3000, 90, 90, 90, 68},
      {4000, 3000, 300, 300, 300, 225}, {800, 600, 300, 300, 300, 225}, {600, 800, 300, 300, 225, 300},
      {50, 40, 300, 300, 50, 40},     {3000, 4000, 104, 64, 48, 64},  {10, 10, 0, -3, 1, 1},
  };
  for (const auto& c : casos) {
    const auto a = clsGDIPlus::Ajustar(c.w, c.h, c.X, c.Y);
    EXPECT_EQ(a.tamano, QSize(c.nw, c.nh)) << c.w << "x" << c.h << " in " << c.X << "x" << c.Y;
    // Whatever the box, fitting never enlarges a side.
    EXPECT_LE(a.tamano.width(), c.w);
    EXPECT_LE(a.tamano.height(), c.h);
  }
  // This pair fills the box exactly, 78 x 48, where keeping the proportions would give 53 x 48;
  // the result says so through `proporcional`.
  EXPECT_FALSE(clsGDIPlus::Ajustar(1000, 900, 78, 48).proporcional);
  EXPECT_TRUE(clsGDIPlus::Ajustar(800, 600, 90, 90).proporcional);
  // Halvings round half to even as well.
  EXPECT_EQ(clsGDIPlus::Mitad(5), 2);
  // 3.5 goes up to the even 4, while 2.5 went down to 2. Plain integer division would give 3 here.
  EXPECT_EQ(clsGDIPlus::Mitad(7), 4);
  EXPECT_EQ(clsGDIPlus::Mitad(80), 40);
}

TEST_F(Conversion, ElLienzoCuadradoCentraLaImagenSobreBlanco) {
  const clsGDIPlus gdi;
  // The arguments after the paths are quality, whether to scale, the box, the interpolation mode
  // and whether to centre the result on a square canvas.
  ASSERT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(1000, 500)), salida(), 95, true, 160, 160,
                                  InterpolationModeHighQualityBicubic, true),
            QVariant(true));
  const QImage r(salida());
  ASSERT_EQ(r.size(), QSize(160, 160));
  // The picture is 160 x 80 at 0, 40.
  EXPECT_TRUE(parecido(r.pixel(80, 20), Qt::white));
  // The picture covers rows 40 to 119. Rows 45 and 114 are a few pixels inside, so that the
  // blending at the border does not decide the result.
  EXPECT_TRUE(parecido(r.pixel(80, 45), Qt::red));
  EXPECT_TRUE(parecido(r.pixel(80, 114), Qt::red));
  EXPECT_TRUE(parecido(r.pixel(80, 140), Qt::white));
  // Almost at the left edge and already red: there is no margin across.
  EXPECT_TRUE(parecido(r.pixel(2, 80), Qt::red));

  // A tall one is centred across.
  ASSERT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(500, 1000, Qt::blue)), salida(), 95, true, 160, 160, 7, true),
            QVariant(true));
  // 500 x 1000 becomes 80 x 160 and starts at column 40, so column 20 falls in the white margin
  // and column 80 in the picture.
  const QImage alta(salida());
  ASSERT_EQ(alta.size(), QSize(160, 160));
  EXPECT_TRUE(parecido(alta.pixel(20, 80), Qt::white));
  EXPECT_TRUE(parecido(alta.pixel(80, 80), Qt::blue));
}

TEST_F(Conversion, SinEscalarNiHacerFaltaNoSeCuadra) {
  const clsGDIPlus gdi;
  // The square canvas is asked for, but the picture already fits its box and nothing is scaled, so
  // no canvas is added.
  ASSERT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(200, 100)), salida(), 95, true, 300, 300, 7, true), QVariant(true));
  EXPECT_EQ(QImage(salida()).size(), QSize(200, 100));
  // With scaling off the box is ignored, and so is the request for a square.
  ASSERT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(1000, 500)), salida(), 95, false, 160, 160, 7, true), QVariant(true));
  EXPECT_EQ(QImage(salida()).size(), QSize(1000, 500));
  // Scaled without the canvas: the file has the fitted size itself, here the stretched one.
  ASSERT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(1000, 900)), salida(), 95, true, 78, 48, 7, false), QVariant(true));
  EXPECT_EQ(QImage(salida()).size(), QSize(78, 48));
}

TEST_F(Conversion, LaConversionPublicaGuardaCalidad100DelMismoTamano) {
  QImage fuente(64, 48, QImage::Format_RGB32);
  // A varied picture, so that another quality would give other bytes. The red and green values
  // stay below 256: 63 x 4 is 252 and 47 x 5 is 235.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) fuente.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
  // BMP keeps every pixel, which the byte comparison below needs: both encodings must start from
  // equal pixels.
  const QString entrada = guardar(fuente, "dibujo.bmp");
  ASSERT_EQ(clsUtilidadesGDI().ArchivoBMP_a_JPEG(entrada, salida()), QVariant(true));
  QFile f(salida());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray publica = f.readAll();
  const auto propia = clsGDIPlus::JPEG(fuente, 100);
  ASSERT_TRUE(propia.has_value());
  // Equal bytes fix the quality and the encoder settings at once, more than comparing sizes or
  // colours would.
  EXPECT_EQ(publica, *propia);
  EXPECT_EQ(QImage::fromData(publica).size(), QSize(64, 48));
}

TEST_F(Conversion, LaCalidadSeAcotaEntre0Y100) {
  // The pattern changes sharply from pixel to pixel, so the file grows clearly with the quality; a
  // flat picture would hardly show it.
  QImage fuente(120, 90, QImage::Format_RGB32);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) fuente.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  const auto q0 = clsGDIPlus::JPEG(fuente, 0), q10 = clsGDIPlus::JPEG(fuente, 10), q90 = clsGDIPlus::JPEG(fuente, 90),
             q100 = clsGDIPlus::JPEG(fuente, 100);
  // Has to stop the test here, since the optionals are dereferenced below.
  ASSERT_TRUE(q0 && q10 && q90 && q100);
  EXPECT_LT(q10->size(), q90->size());
  EXPECT_LT(q90->size(), q100->size());
  // Values out of range are taken to the nearest end, and the result is the same to the byte.
  EXPECT_EQ(*clsGDIPlus::JPEG(fuente, -5), *q0);
  EXPECT_EQ(*clsGDIPlus::JPEG(fuente, 150), *q100);
  // A null picture gives no bytes at all instead of an empty array.
  EXPECT_FALSE(clsGDIPlus::JPEG(QImage(), 90).has_value());
}

TEST_F(Conversion, FallosYSinIniciar) {
  clsGDIPlus gdi;
  QFile basura(dir_.filePath(QStringLiteral("basura.png")));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write("esto no es una imagen");
  // Closed before converting so that the text is on disk when the file is read.
  basura.close();
  EXPECT_EQ(gdi.ArchivoBMP_a_JPEG(basura.fileName(), salida(), 90, false, 1, 1, 7, false), QVariant(false));
  EXPECT_EQ(gdi.ArchivoBMP_a_JPEG(dir_.filePath(QStringLiteral("no-existe.png")), salida(), 90, false, 1, 1, 7, false),
            QVariant(false));
  // The source is good here; what fails is writing into a folder that does not exist.
  EXPECT_EQ(gdi.ArchivoBMP_a_JPEG(guardar(lisa(10, 10)), dir_.filePath(QStringLiteral("no/hay/carpeta.jpg")), 90,
                                  false, 1, 1, 7, false),
            QVariant(false));
  // Once marked as not started, a conversion returns an invalid QVariant, which callers can tell
  // apart from the false of a failed one, and no output file is made. Drawing returns a null
  // picture.
  gdi.GdiPlusIniciado(false);
  EXPECT_FALSE(gdi.ArchivoBMP_a_JPEG(guardar(lisa(10, 10)), salida("nunca.jpg"), 90, false, 1, 1, 7, false).isValid());
  EXPECT_FALSE(QFile::exists(salida("nunca.jpg")));
  EXPECT_TRUE(gdi.DrawTHNPB(lisa(10, 10), QSize(50, 50), 3, 1, 0xFF000000).isNull());
}

TEST(DibujoEnCuadro, CentraAjustaYEnmarca) {
  const clsGDIPlus gdi;
  // Smaller than the box: its own size, centred.
  const QImage d = gdi.DrawTHNPB(lisa(20, 10), QSize(100, 50), InterpolationModeBilinear, 1, 0xFF000000);
  // The result has the size of the box. The picture starts at (100 - 20) / 2 = 40 and (50 - 10) /
  // 2 = 20, so it covers columns 40 to 59 and rows 20 to 29; the rest stays transparent.
  ASSERT_EQ(d.size(), QSize(100, 50));
  EXPECT_EQ(qAlpha(d.pixel(39, 20)), 0);
  // The frame lies on the picture's own outer pixels, as this corner and the opposite one show,
  // and not around them.
  EXPECT_EQ(d.pixel(40, 20), qRgba(0, 0, 0, 255));
  EXPECT_EQ(d.pixel(59, 29), qRgba(0, 0, 0, 255));
  EXPECT_EQ(d.pixel(45, 25), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(d.pixel(60, 25)), 0);
  // No frame with width 0.
  const QImage sin = gdi.DrawTHNPB(lisa(20, 10), QSize(100, 50), InterpolationModeBilinear, 0, 0xFF000000);
  EXPECT_EQ(sin.pixel(40, 20), qRgb(255, 0, 0));
  // Larger: fitted by the rule (800 x 600 into 90 x 90 is 90 x 67, at 0, 12).
  const QImage g = gdi.DrawTHNPB(lisa(800, 600), QSize(90, 90), InterpolationModeBilinear, 0, 0);
  // The free height is 90 - 67 = 23 and its half, 11.5, rounds to the even 12: rows 12 to 78 are
  // picture, and 11 and 79 are empty.
  EXPECT_EQ(qAlpha(g.pixel(45, 11)), 0);
  EXPECT_EQ(qAlpha(g.pixel(45, 12)), 255);
  EXPECT_TRUE(parecido(g.pixel(45, 12), Qt::red));
  // The last row must be fully opaque too: scaling may not blend the borders with the transparent
  // box.
  EXPECT_EQ(qAlpha(g.pixel(45, 78)), 255);
  EXPECT_TRUE(parecido(g.pixel(45, 78), Qt::red));
  EXPECT_EQ(qAlpha(g.pixel(45, 79)), 0);
  // Nothing to draw: the box empties.
  EXPECT_TRUE(gdi.DrawTHNPB(QImage(), QSize(90, 90), 3, 1, 0xFF000000).isNull());
  // A box without width is treated like a picture without pixels.
  EXPECT_TRUE(gdi.DrawTHNPB(lisa(5, 5), QSize(0, 90), 3, 1, 0xFF000000).isNull());
}

// A bitmap header that claims 30000 x 30000 pixels in a few bytes.
TEST(ImagenExterna, RechazaLoQueExcedeElLimiteYLoQueNoEsImagen) {
  QByteArray bmp(54, '\0');
  // The type of v decides how many bytes are written at the position, four here and two in pon16.
  auto pon32 = [&](int pos, quint32 v) { qToLittleEndian(v, bmp.data() + pos); };
  auto pon16 = [&](int pos, quint16 v) { qToLittleEndian(v, bmp.data() + pos); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The 54 bytes are the 14 of the file header and the 40 of the information header; the same
  // number at position 10 says where the pixels begin.
  pon32(2, 54);
  pon32(10, 54);
  pon32(14, 40);
  // Width and height, with 32 bits a pixel at position 28, claim 30000 x 30000 x 4 = 3600000000
  // bytes.
  pon32(18, 30000);
  pon32(22, 30000);
  pon16(26, 1);
  pon16(28, 32);
  EXPECT_TRUE(clsGDIPlus::LeerImagenExterna(bmp).isNull());
  EXPECT_TRUE(clsGDIPlus::LeerImagenExterna(QByteArray("no soy una imagen")).isNull());
  EXPECT_TRUE(clsGDIPlus::LeerImagenExterna(QByteArray()).isNull());

  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  // The counterpart of the rejections: an ordinary picture through the same function keeps its
  // size.
  ASSERT_TRUE(lisa(30, 20).save(&b, "PNG"));
  EXPECT_EQ(clsGDIPlus::LeerImagenExterna(png).size(), QSize(30, 20));
}
