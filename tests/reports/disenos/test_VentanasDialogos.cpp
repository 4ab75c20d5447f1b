// The print-mode question and the section choice of the daily summary as
// windows: their texts, every way out of them and what the caller reads,
// and the same answers through the service's windows seam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "AplicacionReportesDePrueba.h"
#include "AyudaModal.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "engine/SeccionesResumenDiario.h"
#include "engine/VentanasReportes.h"
#include "engine/clsZelReportes.h"
#include "engine/ui/VentanasDialogosReporte.h"
#include "engine/ui/frmQryModoImpresion.h"
#include "engine/ui/frmSeccionesReporte.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The window system's close box: a close that does not come from the program.
void cerrarConLaX(QWidget* w) {
  // A widget has a window handle only once its native window exists, so this helper is for dialogs
  // already on screen. The ASSERT leaves just this function, not the test that called it.
  ASSERT_NE(w->windowHandle(), nullptr);
  w->windowHandle()->close();
}

// Nothing is shown here: the texts and starting state must be right as soon as the object is
// built, because a caller may read the answers without ever opening it.
TEST(frmQryModoImpresion, TextosAlAbrir) {
  frmQryModoImpresion f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar Modo/Calidad de Impresión"));
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
  EXPECT_EQ(f.Opt(0)->text(), QStringLiteral("Presentar por pantalla y luego imprimir"));
  EXPECT_EQ(f.Opt(1)->text(), QStringLiteral("Directo a la tickera o impresora matricial"));
  EXPECT_TRUE(f.bAceptar()->isDefault());
  EXPECT_TRUE(f.Opt(0)->isChecked());
  EXPECT_FALSE(f.Aceptado());
  // The mode runs against the index of the option: the first one, Opt(0), gives 1 and the second,
  // Opt(1), gives 0.
  EXPECT_EQ(f.ModoSeleccionado(), 1);
  EXPECT_TRUE(f.Local_PrepararForm());
  // The window has two options, and an index past them gives null, so the result has to be checked
  // when the index is not fixed.
  EXPECT_EQ(f.Opt(2), nullptr);
}

// Runs the dialog once for each case, with a script that clicks some options and then leaves by
// one of five ways.
TEST(frmQryModoImpresion, CadaSalidaYSuRespuesta) {
  enum class Salida { Aceptar, Enter, Cancelar, Esc, CerrarX };
  struct Caso {
    const char* nombre;
    std::vector<int> clics;  // options clicked in order
    Salida salida;
    bool textosEtiquetas;
    bool aceptado;
    // The mode follows the marked option even when the dialog was cancelled: option 1 and then Esc
    // gives aceptado false with modo 0. Whoever reads it has to look at Aceptado() first.
    qint32 modo;
  };
  const Caso casos[] = {
      {"aceptar enseguida", {}, Salida::Aceptar, false, true, 1},
      {"enter enseguida", {}, Salida::Enter, false, true, 1},
      {"segunda opcion", {1}, Salida::Aceptar, false, true, 0},
      {"ida y vuelta", {1, 0}, Salida::Aceptar, false, true, 1},
      {"cancelar", {}, Salida::Cancelar, false, false, 1},
      {"cancelar la segunda", {1}, Salida::Cancelar, false, false, 0},
      {"esc", {1}, Salida::Esc, false, false, 0},
      {"la x", {}, Salida::CerrarX, false, false, 1},
      {"la x en la segunda", {1}, Salida::CerrarX, false, false, 0},
      {"etiquetas primera", {}, Salida::Aceptar, true, true, 1},
      {"etiquetas segunda", {1}, Salida::Aceptar, true, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmQryModoImpresion f;
    // The caller can replace the texts of the options before opening. The last two cases show that
    // the modes stay tied to the position, 1 and 0, whatever the texts say.
    if (c.textosEtiquetas) {
      f.FijarTextosOpciones(QStringLiteral("Modo Gráfico Windows Estándar"),
                            QStringLiteral("Modo Nativo o Lenguaje de Impresora"));
      EXPECT_EQ(f.Opt(1)->text(), QStringLiteral("Modo Nativo o Lenguaje de Impresora"));
    }
    // The script must be set up before exec(), which does not return until the dialog closes. It
    // runs while exec() is waiting, so holding the case by reference is fine.
    auto guia = alAbrir<frmQryModoImpresion>([&c](frmQryModoImpresion* d) {
      for (int i : c.clics) QTest::mouseClick(d->Opt(i), Qt::LeftButton);
      switch (c.salida) {
        case Salida::Aceptar: QTest::mouseClick(d->bAceptar(), Qt::LeftButton); break;
        // Enter goes to the widget that has the focus, as it would from a keyboard, and to the
        // dialog itself when none has it. With no earlier click it must accept, just like the
        // default button.
        case Salida::Enter: QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return); break;
        case Salida::Cancelar: QTest::mouseClick(d->bCancelar(), Qt::LeftButton); break;
        case Salida::Esc: QTest::keyClick(d, Qt::Key_Escape); break;
        case Salida::CerrarX: cerrarConLaX(d); break;
      }
    });
    f.exec();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Aceptado(), c.aceptado);
    EXPECT_EQ(f.ModoSeleccionado(), c.modo);
  }
}

TEST(frmSeccionesReporte, TodasMarcadasYEnterPasaAlSiguiente) {
  frmSeccionesReporte f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Secciones a mostrar del reporte"));
  EXPECT_EQ(f.Command1()->text(), QStringLiteral("&Aceptar"));
  const char* textos[] = {"Ventas por Usuario o Gerente", "Ventas por Vendedor", "Cobros a cuenta",
                          "Operaciones Caja", "Formas de Pago", "Movimientos Bancarios",
                          "Ventas por Departamento", "Ventas por Clase", "Registro de Eventos"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.chkSec(i)->text(), QString::fromLatin1(textos[i]));
    EXPECT_TRUE(f.chkSec(i)->isChecked());
  }
  // The window has to be on screen before its geometry is compared and the focus is moved: the
  // layout places the boxes when it is shown.
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Top to bottom in index order, the button below them.
  for (int i = 1; i < 9; ++i) EXPECT_GT(f.chkSec(i)->geometry().top(), f.chkSec(i - 1)->geometry().top()) << i;
  EXPECT_GT(f.Command1()->geometry().top(), f.chkSec(8)->geometry().top());
  // hasFocus() is true only in the active window, so the window is activated before the first box
  // takes the focus.
  f.activateWindow();
  f.chkSec(0)->setFocus();
  // Stops at box 7 because each step looks at the next one. Box 8 is the last, and Enter there
  // goes to the button instead.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    QTest::keyClick(f.chkSec(i), Qt::Key_Return);
    EXPECT_TRUE(f.chkSec(i + 1)->hasFocus());
    // Enter never toggles the box nor closes the window.
    EXPECT_TRUE(f.chkSec(i)->isChecked());
    EXPECT_TRUE(f.isVisible());
  }
  QTest::keyClick(f.chkSec(8), Qt::Key_Return);
  EXPECT_TRUE(f.Command1()->hasFocus());
  EXPECT_TRUE(f.isVisible());
  // Hides the window instead of closing it, because this form refuses a close by the program while
  // it is visible, as a later test shows.
  f.hide();
}

TEST(frmSeccionesReporte, LaXOcultaYConservaLasMarcas) {
  struct Caso {
    const char* nombre;
    std::vector<int> desmarcar;
    bool conLaX;
  };
  const Caso casos[] = {
      {"aceptar sin tocar", {}, false},
      {"aceptar con dos menos", {3, 8}, false},
      {"la x con dos menos", {0, 5}, true},
      {"la x sin tocar", {}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    frmSeccionesReporte f;
    auto guia = alAbrir<frmSeccionesReporte>([&c](frmSeccionesReporte* d) {
      // The click goes near the left edge because a check box reacts only over its mark and text;
      // the middle of a wide box can fall outside them.
      for (int i : c.desmarcar) QTest::mouseClick(d->chkSec(i), Qt::LeftButton, {}, QPoint(5, 5));
      if (c.conLaX) {
        // What the close box asks; the window system's own is checked on a
        // real screen (the offscreen one has no frame to click).
        EXPECT_FALSE(d->SolicitarCierre(0));
      } else {
        QTest::mouseClick(d->Command1(), Qt::LeftButton);
      }
    });
    // The close request is refused, and yet the form hides itself, which is what ends exec().
    // Accepting with the button ends it too.
    f.exec();
    EXPECT_FALSE(f.isVisible());
    // The marks are read once the window is hidden and must have survived. With boxes 0 and 5
    // cleared, those two are false and the other seven true, whether the user left by the button
    // or by the close box.
    const auto e = f.Estados();
    for (int i = 0; i < 9; ++i) {
      const bool quitada = std::find(c.desmarcar.begin(), c.desmarcar.end(), i) != c.desmarcar.end();
      EXPECT_EQ(e[i], !quitada) << i;
    }
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST(frmSeccionesReporte, ElProgramaNoLaCierraMientrasSeMuestra) {
  MensajesGuionados mensajes;
  frmSeccionesReporte f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // A close by the program while the window is visible is refused with one message, which names
  // the window by its title.
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor cierre primero esta ventana: Secciones a mostrar del reporte"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
  // Unlike the request with 0 in the test above, this one leaves the window on screen and warns
  // again, which makes two messages.
  EXPECT_FALSE(f.SolicitarCierre(2));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  f.hide();
  // Hidden, the program may let it go without a word.
  mensajes.limpiar();
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(f.SolicitarCierre(1));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

class VentanasDelServicio : public ::testing::Test {
 protected:
  // The service registry outlives the test, so the windows are withdrawn after each one. The first
  // test here depends on finding none installed.
  void TearDown() override { RegistroServicios::Retirar<VentanasReportes>(); }
  AplicacionReportesDePrueba app_{nullptr};
  clsZelReportes reportes_{std::make_shared<ConectorReportesDePrueba>(&app_)};
};

TEST_F(VentanasDelServicio, SinVentanasSeMuestranTodasLasSecciones) {
  const auto e = SeccionesResumenDiario::Elegir(reportes_);
  for (bool b : e) EXPECT_TRUE(b);
  qint32 modo = -5;
  // Even with no windows installed the registry gives an object that can be called, and the
  // question simply comes back unanswered.
  EXPECT_FALSE(RegistroServicios::obtener<VentanasReportes>()->PreguntarModoImpresion(reportes_, QStringLiteral("REPORTES_3"), modo));
  // The choice in progress exists only while Elegir() is running; once it has returned there must
  // be nothing left over.
  EXPECT_EQ(SeccionesResumenDiario::EleccionEnCurso(), nullptr);
}

TEST_F(VentanasDelServicio, LasVentanasInstaladasResponden) {
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasDialogosReporte>());
  auto v = RegistroServicios::obtener<VentanasReportes>();
  {
    // The block ends this script before the print-mode dialogs are opened further down, so the two
    // do not overlap.
    auto guia = alAbrir<frmSeccionesReporte>([](frmSeccionesReporte* d) {
      QTest::mouseClick(d->chkSec(6), Qt::LeftButton, {}, QPoint(5, 5));
      QTest::mouseClick(d->Command1(), Qt::LeftButton);
    });
    const auto e = SeccionesResumenDiario::Elegir(reportes_);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(e[i], i != 6) << i;
    // The index of a section is not the number of its subreport: box 6 belongs to SR9. Use this
    // lookup and do not work the name out from the index.
    EXPECT_EQ(SeccionesResumenDiario::Subreporte(6), QStringLiteral("SR9"));
  }
  // Only inside a question does the window have somewhere to answer.
  EXPECT_FALSE(v->Abrir(reportes_, QStringLiteral("frmSeccionesReporte"), QStringLiteral("REPORTES_5")));
  EXPECT_FALSE(v->Abrir(reportes_, QStringLiteral("otra"), QStringLiteral("REPORTES_5")));

  struct Caso {
    int opcion;
    bool aceptar;
    bool respuesta;
    qint32 modo;
  };
  // The first two cases accept and must receive 1 and 0. The third marks the second option and
  // cancels, and the 0 of that option must not reach the caller.
  for (const Caso& c : {Caso{0, true, true, 1}, Caso{1, true, true, 0}, Caso{1, false, false, 7}}) {
    SCOPED_TRACE(testing::Message() << c.opcion << c.aceptar);
    auto guia = alAbrir<frmQryModoImpresion>([&c](frmQryModoImpresion* d) {
      QTest::mouseClick(d->Opt(c.opcion), Qt::LeftButton);
      QTest::mouseClick(c.aceptar ? d->bAceptar() : d->bCancelar(), Qt::LeftButton);
    });
    // 7 is neither of the two modes, so a variable left alone can be told from one that was
    // written. It must still be 7 after cancelling.
    qint32 modo = 7;
    EXPECT_EQ(v->PreguntarModoImpresion(reportes_, QStringLiteral("REPORTES_3"), modo), c.respuesta);
    EXPECT_EQ(modo, c.modo);
  }
}

TEST_F(VentanasDelServicio, DesatendidoNoSeAbreNingunaVentana) {
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasDialogosReporte>());
  // This switch is global. The results are collected first and checked only after it has been set
  // back, so a failed check cannot leave later tests running unattended.
  ServicioMensajes::establecerDesatendido(true);
  // Waits for a dialog of any class. If one opens, it records the failure and rejects the dialog,
  // so the test ends instead of hanging in exec().
  auto guardia = alAbrir<QDialog>([](QDialog* d) {
    ADD_FAILURE() << "a window opened";
    d->reject();
  });
  const auto e = SeccionesResumenDiario::Elegir(reportes_);
  qint32 modo = 0;
  const bool r =
      RegistroServicios::obtener<VentanasReportes>()->PreguntarModoImpresion(reportes_, QStringLiteral("REPORTES_3"), modo);
  ServicioMensajes::establecerDesatendido(false);
  // With nobody to answer, the summary keeps all its sections, while the print mode reports that
  // there was no answer.
  for (bool b : e) EXPECT_TRUE(b);
  EXPECT_FALSE(r);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
