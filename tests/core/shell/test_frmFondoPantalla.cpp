// The program's own background window of a dedicated station.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "EjecutorGrabado.h"
#include "shell/ZelC_TemasWindows.h"
#include "shell/ui/frmFondoPantalla.h"

namespace {

// Checks the window that covers the screen with the background picture, a single instance reached
// through Mostrar() and Actual(). The window and the function that Instalar() registers both
// outlast a test, so TearDown withdraws the function and deletes the window for the next one to
// start without them. Pictures are made on the spot in dir_, and ejecutor_ shows whether an
// outside program was started instead.
class FondoPantalla : public ::testing::Test {
 protected:
  void TearDown() override {
    ZelC_TemasWindows::EstablecerFondoEnProceso(nullptr);
    delete frmFondoPantalla::Actual();
  }
  // save() takes the format from the extension of nombre, so the BMP, PNG and JPEG files really
  // differ in kind.
  QString imagen(const QString& nombre, const QSize& tam) {
    QImage i(tam, QImage::Format_RGB32);
    i.fill(QColor(20, 120, 200));
    const QString ruta = dir_.filePath(nombre);
    EXPECT_TRUE(i.save(ruta));
    return ruta;
  }
  QTemporaryDir dir_;
  EjecutorGrabado ejecutor_;
};

TEST_F(FondoPantalla, MuestraLaImagenAPantallaCompletaDetrasDeTodo) {
  const QString bmp = imagen(QStringLiteral("caja.bmp"), {32, 24});
  EXPECT_TRUE(frmFondoPantalla::Mostrar(bmp));
  frmFondoPantalla* f = frmFondoPantalla::Actual();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnBottomHint);
  EXPECT_EQ(f->Imagen().size(), QSize(32, 24));

  // A second picture goes to the same window.
  const QString png = imagen(QStringLiteral("otra.png"), {8, 8});
  EXPECT_TRUE(frmFondoPantalla::Mostrar(png));
  EXPECT_EQ(frmFondoPantalla::Actual(), f);
  EXPECT_EQ(f->Imagen().size(), QSize(8, 8));
}

// Mostrar() returns false for the missing file, yet the window must still come up and hide the
// desktop, painted black.
TEST_F(FondoPantalla, UnaImagenQueNoSeLeeDejaElFondoNegro) {
  EXPECT_FALSE(frmFondoPantalla::Mostrar(dir_.filePath(QStringLiteral("no-existe.jpg"))));
  ASSERT_NE(frmFondoPantalla::Actual(), nullptr);
  EXPECT_TRUE(frmFondoPantalla::Actual()->isVisible());
  EXPECT_TRUE(frmFondoPantalla::Actual()->Imagen().isNull());
  const QImage pintada = frmFondoPantalla::Actual()->grab().toImage();
  EXPECT_EQ(pintada.pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(FondoPantalla, SinProgramaDeFondoElModoDedicadoUsaEstaVentana) {
  frmFondoPantalla::Instalar();
  const QString jpg = imagen(QStringLiteral("caja.jpg"), {16, 16});
  QTemporaryDir programa;  // no background program installed there
  // The folder is empty, so the call falls through to the function that Instalar() registered.
  ZelC_TemasWindows::EstablecerImagenFondo(jpg, programa.path());
  ASSERT_NE(frmFondoPantalla::Actual(), nullptr);
  EXPECT_EQ(frmFondoPantalla::Actual()->Ruta(), jpg);
  EXPECT_EQ(frmFondoPantalla::Actual()->Imagen().size(), QSize(16, 16));
  EXPECT_TRUE(ejecutor_.llamadas().empty());
}

}  // namespace
