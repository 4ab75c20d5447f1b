// The picture services on real widgets: pictures on controls, keyed
// drawing on a picture box, and the colour-depth test.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "graficos/Graficos.h"
#include "errores/ErrorVB.h"
#include "recursos/ModulosRecursos.h"
#include "ui/DibujoControles.h"
#include "ui/PictureBox.h"

namespace {
// A QRgb is 0xAARRGGBB, so the leading FF means opaque. pixel() on an RGB32 image also reports FF
// for alpha, which lets the tests compare whole values.
constexpr QRgb kMagenta = 0xFFFF00FFu;
// Differs from both colours used in diana(), so a pixel that still has this value was either keyed
// out or never drawn on.
constexpr QRgb kFondo = 0xFF204080u;

// A picture button of the kind that keeps its picture in "PictureNormal".
class BotonConImagen : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QPixmap PictureNormal READ pictureNormal WRITE setPictureNormal)
 public:
  QPixmap pictureNormal() const { return p_; }
  void setPictureNormal(const QPixmap& p) { p_ = p; }

 private:
  QPixmap p_;
};

// The size matters to the callers: they loop over exactly these pixels of the surface. The caller
// owns the box, and it is never shown.
std::unique_ptr<PictureBox> caja(int w, int h) {
  auto pb = std::make_unique<PictureBox>();
  pb->resize(w, h);
  pb->setBackColor(QColor::fromRgb(kFondo));
  return pb;
}

// 3x3 magenta with a red centre.
QPixmap diana() {
  // RGB32 carries no transparency, so the magenta can only vanish by being matched against the key
  // colour.
  QImage img(3, 3, QImage::Format_RGB32);
  img.fill(kMagenta);
  img.setPixel(1, 1, 0xFFFF0000u);
  return QPixmap::fromImage(img);
}
}  // namespace

TEST(GDI_TransparentBlt, LeavesTheBoxBackgroundWhereTheBitmapIsMagenta) {
  auto pb = caja(6, 6);
  const QPixmap src = diana();
  // Taken before the call and compared at the end, to catch a drawing routine that masks the
  // caller's bitmap in place.
  const QImage antes = src.toImage();
  DibujoControles::GDI_TransparentBlt(pb.get(), src, 2, 1, Graficos::kColorTransparente);
  const QImage& s = pb->superficie();
  // The bitmap goes at (2, 1) and its red centre is at (1, 1), so the red must land on (3, 2). The
  // eight magenta pixels around it and the rest of the box keep the background.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(s.pixel(x, y), (x == 3 && y == 2) ? 0xFFFF0000u : kFondo) << x << "," << y;
  EXPECT_EQ(src.toImage(), antes);
}

TEST(GDI_TransparentBlt, AnythingButAPictureBoxIsLeftAlone) {
  QPushButton boton(QStringLiteral("x"));
  QLabel etiqueta;
  // The button, the label and the null pointer must all make the call return without effect. For
  // the null pointer, getting past the call is the whole check.
  DibujoControles::GDI_TransparentBlt(&boton, diana(), 0, 0, Graficos::kColorTransparente);
  DibujoControles::GDI_TransparentBlt(&etiqueta, diana(), 0, 0, Graficos::kColorTransparente);
  DibujoControles::GDI_TransparentBlt(nullptr, diana(), 0, 0, Graficos::kColorTransparente);
  EXPECT_TRUE(boton.icon().isNull());
  EXPECT_TRUE(etiqueta.pixmap().isNull());
}

TEST(GDI_CargarResImagenTransparente, DrawsTheLibraryBitmapOverTheBackground) {
  auto pb = caja(60, 60);
  // Gives the box a picture first, so that finding it null afterwards proves the call drops it and
  // leaves the result on the surface only.
  pb->setPicture(diana());
  DibujoControles::GDI_CargarResImagenTransparente(pb.get(), 25001);
  EXPECT_TRUE(pb->picture().isNull());
  const QImage& s = pb->superficie();
  EXPECT_EQ(s.pixel(0, 0), kFondo);     // corner of the picture is keyed out
  EXPECT_EQ(s.pixel(55, 55), kFondo);   // beyond its 48 x 48
  EXPECT_NE(s.pixel(24, 24), kFondo);   // the picture itself
  // Looks at the whole surface, since one leftover magenta pixel means the key was missed there.
  // ASSERT stops at the first one instead of reporting up to 3600.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_NE(s.pixel(x, y), kMagenta) << x << "," << y;
}

TEST(GDI_CargarResImagenTransparente, UnknownBitmapRaisesAndLeavesTheBoxAsItWas) {
  auto pb = caja(8, 8);
  // A successful call clears the picture, so it must still be here after the three failures: the
  // bitmap has to be found before the box is touched.
  pb->setPicture(diana());
  for (qint32 id : {0, 113, 40000}) {
    try {
      DibujoControles::GDI_CargarResImagenTransparente(pb.get(), id);
      // Reached only when the call returns normally, so a missing error fails the test with the
      // number that caused it.
      ADD_FAILURE() << id;
    } catch (const ErrorVB& e) {
      EXPECT_EQ(e.numero(), ErrorVB::kRecursoNoEncontrado);
    }
  }
  EXPECT_FALSE(pb->picture().isNull());
  // The bitmap number is one that loads from the default module. Here the error comes from the
  // last argument, a module number that was not obtained from registrar.
  EXPECT_THROW(DibujoControles::GDI_CargarResImagenTransparente(pb.get(), 25001, Graficos::kColorTransparente, 987654),
               ErrorVB);
}

TEST(GDI_CargarResImagenTransparente, FromAnotherModuleWithItsOwnKeyColour) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("bitmaps"));
  QImage img(2, 1, QImage::Format_RGB32);
  // Pure green reads the same in RGB and BGR order, so the key 0x00FF00 passed below matches
  // whichever way round the colour number is taken.
  img.setPixel(0, 0, 0xFF00FF00u);  // the key: green
  img.setPixel(1, 0, kMagenta);
  // The bitmap is found by its number: 40 becomes bitmaps/40.png under the registered folder. PNG
  // is lossless, so the key colour comes back exact.
  ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("bitmaps/40.png"))));
  const qint32 h = ModulosRecursos::registrar(QStringLiteral("otro"), dir.path());

  // One pixel wider than the bitmap: x = 0 is the green key and shows the background, x = 1 keeps
  // its magenta because magenta is not the key here, and x = 2 lies beyond the bitmap.
  auto pb = caja(3, 1);
  DibujoControles::GDI_CargarResImagenTransparente(pb.get(), 40, 0x00FF00, h);
  EXPECT_EQ(pb->superficie().pixel(0, 0), kFondo);
  EXPECT_EQ(pb->superficie().pixel(1, 0), kMagenta);
  EXPECT_EQ(pb->superficie().pixel(2, 0), kFondo);
  // The registration is not tied to any object in the test, so it is released by hand before the
  // temporary folder disappears.
  ModulosRecursos::liberar(h);
}

TEST(CargarPictureControles, EachKindOfControlGetsThePictureWhereItKeepsIt) {
  QLabel etiqueta;
  QPushButton boton;
  PictureBox pb;
  BotonConImagen kewl;
  DibujoControles::CargarPictureControles(101, &etiqueta);
  DibujoControles::CargarPictureControles(101, &boton);
  DibujoControles::CargarPictureControles(101, &pb);
  // This class offers nothing but its PictureNormal property, so the picture can only arrive
  // through the property.
  DibujoControles::CargarPictureControles(25001, &kewl);
  EXPECT_EQ(etiqueta.pixmap().size(), QSize(16, 16));
  EXPECT_FALSE(boton.icon().isNull());
  EXPECT_EQ(pb.picture().size(), QSize(16, 16));
  EXPECT_EQ(kewl.pictureNormal().size(), QSize(48, 48));
  // Shown through alpha, not with a magenta background.
  EXPECT_EQ(qAlpha(kewl.pictureNormal().toImage().pixel(0, 0)), 0);

  // A number that is not one of the library's pictures empties the control.
  for (qint32 id : {0, 113, 99999}) {
    DibujoControles::CargarPictureControles(id, &etiqueta);
    DibujoControles::CargarPictureControles(id, &boton);
    DibujoControles::CargarPictureControles(id, &pb);
    DibujoControles::CargarPictureControles(id, &kewl);
    EXPECT_TRUE(etiqueta.pixmap().isNull()) << id;
    EXPECT_TRUE(boton.icon().isNull()) << id;
    EXPECT_TRUE(pb.picture().isNull()) << id;
    EXPECT_TRUE(kewl.pictureNormal().isNull()) << id;
    // Puts a picture back so that the next number has one to clear from this control.
    DibujoControles::CargarPictureControles(101, &kewl);
  }
  DibujoControles::CargarPictureControles(101, nullptr);
}

TEST(VideoColoresOK, ComparesWithTheWindowsScreenDepth) {
  QWidget ventana;
  ventana.show();
  const int bits = ventana.screen()->depth();
  // The exact comparison with 1 below is expected to fail, which holds only if the screen has more
  // than one bit.
  ASSERT_GT(bits, 1);
  // Without the third argument the screen needs at least that many bits; with true it needs
  // exactly that many. At 32 bits, asking for 16 passes the first form and fails the second.
  EXPECT_TRUE(DibujoControles::VideoColoresOK(&ventana, bits));
  EXPECT_TRUE(DibujoControles::VideoColoresOK(&ventana, bits, true));
  EXPECT_TRUE(DibujoControles::VideoColoresOK(&ventana, 1));
  EXPECT_FALSE(DibujoControles::VideoColoresOK(&ventana, 1, true));
  EXPECT_FALSE(DibujoControles::VideoColoresOK(&ventana, bits + 1));
  EXPECT_TRUE(DibujoControles::VideoColoresOK(nullptr, 1));
  if (bits == 32) {
    EXPECT_TRUE(DibujoControles::VideoColoresOK(&ventana, 16));
    EXPECT_FALSE(DibujoControles::VideoColoresOK(&ventana, 16, true));
  }
}

#include "test_dibujo_controles.moc"
