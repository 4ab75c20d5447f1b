// The watch over the windows one command brings up gives the run up when a
// window keeps bringing up others: by their number, so that a command that
// is only slow (a loaded machine, a busy server) is waited for.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "VigiaVentanas.h"

namespace {

// A window that brings up another each time it is closed.
[[noreturn]] void abrirSinFin() {
  for (;;) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Otra más"));
    (new QVBoxLayout(&d))->addWidget(new QLabel(QStringLiteral("Otra"), &d));
    d.exec();
  }
}

TEST(VigiaDeVentanasDeathTest, VentanasQueNoDejanDeAbrirseTerminanLaCorrida) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        VigiaVentanas v;
        v.empezar();
        abrirSinFin();
      },
      "Las ventanas no dejan de abrirse; la última: QDialog «Otra más»");
}

}  // namespace
