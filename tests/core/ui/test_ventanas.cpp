/*
 * Drives real widgets and plain text helpers to pin down what the program's small windows and
 * ribbon look like and how they react. The splash and the message box get synthetic clicks, keys
 * and timer ticks, and their visibility afterwards is the result that counts. Icon and theme tests
 * read back what the helpers left on a widget: attributes, style sheets, sizes and even drawn
 * pixels. Expected values mostly sit in small tables walked by a loop, so a new case is usually a
 * new row. The widgets need a running QApplication, which is not created here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QImage>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include "cinta/ReglasCinta.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"
#include "ui/ventanas/TemasApp.h"
#include "ui/ventanas/frmMensaje.h"
#include "ui/ventanas/frmSplash.h"
#include "ventanas/TablaTemas.h"
#include "ventanas/TamanoIcono.h"
#include "ventanas/TextoMensaje.h"

namespace {

TEST(TextoMensaje, SangraCadaLinea) {
  // Each row pairs a text with its indented form. The empty line in the middle of "a\r\n\r\nb"
  // still gets its blank, while an empty text as a whole gets none.
  struct Caso {
    QString entrada, esperado;
  };
  const Caso casos[] = {
      {QString(), QString()},
      {QStringLiteral("uno"), QStringLiteral(" uno")},
      {QStringLiteral("uno\r\ndos"), QStringLiteral(" uno\r\n dos")},
      {QStringLiteral("a\r\n\r\nb"), QStringLiteral(" a\r\n \r\n b")},
      // A lone line feed is not a line end here.
      {QStringLiteral("a\nb"), QStringLiteral(" a\nb")},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoMensaje::Sangrar(c.entrada), c.esperado) << c.entrada.toStdString();
}

TEST(TextoMensaje, LineaVersion) {
  // The third number goes behind "RC", so 3, 12, 405 gives "v3.12.RC405"; zeros are printed, not
  // dropped.
  EXPECT_EQ(TextoMensaje::LineaVersion(QStringLiteral("Velmora"), 3, 12, 405), QStringLiteral("Velmora v3.12.RC405"));
  EXPECT_EQ(TextoMensaje::LineaVersion(QStringLiteral("Velmora"), 0, 0, 0), QStringLiteral("Velmora v0.0.RC0"));
}

TEST(Splash, MuestraVersionYSeCierraConSuTemporizador) {
  // The version has to be set before the splash is built, because its label is read straight after
  // construction. "2.5.17" is split into its three numbers and shown as "v2.5.RC17". The setting
  // belongs to the whole application and outlives this test.
  QCoreApplication::setApplicationVersion(QStringLiteral("2.5.17"));
  frmSplash s;
  EXPECT_EQ(s.lblVersion()->text(), QStringLiteral("Velmora v2.5.RC17"));
  EXPECT_FALSE(s.lblAviso()->text().isEmpty());
  EXPECT_FALSE(s.windowIcon().isNull());
  ASSERT_TRUE(s.Timer1()->isActive());
  EXPECT_EQ(s.Timer1()->interval(), 5000);
  s.show();
  // Restarting with 1 ms spares the test the five-second wait. It also overwrites the interval, so
  // the 5000 has to be checked before this line.
  s.Timer1()->start(1);
  // The timeout is delivered only while events are processed, which qWaitFor does until the splash
  // hides or its own time limit runs out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }));
  EXPECT_EQ(s.result(), QDialog::Accepted);
  EXPECT_FALSE(s.Timer1()->isActive());
}

TEST(Splash, ClicsYTeclasQueLaCierran) {
  struct Caso {
    const char* nombre;
    bool cierra;
  };
  // The version label is the one place where a click leaves the splash open. The names of labels
  // are looked up as object names, so renaming a label breaks its row.
  const Caso casos[] = {{"Label1", true}, {"lblAviso", true}, {"lblVersion", false}, {"ventana", true}, {"tecla", true}};
  for (const auto& c : casos) {
    frmSplash s;
    s.show();
    const QString n = QString::fromLatin1(c.nombre);
    // "ventana" and "tecla" are not labels but mark a click on the splash itself and a key
    // release. The release comes without a press, so it alone must close the window.
    if (n == QLatin1String("ventana"))
      QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(2, 2));
    else if (n == QLatin1String("tecla"))
      QTest::keyRelease(&s, Qt::Key_A);
    else
      QTest::mouseClick(s.findChild<QLabel*>(n), Qt::LeftButton);
    EXPECT_EQ(!s.isVisible(), c.cierra) << c.nombre;
  }
}

TEST(Mensaje, TituloPorDefectoYTamanoDisenado) {
  frmMensaje m;
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Mensaje"));
  // An empty title falls back to "Mensaje", and an empty text gives the designed size instead of a
  // measured one.
  m.SetMensaje(QString(), QString());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Mensaje"));
  EXPECT_EQ(m.size(), frmMensaje::TamanoDisenado());
  EXPECT_TRUE(m.txtMensaje()->toPlainText().isEmpty());
  EXPECT_EQ(m.txtMensaje()->geometry(), m.rect());
}

TEST(Mensaje, SangraYMideElTexto) {
  frmMensaje m;
  m.SetMensaje(QStringLiteral("primera linea\r\nsegunda"), QStringLiteral("Aviso"));
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Aviso"));
  // The text goes in with "\r\n" but comes out with "\n", because QPlainTextEdit hands back its
  // lines joined by single line feeds.
  EXPECT_EQ(m.txtMensaje()->toPlainText(), QStringLiteral(" primera linea\n segunda"));
  // Repeats the measurement the form must make: its own font, tabs expanded and no width limit, so
  // lines do not wrap. The margin is then added once to the width and once to the height.
  const QRect r = QFontMetrics(m.font()).boundingRect(QRect(), Qt::TextExpandTabs, QStringLiteral(" primera linea\n segunda"));
  EXPECT_EQ(m.width(), r.width() + frmMensaje::Margen());
  EXPECT_EQ(m.height(), r.height() + frmMensaje::Margen());
  EXPECT_EQ(m.txtMensaje()->geometry(), m.rect());
}

TEST(Mensaje, EscapeYEnterLaOcultan) {
  // The keys are sent to the text box, which covers the whole form, so the form has to react to
  // keys that reach its child. Each key gets a new form because the previous one is already
  // hidden.
  for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    frmMensaje m;
    m.show();
    QTest::keyClick(m.txtMensaje(), k);
    EXPECT_FALSE(m.isVisible()) << k;
  }
  frmMensaje m;
  m.show();
  QTest::keyClick(m.txtMensaje(), Qt::Key_A);
  EXPECT_TRUE(m.isVisible());
}

// The Enter that opened the message in another window is released over it:
// the message stays up until a key is pressed on it.
TEST(Mensaje, UnEnterPulsadoEnOtraVentanaNoLaCierra) {
  QWidget otra;
  auto* caja = new QLineEdit(&otra);
  otra.show();
  caja->setFocus();
  // Only the press happens here; its release goes to the message below, as when a key opens a
  // window while still held down.
  QTest::keyPress(caja, Qt::Key_Return);
  frmMensaje m;
  m.show();
  QTest::keyRelease(m.txtMensaje(), Qt::Key_Return);
  EXPECT_TRUE(m.isVisible());
  // A click is a press and a release on the message itself, and that pair does close it.
  QTest::keyClick(m.txtMensaje(), Qt::Key_Return);
  EXPECT_FALSE(m.isVisible());
}

TEST(Iconos, VentanaYDuenoSuperior) {
  QWidget raiz;
  // Qt::Window makes a widget a window of its own while it keeps its parent. The search for the
  // top owner must therefore climb through parents: from hija past medio to raiz.
  QWidget medio(&raiz, Qt::Window);
  QWidget hija(&medio, Qt::Window);
  EXPECT_EQ(IconosForm::DuenoSuperior(&hija), &raiz);
  EXPECT_EQ(IconosForm::DuenoSuperior(&raiz), &raiz);
  IconosForm::EstablecerIconoFormulario(&hija, QStringLiteral("AAA"), true);
  // The attribute tells whether a widget was given an icon of its own. windowIcon() could not show
  // that, since it falls back to the application's icon. With the flag on, the window and its top
  // owner get the icon, and medio in between is skipped.
  EXPECT_TRUE(raiz.testAttribute(Qt::WA_SetWindowIcon));
  EXPECT_FALSE(medio.testAttribute(Qt::WA_SetWindowIcon));
  // Equal cache keys mean both windows hold the same icon, not two loaded separately.
  EXPECT_EQ(hija.windowIcon().cacheKey(), raiz.windowIcon().cacheKey());
  EXPECT_FALSE(hija.windowIcon().isNull());
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  for (int lado : {16, 32}) EXPECT_EQ(hija.windowIcon().pixmap(lado).width(), lado);
  // Without the flag the owner keeps its own; an unknown resource sets nothing.
  QWidget otraRaiz;
  QWidget otra(&otraRaiz, Qt::Window);
  IconosForm::EstablecerIconoVentana(&otra, QStringLiteral("AAA"), false);
  EXPECT_TRUE(otra.testAttribute(Qt::WA_SetWindowIcon));
  EXPECT_FALSE(otraRaiz.testAttribute(Qt::WA_SetWindowIcon));
  QWidget sola;
  IconosForm::EstablecerIconoVentana(&sola, QStringLiteral("NOHAY"), true);
  EXPECT_FALSE(sola.testAttribute(Qt::WA_SetWindowIcon));
}

TEST(Temas, TablaYPredeterminado) {
  struct Caso {
    qint32 indice;
    bool valido;
    const char* biblioteca;
    const char* estilo;
    bool o13;
  };
  // The outputs start empty and false, so the refused indexes 3 and -1 must leave them that way.
  // Only theme 2 raises the last flag.
  const Caso casos[] = {{0, true, "Windows7.dll", "Windows7Blue.ini", false},
                        {1, true, "Office2010.dll", "Office2010Silver.ini", false},
                        {2, true, "Office2013.dll", "Office2013White.ini", true},
                        {3, false, "", "", false},
                        {-1, false, "", "", false}};
  for (const auto& c : casos) {
    QString b, e;
    bool o = false;
    EXPECT_EQ(TemasApp::ArchivosTema(c.indice, b, e, o), c.valido) << c.indice;
    EXPECT_EQ(b, QString::fromLatin1(c.biblioteca));
    EXPECT_EQ(e, QString::fromLatin1(c.estilo));
    EXPECT_EQ(o, c.o13);
  }
  EXPECT_EQ(TablaTemas::TemaPredeterminado(true), 1);
  EXPECT_EQ(TablaTemas::TemaPredeterminado(false), 0);
}

TEST(Temas, CadaTemaSeAplicaALaBarra) {
  // The style sheets are kept to compare the themes with each other and, further down, to prove
  // that a refused index changed nothing.
  QString vistas[3];
  for (qint32 i = 0; i < 3; ++i) {
    BarraCinta barra;
    EXPECT_TRUE(TemasApp::AplicarTema(&barra, i)) << i;
    vistas[i] = barra.styleSheet();
    EXPECT_TRUE(vistas[i].contains(QStringLiteral("BarraCinta"))) << i;
    // Themes 0 and 1 share the value 5, so this property cannot tell them apart; the comparison of
    // their style sheets does.
    EXPECT_EQ(barra.property("temaVisual").toInt(), i == 2 ? 12 : 5);
  }
  EXPECT_NE(vistas[0], vistas[1]);
  EXPECT_NE(vistas[1], vistas[2]);
  // An index outside the table leaves the look as it was.
  BarraCinta barra;
  // Starting from the middle theme makes a wrong fallback to the first or the last one visible.
  ASSERT_TRUE(TemasApp::AplicarTema(&barra, 1));
  for (qint32 i : {3, -1, 12}) {
    EXPECT_FALSE(TemasApp::AplicarTema(&barra, i));
    EXPECT_EQ(barra.styleSheet(), vistas[1]);
  }
  EXPECT_FALSE(TemasApp::AplicarTema(nullptr, 0));
}

// The darkest pixel of a widget as drawn: its text, on a ribbon button.
int tonoMasOscuro(QWidget* w) {
  const QImage img = w->grab().toImage();
  // Starts at white, so an empty picture yields 255 and any darker pixel lowers it.
  int minimo = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) minimo = std::min(minimo, qGray(img.pixel(x, y)));
  return minimo;
}

// A button the user may not use looks it under every theme: its caption
// fades as its picture does, so it never reads as a live button that does
// nothing.
TEST(Temas, UnBotonDeshabilitadoSeVeDeshabilitadoEnCadaTema) {
  EntornoCinta e;
  e.opcionesPermitidas = true;
  e.permiso = [](qint32) { return true; };
  const CintaCompleta cinta = ReglasCinta::construir(e);
  for (qint32 i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    BarraCinta barra;
    barra.construir(cinta);
    ASSERT_TRUE(TemasApp::AplicarTema(&barra, i));
    barra.resize(1300, 160);
    barra.show();
    // value(0) gives a null pointer when the command has no button, which the next line turns into
    // a clear failure.
    QToolButton* b = barra.botones(20001).value(0);
    ASSERT_NE(b, nullptr);
    // The tab page is two parents above the button and has to be the current one, so that the
    // button is drawn as the user sees it.
    barra.pestanas()->setCurrentWidget(b->parentWidget()->parentWidget());
    const int habilitado = tonoMasOscuro(b);
    barra.habilitarComando(20001, false);
    const int deshabilitado = tonoMasOscuro(b);
    // Higher means lighter. If the enabled caption's darkest grey is 30, the disabled one must be
    // above 70, a difference the eye can see rather than a rounding effect.
    EXPECT_GT(deshabilitado, habilitado + 40) << habilitado << " " << deshabilitado;
  }
}

TEST(IconosControl, AnchoSegunEscala) {
  struct Caso {
    TamanoBaseIcono base;
    int escala, ancho;
  };
  // The width is the base times the scale over 100: 16 at 125 gives 20. At 110 the result is 17.6
  // and 18 is expected, so the fraction must not be cut off.
  const Caso casos[] = {{TamanoBaseIcono16, 100, 16}, {TamanoBaseIcono16, 125, 20}, {TamanoBaseIcono16, 150, 24},
                        {TamanoBaseIcono32, 150, 48}, {TamanoBaseIcono32, 175, 56}, {TamanoBaseIcono16, 110, 18}};
  for (const auto& c : casos) EXPECT_EQ(TamanoIcono::AnchoImagen(c.base, c.escala), c.ancho) << c.escala;
  QPushButton b;
  CodeJockDrawable::AsignarIconoControl(&b, 20003, TamanoBaseIcono16);
  EXPECT_FALSE(b.icon().isNull());
  // The scale is asked for this button instead of being assumed, so the check holds on a screen of
  // any scale.
  const int w = TamanoIcono::AnchoImagen(TamanoBaseIcono16, CodeJockDrawable::EscalaPantalla(&b));
  EXPECT_EQ(b.iconSize(), QSize(w, w));
}

}  // namespace
