// The goods window keeps its size and its list's column widths from one
// opening to the next; entries and exits each keep their own size.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "PruebaVentanaMercancia.h"

namespace {

using Modo = ModoFichaMercancia;

class DisenoVentanaMercancia : public PruebaVentanaMercancia {};

TEST_P(DisenoVentanaMercancia, ElTamanoYLasColumnasVuelvenAlAbrirDeNuevo) {
  {
    auto f = abrir(Modo::Entrada);
    // Within the test screen, whose width is below the window's least.
    f->resize(f->width(), 590);
    f->rpIngreso()->header()->resizeSection(1, 333);
    f->hide();
  }
  auto f = abrir(Modo::Entrada);
  EXPECT_EQ(f->height(), 590);
  EXPECT_EQ(f->rpIngreso()->header()->sectionSize(1), 333);
  // An exit keeps a size of its own.
  auto s = abrir(Modo::Salida);
  EXPECT_NE(s->height(), 590);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DisenoVentanaMercancia);
