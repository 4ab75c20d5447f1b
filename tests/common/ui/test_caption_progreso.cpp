// Progress of a long operation in its window's caption.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <limits>
#include <memory>
#include <vector>

#include "errores/ErrorVB.h"
#include "progreso/ProgresoPasos.h"
#include "ui/clsCaptionFormProgreso.h"

class CaptionProgreso : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.setWindowTitle(QStringLiteral("Inventario físico"));
    progreso = std::make_unique<clsCaptionFormProgreso>();
    progreso->setVentana(&ventana);
  }
  std::vector<QString> pasos(int n, int incremento = 1) {
    std::vector<QString> titulos;
    for (int i = 0; i < n; ++i) {
      progreso->IncrementarEstado(incremento);
      titulos.push_back(ventana.windowTitle());
    }
    return titulos;
  }
  QDialog ventana;
  std::unique_ptr<clsCaptionFormProgreso> progreso;
};

TEST_F(CaptionProgreso, ThreeStepsShowRoundedPercentages) {
  progreso->setLS(3);
  progreso->setDescripcionProgreso(QStringLiteral("Importando"));
  EXPECT_EQ(pasos(3), (std::vector<QString>{QStringLiteral("Inventario físico - Importando (33%)"),
                                            QStringLiteral("Inventario físico - Importando (67%)"),
                                            QStringLiteral("Inventario físico - Importando (100%)")}));
}

TEST(ProgresoPasos, HalvesGoToTheEvenNeighbour) {
  struct Caso { int paso; int ls; int porcentaje; };
  const Caso casos[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88}, {1, 200, 0}, {3, 200, 2},
                        {1, 3, 33}, {2, 3, 67}, {0, 5, 0},  {-1, 8, -12}, {-3, 8, -38},
                        {21474836, 21474836, 100}, {21474835, 42949670, 50}};
  for (const auto& c : casos)
    EXPECT_EQ(ProgresoPasos::porcentajeDe(c.paso, c.ls), c.porcentaje) << c.paso << "/" << c.ls;
}

TEST_F(CaptionProgreso, EightStepsShowTheEvenRoundedHalves) {
  progreso->setLS(8);
  const auto t = pasos(3);
  EXPECT_EQ(t[0], QStringLiteral("Inventario físico -  (12%)"));
  EXPECT_EQ(t[2], QStringLiteral("Inventario físico -  (38%)"));
}

TEST_F(CaptionProgreso, NoStepCountShowsDotsWhateverTheIncrements) {
  progreso->setDescripcionProgreso(QStringLiteral("Procesando"));
  for (const QString& t : pasos(3, 5)) EXPECT_EQ(t, QStringLiteral("Inventario físico - Procesando ..."));
}

TEST_F(CaptionProgreso, IncrementsPastTheCountStopAtOneHundred) {
  progreso->setLS(4);
  pasos(1, 10);
  EXPECT_EQ(progreso->progreso().pasoActual(), 4);
  EXPECT_TRUE(ventana.windowTitle().endsWith(QStringLiteral("(100%)")));
  pasos(1);
  EXPECT_TRUE(ventana.windowTitle().endsWith(QStringLiteral("(100%)")));
  // A new count starts from nothing.
  progreso->setLS(2);
  pasos(1);
  EXPECT_TRUE(ventana.windowTitle().endsWith(QStringLiteral("(50%)")));
}

TEST_F(CaptionProgreso, AWindowWithoutBorderKeepsItsCaption) {
  ventana.setWindowFlag(Qt::FramelessWindowHint, true);
  progreso->setLS(2);
  pasos(2);
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico"));
  EXPECT_EQ(progreso->progreso().porcentaje(), 100);
}

TEST_F(CaptionProgreso, StackedDescriptionsShowTheTopOneAtTheNextStep) {
  progreso->setLS(10);
  progreso->setDescripcionProgreso(QStringLiteral("Fusionando códigos"));
  pasos(1);
  progreso->MontarProgreso(QStringLiteral("Existencias"));
  EXPECT_EQ(progreso->DescripcionProgreso(), QStringLiteral("Existencias"));
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico - Fusionando códigos (10%)"));
  pasos(1);
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico - Existencias (20%)"));
  progreso->DesmontarProgreso();
  pasos(1);
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico - Fusionando códigos (30%)"));
  // The first level is never dropped.
  progreso->DesmontarProgreso();
  progreso->DesmontarProgreso();
  EXPECT_EQ(progreso->DescripcionProgreso(), QStringLiteral("Fusionando códigos"));
  // Writing the description replaces every level.
  progreso->MontarProgreso(QStringLiteral("a"));
  progreso->MontarProgreso(QStringLiteral("b"));
  progreso->setDescripcionProgreso(QStringLiteral("Nuevo"));
  progreso->DesmontarProgreso();
  EXPECT_EQ(progreso->DescripcionProgreso(), QStringLiteral("Nuevo"));
}

TEST_F(CaptionProgreso, ReleasingPutsBackTheCaptionAndEnabledState) {
  ventana.setEnabled(false);
  progreso->setVentana(&ventana);
  ventana.setEnabled(true);
  progreso->setLS(2);
  pasos(1);
  EXPECT_NE(ventana.windowTitle(), QStringLiteral("Inventario físico"));
  progreso.reset();
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico"));
  EXPECT_FALSE(ventana.isEnabled());
}

TEST_F(CaptionProgreso, BindingAgainKeepsTheRealCaptionAndFreesTheEarlierWindow) {
  progreso->setLS(2);
  pasos(1);
  progreso->setVentana(&ventana);
  EXPECT_EQ(progreso->TituloPrevio(), QStringLiteral("Inventario físico"));
  QDialog otra;
  otra.setWindowTitle(QStringLiteral("Otra"));
  pasos(1);
  progreso->setVentana(&otra);
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inventario físico"));
  pasos(1);
  EXPECT_EQ(otra.windowTitle(), QStringLiteral("Otra -  (100%)"));
  progreso.reset();
  EXPECT_EQ(otra.windowTitle(), QStringLiteral("Otra"));
}

TEST(CaptionProgresoSinVentana, StepsNeedAWindow) {
  clsCaptionFormProgreso progreso;
  progreso.setLS(3);
  try {
    progreso.IncrementarEstado();
    FAIL() << "no error raised";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), 91);
  }
  auto ventana = std::make_unique<QDialog>();
  progreso.setVentana(ventana.get());
  ventana.reset();
  EXPECT_THROW(progreso.IncrementarEstado(), ErrorVB);
}

TEST_F(CaptionProgreso, OverflowsReachTheCallerAndTheCaptionKeepsItsText) {
  progreso->setLS(std::numeric_limits<int>::max());
  pasos(1, 1000);
  const QString antes = ventana.windowTitle();
  // The step fits, its percentage product does not.
  try {
    progreso->IncrementarEstado(30000000);
    FAIL() << "no error raised";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), 6);
  }
  EXPECT_EQ(ventana.windowTitle(), antes);
  // The step count itself overflows: nothing changes.
  const int paso = progreso->progreso().pasoActual();
  EXPECT_THROW(progreso->IncrementarEstado(std::numeric_limits<int>::max()), ErrorVB);
  EXPECT_EQ(progreso->progreso().pasoActual(), paso);
  EXPECT_EQ(ventana.windowTitle(), antes);
}
