// The captcha dialog driven by keys and clicks, and the captcha look-up
// through the installed dialog end to end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

#include "EntornoTemporal.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosCaptcha.h"
#include "clsZelInternet.h"
#include "ui/RegistroInternet.h"
#include "ui/frmLeerCaptcha.h"

namespace {

// Saves a one-colour PNG in dir and returns its path. The file lasts only as long as the
// QTemporaryDir, so the caller must keep dir alive while the path is in use. The size is part of
// the name, so pictures of different sizes do not overwrite each other.
QString Imagen(const QTemporaryDir& dir, int ancho, int alto) {
  const QString ruta = dir.filePath(QStringLiteral("c%1x%2.png").arg(ancho).arg(alto));
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  img.save(ruta);
  return ruta;
}

TEST(frmLeerCaptcha, LosBotonesQuedanDebajoDeLaImagenYElDialogoCreceLoQueSeMovieron) {
  QTemporaryDir dir;
  struct Caso {
    int ancho, alto;
  };
  for (const Caso c : {Caso{120, 40}, Caso{200, 70}, Caso{300, 250}}) {
    SCOPED_TRACE(testing::Message() << c.ancho << "x" << c.alto);
    frmLeerCaptcha f;
    // Height and button position are read before EstablecerCaptcha changes them, and each size
    // gets a new dialog, so growth is always measured from the initial layout.
    const int altoAntes = f.height();
    const int topAntes = f.pBotones()->y();
    f.EstablecerCaptcha(Imagen(dir, c.ancho, c.alto));
    EXPECT_EQ(f.pbCaptcha()->size(), QSize(c.ancho, c.alto));
    EXPECT_EQ(f.pbCaptcha()->x(), (f.width() - c.ancho) / 2);
    // The buttons start 16 pixels under the picture: for the 200x70 case, 86 pixels below its top
    // edge.
    EXPECT_EQ(f.pBotones()->y(), f.pbCaptcha()->y() + c.alto + 16);
    // Equal shifts keep the margin under the buttons the same for every picture size.
    EXPECT_EQ(f.height() - altoAntes, f.pBotones()->y() - topAntes);
  }
}

TEST(frmLeerCaptcha, UnArchivoQueNoEsImagenDejaLaCajaVaciaYSePuedeCancelar) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("roto.jpg"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html>no es una imagen</html>");
  // Closing flushes the buffered text, so the dialog finds the complete content on disk when it
  // opens the path.
  f.close();
  frmLeerCaptcha d;
  d.EstablecerCaptcha(ruta);
  EXPECT_TRUE(d.pbCaptcha()->pixmap().isNull());
  d.show();
  QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(d.SeAcepto);
}

// How each way of leaving ends: accepted text is returned as typed, an
// empty box keeps the dialog open whether by click or by Enter.
TEST(frmLeerCaptcha, AceptarSoloConTextoYEscCancela) {
  struct Caso {
    const char* nombre;
    QString texto;
    // Escape is tested first in the loop, then Enter; with both flags false the accept button is
    // clicked.
    bool conEnter;
    bool conEsc;
    bool visible;
    bool acepto;
  };
  const Caso casos[] = {
      {"clic sin texto", QString(), false, false, true, false},
      {"enter sin texto", QString(), true, false, true, false},
      {"clic con blancos", QStringLiteral(" x7 q "), false, false, false, true},
      {"enter con texto", QStringLiteral("AB12"), true, false, false, true},
      {"esc con texto", QStringLiteral("AB12"), false, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmLeerCaptcha d;
    d.show();
    // A widget gets the keyboard focus only while its window is active, so activation comes before
    // setFocus.
    QApplication::setActiveWindow(&d);
    d.txtCaptcha()->setFocus();
    if (!c.texto.isEmpty()) QTest::keyClicks(d.txtCaptcha(), c.texto);
    if (c.conEsc) {
      QTest::keyClick(d.txtCaptcha(), Qt::Key_Escape);
    } else if (c.conEnter) {
      QTest::keyClick(d.txtCaptcha(), Qt::Key_Return);
    } else {
      QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
    }
    EXPECT_EQ(d.isVisible(), c.visible);
    EXPECT_EQ(d.SeAcepto, c.acepto);
    if (c.acepto) {
      // The comparison is with the untrimmed text: " x7 q " must come back with its outer blanks.
      EXPECT_EQ(d.TextoCaptha(), c.texto);
    }
  }
}

// The installed dialog answers the HTTP class: the user types over the
// downloaded picture, and what was typed comes back.
class PruebaCaptchaConDialogo : public PruebaConEntorno {
 protected:
  void SetUp() override { RegistrarInternet(); }
  void TearDown() override { RegistroServicios::Retirar<ServiciosCaptcha>(); }
  // Runs accion on the modal dialog once it is up.
  static void AlAparecer(std::function<void(frmLeerCaptcha*)> accion) {
    // LeerCaptcha does not return until the dialog closes, so the test cannot act after calling
    // it. This timer polls every 10 ms from the dialog's own event loop instead, which is why
    // AlAparecer has to be called before LeerCaptcha.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    // The pointer and accion are captured by value because the ticks come after AlAparecer has
    // returned.
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion]() {
      if (auto* d = qobject_cast<frmLeerCaptcha*>(QApplication::activeModalWidget())) {
        // Stopping first keeps a later tick from running accion twice. Deletion is deferred
        // because this code is running inside the timer's own signal.
        reloj->stop();
        reloj->deleteLater();
        accion(d);
      }
    });
    reloj->start();
  }
};

TEST_F(PruebaCaptchaConDialogo, ElTextoEscritoSobreLaImagenDescargadaVuelve) {
  QTemporaryDir dir;
  QFile png(Imagen(dir, 150, 50));
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  ServidorHTTPDePrueba servidor;
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = png.readAll();
  r.tipo = "image/png";
  servidor.responder("BuscaRif/Captcha.jpg", r);
  QSize mostrada;
  AlAparecer([&](frmLeerCaptcha* d) {
    // The size is noted before the click on accept, while the dialog is still up. Capturing
    // mostrada by reference works because the action runs during LeerCaptcha, within this test's
    // scope.
    mostrada = d->pbCaptcha()->pixmap().size();
    QTest::keyClicks(d->txtCaptcha(), QStringLiteral("k3m9"));
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
  });
  clsZelInternet http;
  QString texto;
  ASSERT_TRUE(http.LeerCaptcha(QStringLiteral("127.0.0.1"), QStringLiteral("BuscaRif/Captcha.jpg"), texto,
                               servidor.puerto()));
  EXPECT_EQ(texto, QStringLiteral("k3m9"));
  EXPECT_EQ(mostrada, QSize(150, 50));
}

TEST_F(PruebaCaptchaConDialogo, EscDevuelveFalsoYTextoVacio) {
  ServidorHTTPDePrueba servidor;
  // The body is not a picture, yet the dialog must still appear, or the timer would find nothing
  // to cancel.
  servidor.responder("c.jpg", 200, "no es imagen");
  AlAparecer([](frmLeerCaptcha* d) {
    QTest::keyClicks(d->txtCaptcha(), QStringLiteral("abc"));
    QTest::keyClick(d->txtCaptcha(), Qt::Key_Escape);
  });
  clsZelInternet http;
  // A non-empty start value shows that cancelling clears the caller's text rather than leaving it
  // untouched.
  QString texto = QStringLiteral("antes");
  EXPECT_FALSE(http.LeerCaptcha(QStringLiteral("127.0.0.1"), QStringLiteral("c.jpg"), texto, servidor.puerto()));
  EXPECT_TRUE(texto.isEmpty());
}

}  // namespace
