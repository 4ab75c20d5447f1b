// The background program: its command line, the platforms it runs on, and
// its window (offscreen): the picture stretched, the plain background where
// there is none, a double-click that ends it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ArranqueFondo.h"
#include "Form1.h"

namespace {

TEST(ArranqueFondo, LaRutaSeRecortaYPierdeLasComillas) {
  struct Caso {
    QStringList argumentos;
    QString ruta;
  };
  // The path is everything after the program name. The split row arrives as two arguments, each
  // with one quote, and must come back joined by a space with both quotes gone. A pair of quotes
  // around nothing, no path at all and an empty argument list all give an empty path.
  const std::vector<Caso> casos = {
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("/srv/caja.png")}, QStringLiteral("/srv/caja.png")},
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("\"/srv/caja.png\"")}, QStringLiteral("/srv/caja.png")},
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("  /srv/caja.png \t")}, QStringLiteral("/srv/caja.png")},
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("\"/srv/mi"), QStringLiteral("caja.png\"")},
       QStringLiteral("/srv/mi caja.png")},
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("\"/srv/mi caja.png\"")}, QStringLiteral("/srv/mi caja.png")},
      {{QStringLiteral("Zel_Fondo"), QStringLiteral("\"\"")}, QString()},
      {{QStringLiteral("Zel_Fondo")}, QString()},
      {{}, QString()},
  };
  for (const Caso& c : casos) {
    // The bar shows where one argument ends and the next begins, which a space would hide in a
    // failure message.
    SCOPED_TRACE(c.argumentos.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(ArranqueFondo::RutaImagen(c.argumentos), c.ruta);
  }
}

TEST(ArranqueFondo, SoloCorreEnX11) {
  struct Caso {
    const char* plataforma;
    bool corre;
  };
  // The rule is a list of what is allowed: only "xcb" passes, and a platform with an empty name is
  // refused like the rest.
  for (const Caso& c : std::vector<Caso>{{"xcb", true},
                                         {"wayland", false},
                                         {"wayland-egl", false},
                                         {"offscreen", false},
                                         {"eglfs", false},
                                         {"linuxfb", false},
                                         {"vnc", false},
                                         {"", false}}) {
    SCOPED_TRACE(c.plataforma);
    EXPECT_EQ(ArranqueFondo::PlataformaAdmitida(QString::fromLatin1(c.plataforma)), c.corre);
  }
}

TEST(ArranqueFondo, ElProgramaTerminaEnSeguidaFueraDeX11) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Replaces any value inherited from the desktop, so the result is the same when the tests
  // themselves run under X11.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  // The real program is started, and it has to have been built into the same folder as this test.
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Zel_Fondo"), {QStringLiteral("/no/hay.png")});
  ASSERT_TRUE(p.waitForStarted());
  // A program that wrongly stayed in its event loop would never end; the 20 second limit turns
  // that into a failure. The exit status is checked apart from the code, to tell a crash from a
  // normal end.
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
}

class VentanaFondo : public ::testing::Test {
 protected:
  // A picture whose left half is red and right half blue.
  QString imagen(const QString& nombre) {
    QImage i(QSize(4, 2), QImage::Format_RGB32);
    i.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the save. The rectangle covers columns 0 and 1 of the four.
    QPainter(&i).fillRect(0, 0, 2, 2, Qt::red);
    const QString ruta = dir_.filePath(nombre);
    EXPECT_TRUE(i.save(ruta));
    return ruta;
  }
  // Takes the position as fractions from 0 to 1 of the painted window. Multiplying by the size
  // less one keeps 1 on the last pixel: in a width of 300, 1 gives column 299 and 0.45 gives 134.
  // The size comes from the grabbed image, which may have more pixels than the widget has units.
  static QColor en(Form1& f, double x, double y) {
    const QImage pintada = f.grab().toImage();
    return pintada.pixelColor(static_cast<int>(x * (pintada.width() - 1)),
                              static_cast<int>(y * (pintada.height() - 1)));
  }
  QTemporaryDir dir_;
};

TEST_F(VentanaFondo, UnaRutaEntreComillasMuestraLaImagenEstiradaDetrasDeTodo) {
  // The space in the name makes the quoted path worth testing, as the picture only loads if the
  // quotes go and the space stays.
  const QString ruta = imagen(QStringLiteral("mi caja.png"));
  Form1 f;
  EXPECT_TRUE(f.CargarImagen(ArranqueFondo::RutaImagen({QStringLiteral("Zel_Fondo"), QLatin1Char('"') + ruta + '"'})));
  f.Mostrar();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnBottomHint);
  EXPECT_TRUE(f.windowTitle().isEmpty());
  // The picture is 4 pixels wide, so a window that had merely taken its size would fail here and
  // the stretching would go untested.
  EXPECT_GT(f.width(), 4);
  // Stretched over the whole window: each half of the picture fills its
  // half of the window, corners included, also after the size changes.
  for (const QSize tam : {f.size(), QSize(300, 120)}) {
    SCOPED_TRACE(tam.width());
    f.resize(tam);
    EXPECT_EQ(en(f, 0, 0), QColor(Qt::red));
    EXPECT_EQ(en(f, 0.45, 1), QColor(Qt::red));
    EXPECT_EQ(en(f, 0.55, 0), QColor(Qt::blue));
    EXPECT_EQ(en(f, 1, 1), QColor(Qt::blue));
  }
}

TEST_F(VentanaFondo, SinImagenLegibleQuedaElFondoVerdeOscuro) {
  QFile texto(dir_.filePath(QStringLiteral("no-es.png")));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write("no es una imagen");
  texto.close();
  // Three ways to have no picture: a file that is missing, one that opens but can't be decoded
  // despite its extension, and an empty path. Each has to report false and still leave a window
  // that can be shown.
  for (const QString& ruta : {dir_.filePath(QStringLiteral("no-existe.jpg")), texto.fileName(), QString()}) {
    SCOPED_TRACE(ruta.toStdString());
    Form1 f;
    EXPECT_FALSE(f.CargarImagen(ruta));
    f.Mostrar();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(en(f, 0, 0), QColor(0, 64, 64));
    EXPECT_EQ(en(f, 1, 1), QColor(0, 64, 64));
  }
}

TEST_F(VentanaFondo, UnDobleClicLaCierraYUnClicNo) {
  Form1 f;
  f.CargarImagen(imagen(QStringLiteral("caja.png")));
  f.Mostrar();
  // The single click goes first, because after the double-click there is no visible window left to
  // prove it harmless.
  QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(f.isVisible());
  QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
