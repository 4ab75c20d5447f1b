// Not part of the run: a look at the documents' search list on a real
// display with a window manager. Run with --gtest_also_run_disabled_tests
// and VELMORA_CAPTURA naming the picture's file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>

#include "PruebaGuardado.h"
#include "mercancia/ui/DialogoBusquedaMercancia.h"

namespace {

class CapturaDialogoBusquedaMercancia : public PruebaGuardado {};

TEST_P(CapturaDialogoBusquedaMercancia, DISABLED_ListaConTresDocumentos) {
  const QByteArray destino = qgetenv("VELMORA_CAPTURA");
  if (destino.isEmpty() || motor() != MotorPrueba::SQLite) GTEST_SKIP() << "only on a display, once";
  guardar(true, {linea("A", "1", true)});
  guardar(true, {linea("B", "2", true, "12.5")});
  guardar(true, {linea("A", "3", true), linea("B", "1", true)});
  BusquedaMercancia::Criterio c;
  c.Compania = c.Sede = QStringLiteral("DEF");
  DialogoBusquedaMercancia d(db_, c);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QTest::qWait(25);
  }
  const QByteArray orden = QByteArrayLiteral("import -window root ") + destino;
  EXPECT_EQ(std::system(orden.constData()), 0);
}

VELMORA_EN_CADA_MOTOR(CapturaDialogoBusquedaMercancia);

}  // namespace
