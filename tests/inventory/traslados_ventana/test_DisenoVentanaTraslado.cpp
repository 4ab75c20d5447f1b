// The transfer window keeps its size and its grid's columns from one
// opening to the next.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "PruebaVentanaTraslado.h"

namespace {

class DisenoVentanaTraslado : public PruebaVentanaTraslado {};

TEST_P(DisenoVentanaTraslado, ElTamanoYLasColumnasVuelvenAlAbrirDeNuevo) {
  QSize tamano;
  {
    auto f = abrir();
    // Within the test screen.
    f->resize(f->width() - 20, f->height() - 30);
    tamano = f->size();
    f->rpTraslado()->header()->resizeSection(1, 301);
    f->hide();
  }
  auto f = abrir();
  EXPECT_EQ(f->size(), tamano);
  EXPECT_EQ(f->rpTraslado()->header()->sectionSize(1), 301);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DisenoVentanaTraslado);
