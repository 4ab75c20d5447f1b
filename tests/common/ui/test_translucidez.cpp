// See-through secondary windows and the process-wide switch and level.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "errores/ErrorVB.h"
#include "ui/VentanasWin2K.h"
#include "ventanas/EstadoTranslucidez.h"

namespace {
// Qt keeps the opacity as a fraction from 0 to 1. It is scaled back to 0..255 and rounded, so that
// 200/255 reads as 200 and not 199.
int opacidad(const QWidget& w) { return qRound(w.windowOpacity() * 255); }
}  // namespace

class Translucidez : public ::testing::Test {
 protected:
  // The level and the switch belong to the whole process. Each test starts enabled at 200, and
  // TearDown goes back to level 0, disabled.
  void SetUp() override { EstadoTranslucidez::cargar(200, 1); }
  void TearDown() override { EstadoTranslucidez::cargar(0, 0); }
  QDialog dialogo;
};

TEST_F(Translucidez, ADialogTakesTheConfiguredLevelAndOffMakesItOpaque) {
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo);
  EXPECT_EQ(opacidad(dialogo), 200);
  dialogo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
  EXPECT_EQ(opacidad(dialogo), 200);
  VentanasWin2K::Ventanas_Alpha_OFF(&dialogo);
  EXPECT_EQ(opacidad(dialogo), 255);
  // With true as second argument the window is made opaque and the configured 200 is not applied.
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, true);
  EXPECT_EQ(opacidad(dialogo), 255);
}

TEST_F(Translucidez, TheMainWindowAndMaximisedWindowsAreLeftAlone) {
  QMainWindow principal;
  principal.setObjectName(QStringLiteral("frmMain"));
  VentanasWin2K::Ventanas_Alpha_ON(&principal);
  EXPECT_EQ(opacidad(principal), 255);

  dialogo.setWindowState(Qt::WindowMaximized);
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo);
  EXPECT_EQ(opacidad(dialogo), 255);
  // Not even an out-of-range value is looked at for them.
  EXPECT_NO_THROW(VentanasWin2K::Ventanas_Alpha_ON(&principal, false, 300));
}

TEST_F(Translucidez, ForcedValueWinsOverTheLevel) {
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, 128);
  EXPECT_EQ(opacidad(dialogo), 128);
  // Zero is a real forced value, a wholly invisible window, so it cannot stand for "not given".
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, 0);
  EXPECT_EQ(opacidad(dialogo), 0);
  // Negative means "the configured level"; 65535 is what a 16-bit -1 looks like.
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, static_cast<qint16>(65535));
  EXPECT_EQ(opacidad(dialogo), 200);
  // Asking for opaque beats a forced value too: from 200 the window goes to 255, not 128.
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, true, 128);
  EXPECT_EQ(opacidad(dialogo), 255);
}

TEST_F(Translucidez, DisabledTouchesNothing) {
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, 100);
  EstadoTranslucidez::establecerHabilitado(false);
  // While disabled even the call that restores opacity does nothing, so a window that is already
  // translucent stays at 100.
  VentanasWin2K::Ventanas_Alpha_OFF(&dialogo);
  EXPECT_EQ(opacidad(dialogo), 100);
  QDialog otro;
  VentanasWin2K::Ventanas_Alpha_ON(&otro);
  EXPECT_EQ(opacidad(otro), 255);
}

TEST_F(Translucidez, OutOfRangeValuesRaiseOverflowAndKeepTheLevel) {
  // Setting the level takes 0 to 255 and raises error 6 outside it, leaving the old 200 in place.
  // Loading stored values clamps them instead.
  for (int v : {256, -1, 1000}) {
    try {
      EstadoTranslucidez::establecerNivel(v);
      ADD_FAILURE() << "no error for " << v;
    } catch (const ErrorVB& e) {
      EXPECT_EQ(e.numero(), 6);
      EXPECT_EQ(e.descripcion(), QStringLiteral("Desbordamiento"));
    }
    EXPECT_EQ(EstadoTranslucidez::nivel(), 200);
  }
  // Gives the window an opacity of its own first, to show that the failing call changes neither
  // the window nor the shared level.
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, 150);
  EXPECT_THROW(VentanasWin2K::Ventanas_Alpha_ON(&dialogo, false, 256), ErrorVB);
  EXPECT_EQ(opacidad(dialogo), 150);
  EXPECT_EQ(EstadoTranslucidez::nivel(), 200);
  EstadoTranslucidez::establecerNivel(255);
  EXPECT_EQ(EstadoTranslucidez::nivel(), 255);
  EstadoTranslucidez::establecerNivel(0);
  EXPECT_EQ(EstadoTranslucidez::nivel(), 0);
}

TEST_F(Translucidez, EnablingWithLevelZeroMakesTheNextWindowsInvisible) {
  EstadoTranslucidez::cargar(0, 0);
  // Enabling does not supply a level: the loaded 0 is used as it is.
  EstadoTranslucidez::establecerHabilitado(true);
  VentanasWin2K::Ventanas_Alpha_ON(&dialogo);
  EXPECT_EQ(opacidad(dialogo), 0);
}

TEST_F(Translucidez, ChildWidgetsAndNoWindowAreIgnored) {
  // The button is a child of the dialog, whose opacity must stay at 255: the call does not climb
  // to the parent window.
  QPushButton boton(QStringLiteral("x"), &dialogo);
  EXPECT_NO_THROW(VentanasWin2K::Ventanas_Alpha_ON(&boton));
  EXPECT_NO_THROW(VentanasWin2K::Ventanas_Alpha_ON(nullptr));
  EXPECT_EQ(opacidad(dialogo), 255);
}

TEST(EstadoTranslucidez, LoadingBringsStoredValuesIntoRangeAndSavingGivesThemBack) {
  struct Caso { int nivel; int habilitar; bool sistema; int nivelCargado; bool habilitado; };
  // The level is clamped (300 gives 255, -5 gives 0). Only a stored 1 enables; 2 and -1 do not.
  // With the third value false, even 1 ends up disabled, and 0 is then what gets saved.
  const Caso casos[] = {
      {0, 0, true, 0, false},       {200, 1, true, 200, true},    {200, 1, false, 200, false},
      {255, 2, true, 255, false},   {300, 1, true, 255, true},    {-5, 1, true, 0, true},
      {70000, -1, true, 255, false},
  };
  for (const auto& c : casos) {
    EstadoTranslucidez::cargar(c.nivel, c.habilitar, c.sistema);
    EXPECT_EQ(EstadoTranslucidez::nivel(), c.nivelCargado) << c.nivel;
    EXPECT_EQ(EstadoTranslucidez::habilitado(), c.habilitado) << c.habilitar;
    const auto v = EstadoTranslucidez::valoresAGuardar();
    EXPECT_EQ(v.nivelAlpha, c.nivelCargado);
    EXPECT_EQ(v.habilitarAlpha, c.habilitado ? 1 : 0);
  }
  // Outside the fixture there is no TearDown, so the shared state is put back here.
  EstadoTranslucidez::cargar(0, 0);
}
