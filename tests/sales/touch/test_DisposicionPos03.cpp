// The touch sale window's layout: the button measures from the database
// variables, the grid of item buttons and the window's panels.
#include <gtest/gtest.h>

#include "touch/DisposicionPos03.h"

namespace {

using D = DisposicionPos03;

// One row of the measures table: the four database values, where nullopt stands for a variable
// that is missing, then the measures expected from them. The inputs are pixels, while ancho and
// alto are twips.
struct CasoMedidas {
  const char* nombre;
  std::optional<qint32> mbx, mby, mbt, mbc;
  int ancho, alto, fuente, columnas;
};

}  // namespace

TEST(DisposicionPos03, ButtonMeasuresFromTheVariables) {
  const CasoMedidas casos[] = {
      {"all missing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1800, 1500, 9, 0},
      {"100 px is raised to the smallest", 100, 90, 9, 0, 1800, 1500, 9, 0},
      {"larger than the smallest is kept", 150, 120, 12, 4, 2250, 1800, 12, 4},
      {"font 7 is out of range", 150, 120, 7, 0, 2250, 1800, 9, 0},
      {"font 8 is the lowest kept", 150, 120, 8, 0, 2250, 1800, 8, 0},
      {"font 100 is the highest kept", 150, 120, 100, 0, 2250, 1800, 100, 0},
      {"font 101 is out of range", 150, 120, 101, 0, 2250, 1800, 9, 0},
      {"a negative column limit is no limit", 150, 120, 10, -2, 2250, 1800, 10, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The last argument is the number of twips per pixel: 150 x 120 pixels become 2250 x 1800
    // twips. 100 x 90 would give 1500 x 1350, so both sides are raised to the 1800 x 1500 minimum.
    // A font outside 8 to 100 falls back to 9.
    const D::Medidas m = D::Normalizar(c.mbx, c.mby, c.mbt, c.mbc, 15);
    EXPECT_EQ(m.AnchoBoton, c.ancho);
    EXPECT_EQ(m.AltoBoton, c.alto);
    EXPECT_EQ(m.FuenteBoton, c.fuente);
    // Zero means no column limit, so a missing variable and a negative one both end up as 0.
    EXPECT_EQ(m.MaxColumnas, c.columnas);
  }
}

TEST(DisposicionPos03, OnlyCompleteRowsOfButtonsArePlaced) {
  struct Caso {
    const char* nombre;
    int anchoPanel, altoPanel, maxColumnas;
    int columnas, filas;
  };
  // Buttons of 1800 x 1500 twips.
  const Caso casos[] = {
      {"five fit in the width", 9000, 4400, 0, 5, 2},
      {"a sliver short of the sixth", 10799, 3000, 0, 5, 2},
      {"MBC 3 in a panel wide enough for 5", 9000, 3000, 3, 3, 2},
      {"MBC above what fits is the width", 9000, 3000, 8, 5, 2},
      {"just high enough for two rows", 9000, 3000, 0, 5, 2},
      {"a sliver short of the second row", 9000, 2999, 0, 5, 1},
      {"one button", 1800, 1500, 0, 1, 1},
      {"lower than one button", 9000, 1499, 0, 0, 0},
      {"narrower than one button", 1799, 9000, 0, 0, 0},
  };
  // Only MaxColumnas changes between cases. The button size stays at the default, which must be
  // 1800 x 1500 for the expected rectangles below to hold.
  D::Medidas m;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    m.MaxColumnas = c.maxColumnas;
    // Columns are the whole buttons that fit in the width, capped by a limit above 0: 10799 / 1800
    // gives 5, and one more twip would give 6. If either direction holds no button, both counts
    // are 0.
    const D::Cuadricula g = D::Colocar(c.anchoPanel, c.altoPanel, m);
    EXPECT_EQ(g.Columnas, c.columnas);
    EXPECT_EQ(g.Filas, c.filas);
    // Checked fatally because the loop below derives each button's column and row from this count.
    ASSERT_EQ(static_cast<int>(g.Botones.size()), c.columnas * c.filas);
    // This is a zero-based index, so a panel too small for any button gives -1.
    EXPECT_EQ(g.UltimoBotonVisible, c.columnas * c.filas - 1);
    for (size_t k = 0; k < g.Botones.size(); ++k) {
      // Buttons run left to right and then down: with 5 columns, button 7 is in column 2 of row 1.
      // The max keeps the divisor above zero for an empty grid.
      const int col = static_cast<int>(k) % std::max(1, c.columnas);
      const int fila = static_cast<int>(k) / std::max(1, c.columnas);
      EXPECT_EQ(g.Botones[k], QRect(col * 1800, fila * 1500, 1800, 1500)) << "button " << k;
      EXPECT_LE(g.Botones[k].x() + g.Botones[k].width(), c.anchoPanel);
      EXPECT_LE(g.Botones[k].y() + g.Botones[k].height(), c.altoPanel);
    }
  }
}

// The answer depends on the counts, not on the size: 10700 x 4400 still holds 5 x 2, while 10800
// makes a sixth column, 4500 a third row and 8999 leaves only 4 columns.
TEST(DisposicionPos03, AResizeReLaysTheButtonsOutOnlyWhenTheGridChanges) {
  const D::Medidas m;
  struct Caso {
    int ancho, alto;
    bool cambia;
  };
  // The last layout held 5 columns and 2 rows.
  const Caso casos[] = {{9000, 3000, false}, {10700, 4400, false}, {10800, 3000, true}, {9000, 4500, true},
                        {8999, 3000, true}};
  for (const auto& c : casos)
    EXPECT_EQ(D::CuadriculaCambiada(c.ancho, c.alto, m, 5, 2), c.cambia) << c.ancho << " x " << c.alto;
}

// The comparison must use the capped column count. 20000 twips would hold 11 columns, so comparing
// that with the 3 laid out would report a change on every resize. Below 5400 (3 x 1800) the width
// decides again.
TEST(DisposicionPos03, AColumnLimitKeepsAWidePanelFromBeingLaidOutOnEveryResize) {
  D::Medidas m;
  m.MaxColumnas = 3;
  // The last layout held the 3 columns the limit allows and 2 rows.
  const D::Cuadricula g = D::Colocar(20000, 3000, m);
  ASSERT_EQ(g.Columnas, 3);
  ASSERT_EQ(g.Filas, 2);
  struct Caso {
    int ancho, alto;
    bool cambia;
  };
  const Caso casos[] = {{20000, 3000, false}, {30000, 3100, false}, {5400, 3000, false},
                        {5399, 3000, true},   {20000, 4500, true},  {1799, 3000, true}};
  for (const auto& c : casos) {
    EXPECT_EQ(D::CuadriculaCambiada(c.ancho, c.alto, m, g.Columnas, g.Filas), c.cambia) << c.ancho << " x " << c.alto;
    // Whatever it answers matches the grid Colocar would lay out.
    const D::Cuadricula n = D::Colocar(c.ancho, c.alto, m);
    EXPECT_EQ(n.Columnas != g.Columnas || n.Filas != g.Filas, c.cambia) << c.ancho << " x " << c.alto;
  }
}

TEST(DisposicionPos03, TheWindowIsNeverSmallerThanItsLayout) {
  // The layout needs 405 twips beyond the given width and 435 beyond the height at this size: 9000
  // + 405 and 6000 + 435. Sizes already at or above the minimum come back as they are.
  EXPECT_EQ(D::TamanoMinimo(9000, 6000), QSize(9405, 6435));
  EXPECT_EQ(D::TamanoMinimo(12000, 9000), QSize(12000, 9000));
  EXPECT_EQ(D::TamanoMinimo(9405, 7000), QSize(9405, 7000));
}

TEST(DisposicionPos03, PanelsShareTheWidthWithoutOverlapping) {
  struct Caso {
    const char* nombre;
    bool codigo, cuenta;
  };
  const Caso casos[] = {{"shop", false, false}, {"shop with code strip", true, false}, {"account", false, true},
                        {"account with code strip", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    D::Entrada e;
    e.Ancho = 18000;
    e.Alto = 11000;
    e.MostrarCodigo = c.codigo;
    // The strip's height and the account's width are filled in even when their flags are off, so
    // the cases also show that the flag alone decides whether space is taken.
    e.AltoCodigo = 600;
    e.AltoCategoria = 400;
    e.MostrarCuenta = c.cuenta;
    e.AnchoCuenta = 2400;
    e.AnchoRenglones = 6000;
    e.AltoManejoRenglones = 1500;
    e.AnchoManejoRenglones = 1800;
    const D::Paneles p = D::DisponerPaneles(e);
    EXPECT_EQ(p.Productos.x(), 180);
    EXPECT_EQ(p.Renglones.width(), 6000);
    EXPECT_EQ(p.Renglones.y(), 180);
    EXPECT_LT(p.Productos.right(), p.Renglones.left());
    // QRect::right() is the last coordinate inside the rectangle, hence the extra 1 when measuring
    // the 120 twip gap.
    EXPECT_EQ(p.Renglones.left() - p.Productos.right() - 1, 120);
    EXPECT_EQ(p.Categoria.width(), p.Productos.width());
    // A panel that is not shown comes back as an empty rectangle.
    EXPECT_EQ(p.Cuenta.isEmpty(), !c.cuenta);
    if (c.cuenta) {
      EXPECT_LT(p.Renglones.right(), p.Cuenta.left());
      EXPECT_EQ(p.Cuenta.right() + 1, e.Ancho - 180);
    } else {
      // Without the account panel the lines panel moves to the right margin, ending at 18000 - 180
      // = 17820.
      EXPECT_EQ(p.Renglones.right() + 1, e.Ancho - 180);
    }
    // The product panel leaves room under it for the code strip only when
    // the strip is shown.
    const int hp = e.Alto - e.AltoCategoria - 120;
    // Here hp is 11000 - 400 - 120 = 10480, so the product panel is 10420 high without the strip
    // and 9700 with it.
    EXPECT_EQ(p.Productos.height(), hp - (c.codigo ? 600 + 120 : 0) - 60);
    EXPECT_EQ(p.Codigo.isEmpty(), !c.codigo);
    if (c.codigo) {
      EXPECT_EQ(p.Codigo.top(), p.Productos.bottom() + 1 + 120);
    }
    // The list height depends on the window height alone, 11000 - 4700 - 315 = 5985 in all four
    // cases.
    EXPECT_EQ(p.AltoLista, e.Alto - 4700 - 315);
    EXPECT_LE(p.Franja.right(), p.ManejoRenglones.left());
  }
}
