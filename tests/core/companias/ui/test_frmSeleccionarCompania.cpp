// The company selection window driven offscreen: its lines, the keys and
// buttons that accept, cancel or close it, and the whole choice of a
// session through it, on both engines.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CompaniasDePrueba.h"
#include "VentanaModal.h"
#include "companias/Compania.h"
#include "companias/ui/VentanasCompania.h"
#include "companias/ui/frmSeleccionarCompania.h"

using namespace companias;

namespace {

// Checks how the selection window lists companies, what accepts or abandons a choice, and what a
// session makes of it. The fixture creates two active companies, both named ALFA, each with a
// branch S1, so neither name nor branch code alone tells them apart. Most tests fill and show the
// window through abrir, without exec, and drive it directly. The last one reaches it through
// Compania, where it is modal and its action must be armed beforehand.
class PruebaFrmSeleccionarCompania : public PruebaCompanias {
 protected:
  void SetUp() override {
    PruebaCompanias::SetUp();
    // After a skip or a failure in the base fixture there is no database to add companies to.
    if (IsSkipped() || HasFatalFailure()) return;
    empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA")});
    empresa(db(), {QStringLiteral("B"), QStringLiteral("ALFA")});
    sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
    // This branch has no name, so its line shows the company alone, without parentheses.
    sede(db(), {QStringLiteral("B"), QStringLiteral("S1"), QString()});
  }
  static QListWidget* lista(QWidget& w) { return w.findChild<QListWidget*>(QStringLiteral("liCompanias")); }
  static QPushButton* boton(QWidget& w, const char* n) { return w.findChild<QPushButton*>(QString::fromLatin1(n)); }
  static QStringList lineas(QWidget& w) {
    QStringList r;
    for (int i = 0; i < lista(w)->count(); ++i) r << lista(w)->item(i)->text();
    return r;
  }
  // Fills the list before showing it, and waits until the window is exposed so that the keys and
  // clicks that follow reach a visible window. It can be called again on a window that was closed.
  void abrir(frmSeleccionarCompania& w, bool cancelar) {
    ASSERT_TRUE(w.Local_LlenarForm(db_, QString(), QString()));
    w.HabilitarCancelar(cancelar);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
};

TEST_P(PruebaFrmSeleccionarCompania, MuestraUnaLineaPorSedeConLaPrimeraResaltada) {
  frmSeleccionarCompania w;
  abrir(w, true);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Selección de Compañia"));
  EXPECT_EQ(boton(w, "bAceptar")->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(boton(w, "bCancelar")->text(), QStringLiteral("&Cancelar"));
  // Two companies with the same name are two lines; the branch picks them.
  EXPECT_EQ(lineas(w), (QStringList{QStringLiteral("ALFA (Centro)"), QStringLiteral("ALFA")}));
  EXPECT_EQ(lista(w)->currentRow(), 0);
  EXPECT_EQ(w.NumeroCompanias(), 2);
  EXPECT_FALSE(w.Acepto());
  // The codes are matched without regard to letter case: b and s1 find B and S1 in the second
  // line.
  ASSERT_TRUE(w.FijarCompania(QStringLiteral("b"), QStringLiteral("s1")));
  EXPECT_EQ(lista(w)->currentRow(), 1);
  EXPECT_EQ(w.CompaniaSeleccionada().idCompania, QStringLiteral("B"));
  // B exists but has no branch S2. The search fails and the highlighted line stays where it was.
  EXPECT_FALSE(w.FijarCompania(QStringLiteral("B"), QStringLiteral("S2")));
  EXPECT_EQ(lista(w)->currentRow(), 1);
}

TEST_P(PruebaFrmSeleccionarCompania, EnterYDobleClicAceptanLaLineaResaltada) {
  frmSeleccionarCompania w;
  abrir(w, false);
  lista(w)->setFocus();
  // The first line is highlighted on opening, so one press moves to the second, company B.
  QTest::keyClick(lista(w), Qt::Key_Down);
  QTest::keyClick(lista(w), Qt::Key_Return);
  EXPECT_TRUE(w.Acepto());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.CompaniaSeleccionada().idCompania, QStringLiteral("B"));

  frmSeleccionarCompania otra;
  abrir(otra, false);
  QListWidgetItem* segunda = lista(otra)->item(1);
  // The item's rectangle is given in coordinates of the viewport, so the clicks below go to the
  // viewport and not to the list itself.
  const QPoint punto = lista(otra)->visualItemRect(segunda).center();
  // A double click arrives after the press of its first click.
  QTest::mouseClick(lista(otra)->viewport(), Qt::LeftButton, {}, punto);
  QTest::mouseDClick(lista(otra)->viewport(), Qt::LeftButton, {}, punto);
  EXPECT_TRUE(otra.Acepto());
  EXPECT_FALSE(otra.isVisible());
  EXPECT_EQ(otra.CompaniaSeleccionada().idCompania, QStringLiteral("B"));
}

// Without the offer to cancel, Escape leaves the window open, while close() still hides it.
// Neither way counts as accepting. With the offer, Escape and the cancel button both hide it
// unaccepted.
TEST_P(PruebaFrmSeleccionarCompania, EscapeSoloCancelaCuandoSeOfreceCancelarYLaCajaDeCierreOculta) {
  frmSeleccionarCompania w;
  abrir(w, false);
  QTest::keyClick(lista(w), Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible());
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.Acepto());

  frmSeleccionarCompania c;
  abrir(c, true);
  QTest::keyClick(lista(c), Qt::Key_Escape);
  EXPECT_FALSE(c.isVisible());
  EXPECT_FALSE(c.Acepto());
  abrir(c, true);
  QTest::mouseClick(boton(c, "bCancelar"), Qt::LeftButton);
  EXPECT_FALSE(c.isVisible());
  EXPECT_FALSE(c.Acepto());
}

TEST_P(PruebaFrmSeleccionarCompania, SinEntradasNoHayNadaSeleccionado) {
  // Inactive companies are not listed. Filling the window still succeeds, which abrir asserts, and
  // the selection is an empty company.
  ejecutar(QStringLiteral("UPDATE Companias SET Activo = 0"));
  frmSeleccionarCompania w;
  abrir(w, true);
  EXPECT_EQ(w.NumeroCompanias(), 0);
  EXPECT_TRUE(w.CompaniaSeleccionada().idCompania.isEmpty());
}

// The same close box means two things. At the start of a session a company is required, so closing
// takes the highlighted line; where cancelling is offered, it keeps the current company.
TEST_P(PruebaFrmSeleccionarCompania, LaSesionEligeEnLaVentanaYSuCajaDeCierreTomaLaResaltada) {
  Compania compania(db_);
  VentanasCompania::Instalar(compania);
  VentanaModal modal;
  modal.alAbrirse([](QWidget* w) {
    auto* l = w->findChild<QListWidget*>(QStringLiteral("liCompanias"));
    // Moves off the first line, so B/S1 below proves that the highlighted line was taken and not
    // just the first.
    l->setCurrentRow(1);
    // No cancel button at the start of a session.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("bCancelar"))->isEnabled());
    w->close();
  });
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(modal.abiertas, 1);
  EXPECT_EQ(compania.Codigo() + u'/' + compania.Sede(), QStringLiteral("B/S1"));

  // From the main window, with a cancel button, the close box changes nothing.
  modal.alAbrirse([](QWidget* w) {
    // Highlights A while the session is in B. B remaining afterwards shows that the highlight was
    // ignored.
    w->findChild<QListWidget*>(QStringLiteral("liCompanias"))->setCurrentRow(0);
    w->close();
  });
  bool seAcepto = false;
  QString sede;
  EXPECT_TRUE(compania.SeleccionarCompania(seAcepto, true, false, QString(), sede).isEmpty());
  EXPECT_FALSE(seAcepto);
  EXPECT_EQ(compania.Codigo(), QStringLiteral("B"));
  // Each call to alAbrirse serves one window, so two calls and two windows make 2.
  EXPECT_EQ(modal.abiertas, 2);
}

// Runs the tests above on each engine.
VELMORA_EN_CADA_MOTOR(PruebaFrmSeleccionarCompania);

}  // namespace
