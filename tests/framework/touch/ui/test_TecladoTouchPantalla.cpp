// The dialogs that take their keyboard through the keyboard factory: on a
// touch workstation the installed making gives the real on-screen keyboard,
// whose keys type into the dialog's field; elsewhere the keyboard is never
// bound and the dialog keeps its plain layout. The workstation decides each
// time a dialog opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "FabricaTecladoTouch.h"
#include "RegistroServicios.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "touch/ui/TecladoTouchPantalla.h"
#include "touch/ui/clsTecladoTouch.h"

namespace {

class TecladoPantalla : public ::testing::Test {
 protected:
  void TearDown() override { RegistroServicios::Retirar<FabricaTecladoTouch>(); }
};

QPushButton* tecla(QWidget* panel, const QString& caption) {
  for (QPushButton* b : panel->findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

TEST_F(TecladoPantalla, SoloLaEstacionTactilRecibeElTecladoEnPantalla) {
  bool tactil = false;
  TecladoTouchPantalla::Instalar([&tactil] { return tactil; });
  for (const bool t : {false, true}) {
    SCOPED_TRACE(t);
    tactil = t;
    frmPromptDescripcion f;
    f.PrepararForm(QStringLiteral("abc"), QStringLiteral("Descripción"), 50);
    f.ActivarTouch();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.pbTeclado()->isVisible(), t);
    QPushButton* x = tecla(f.pbTeclado(), QStringLiteral("X"));
    EXPECT_EQ(x != nullptr, t);
    if (!t) continue;
    // The keys are whole and inside the dialog, not squeezed by its layout.
    QApplication::processEvents();
    EXPECT_GE(f.pbTeclado()->height(), x->height());
    EXPECT_TRUE(f.rect().contains(QRect(x->mapTo(&f, QPoint(0, 0)), x->size())));
    EXPECT_FALSE(f.pbTeclado()->geometry().intersects(f.txtDescripcionAlternativa()->geometry()));
    f.txtDescripcionAlternativa()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(x, Qt::LeftButton);
    QTest::mouseClick(tecla(f.pbTeclado(), QStringLiteral("Y")), Qt::LeftButton);
    // The first key replaces the selected text; the next ones add to it.
    EXPECT_EQ(f.txtDescripcionAlternativa()->toPlainText(), QStringLiteral("XY"));
  }
}

TEST_F(TecladoPantalla, SinEstacionDeTrabajoElTecladoNoSeEnlaza) {
  TecladoTouchPantalla::Instalar();
  auto t = Servicio<FabricaTecladoTouch>()->Crear();
  QWidget w;
  EXPECT_FALSE(t->Preparar(&w, true, nullptr));
  EXPECT_FALSE(t->Habilitado());
}

TEST_F(TecladoPantalla, ElAdaptadorEnlazaYAtiendeElFoco) {
  TecladoTouchPantalla teclado;
  QWidget w;
  EXPECT_FALSE(teclado.Preparar(nullptr, true, nullptr));
  EXPECT_TRUE(teclado.Preparar(&w, true, nullptr));
  EXPECT_TRUE(teclado.Habilitado());
  EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("pbTeclado")), nullptr);
  QObject noEsControl;
  EXPECT_TRUE(teclado.RegistrarFoco(&noEsControl, 0, true));
  QPlainTextEdit campo(&w);
  EXPECT_TRUE(teclado.RegistrarFoco(&campo, 0, true));
  EXPECT_FALSE(teclado.RegistrarFoco(&campo, 0, true)) << "the same control again";
  EXPECT_EQ(teclado.Teclado()->CampoActual(), &campo);
}

}  // namespace
