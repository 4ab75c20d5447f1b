// The keyboard point of sale's rules for Add, the discount button, the
// function keys and the close command, apart from the window.
#include <gtest/gtest.h>

#include <Qt>

#include "pos01/ReglasPos01.h"

namespace {
using R = ReglasPos01;
using P = R::PasoAgregar;
using C = R::Campo;
}  // namespace

// With both rights, successive calls form a walk: Cantidad gives FocoPrecio, Precio gives
// FocoDescuento, and Descuento gives Agregar, which ends it. A missing right drops its stop, so
// Cantidad with neither right adds at once. Articulo skips the walk even when both rights are
// held.
TEST(ReglasPos01, AddMovesThroughTheBoxesTheUserMayChange) {
  const struct {
    const char* caso;
    C campo;
    // Passed to Agregar in this order. The last row sets all three and still expects Nada, so the
    // rights alone never make an unrelated control add a line.
    bool precio, descuento, descripcion;
    P paso;
  } casos[] = {
      // Enter in the quantity box goes by the rights, not by which box is
      // locked: price change (154) first, then line discount (257).
      {"quantity, both rights", C::Cantidad, true, true, false, P::FocoPrecio},
      {"quantity, price only", C::Cantidad, true, false, false, P::FocoPrecio},
      {"quantity, discount only", C::Cantidad, false, true, false, P::FocoDescuento},
      {"quantity, neither", C::Cantidad, false, false, false, P::Agregar},
      {"price, discount right", C::Precio, true, true, false, P::FocoDescuento},
      {"price, no discount right", C::Precio, true, false, false, P::Agregar},
      {"discount", C::Descuento, true, true, false, P::Agregar},
      {"the button", C::BotonAgregar, true, true, false, P::Agregar},
      {"article, own description", C::Articulo, true, true, true, P::DescripcionYAgregar},
      {"article", C::Articulo, true, true, false, P::Agregar},
      {"any other control", C::Otro, true, true, true, P::Nada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(R::Agregar(c.campo, c.precio, c.descuento, c.descripcion), c.paso);
  }
}

// One permitted kind runs directly and two or more open the menu, so Menu and a Directa other than
// -1 never occur together in these rows.
TEST(ReglasPos01, TheDiscountButtonShowsTheMenuOnlyForSeveralKinds) {
  const struct {
    const char* caso;
    // Filled by position as global, lines, rounding; a change in the member order would silently
    // give the rows another meaning.
    R::Descuentos d;
    bool menu;
    qint32 directa;
  } casos[] = {{"none", {false, false, false}, false, -1},
               {"global only", {true, false, false}, false, R::kGlobal},
               {"lines only", {false, true, false}, false, R::kRenglones},
               {"rounding only", {false, false, true}, false, R::kRedondear},
               {"global and rounding", {true, false, true}, true, -1},
               {"all", {true, true, true}, true, -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const R::AccionBotonDescuento a = R::BotonDescuento(c.d);
    EXPECT_EQ(a.Menu, c.menu);
    // -1 is expected both for no kind and for several, so Directa has to be read together with
    // Menu.
    EXPECT_EQ(a.Directa, c.directa);
  }
}

// F5 follows the global right and F7 the rounding right, while F8 answers to any of the three:
// with lines only, F8 is the one key that acts.
TEST(ReglasPos01, EachDiscountKeyNeedsItsOwnRight) {
  R::EstadoTeclas abierta;
  abierta.Agregar = true;
  abierta.DescuentoHabilitado = true;
  const struct {
    const char* caso;
    R::Descuentos d;
    bool f5, f7, f8;
  } casos[] = {{"global only", {true, false, false}, true, false, true},
               {"rounding only", {false, false, true}, false, true, true},
               {"lines only", {false, true, false}, false, false, true},
               {"none", {false, false, false}, false, false, false},
               {"all", {true, true, true}, true, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh copy for each row, because the checks below close its gates and would otherwise
    // leave them closed for the next row.
    R::EstadoTeclas e = abierta;
    e.Permisos = c.d;
    EXPECT_EQ(R::TeclaActua(Qt::Key_F5, e), c.f5);
    EXPECT_EQ(R::TeclaActua(Qt::Key_F7, e), c.f7);
    EXPECT_EQ(R::TeclaActua(Qt::Key_F8, e), c.f8);
    // Not while the sale is closed to entry, nor with the button disabled.
    e.Agregar = false;
    EXPECT_FALSE(R::TeclaActua(Qt::Key_F5, e) || R::TeclaActua(Qt::Key_F7, e) || R::TeclaActua(Qt::Key_F8, e));
    // Entry is reopened first so that the disabled button alone has to stop the keys.
    e.Agregar = true;
    e.DescuentoHabilitado = false;
    EXPECT_FALSE(R::TeclaActua(Qt::Key_F5, e) || R::TeclaActua(Qt::Key_F7, e) || R::TeclaActua(Qt::Key_F8, e));
  }
}

TEST(ReglasPos01, TheOtherKeysFollowTheirButtons) {
  // The checks below rely on a default state having its flags off; F6 acts even then.
  R::EstadoTeclas e;
  EXPECT_TRUE(R::TeclaActua(Qt::Key_F6, e));
  for (int k : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F9, Qt::Key_F11, Qt::Key_F3, Qt::Key_F10, Qt::Key_F12})
    EXPECT_FALSE(R::TeclaActua(k, e)) << k;
  e.AbrirClienteHabilitado = true;
  e.ArticuloHabilitadoYVisible = true;
  EXPECT_TRUE(R::TeclaActua(Qt::Key_F2, e));
  EXPECT_TRUE(R::TeclaActua(Qt::Key_F4, e));
  // ValidarHabilitado alone does not release F9; Agregar must be set as well.
  e.ValidarHabilitado = true;
  EXPECT_FALSE(R::TeclaActua(Qt::Key_F9, e));  // a stored sale shown
  e.Agregar = true;
  EXPECT_TRUE(R::TeclaActua(Qt::Key_F9, e));
  EXPECT_TRUE(R::TeclaActua(Qt::Key_F11, e));
}

TEST(ReglasPos01, CloseKeepsWhatTheScreenHolds) {
  using K = R::Cierre;
  const struct {
    const char* caso;
    // By position: button clicked, fields visible, cleared, in entry, article empty, basket has
    // lines. Rows that stop at five values leave the last at its default. Setting it turns the
    // first row's Descargar into Dialogo, but not once the sale is cleared or a stored one is
    // shown.
    R::EstadoCierre e;
    K cierre;
    qint32 eleccion;
  } casos[] = {
      {"the button clicked", {true, true, false, true, false}, K::Descargar, 0},
      // A basket with lines is never dropped unasked, whether the button
      // or Escape closes.
      {"the button clicked over a basket", {true, true, false, true, false, true}, K::Dialogo, 0},
      {"the button clicked over a stored sale", {true, true, false, false, true, true}, K::Descargar, 0},
      {"the button clicked after clearing", {true, true, true, true, true, true}, K::Descargar, 0},
      {"fields hidden", {false, false, false, false, true}, K::Descargar, 0},
      {"entry, article typed", {false, true, false, true, false}, K::LimpiarArticulo, 0},
      {"entry, article empty", {false, true, false, true, true}, K::Dialogo, 0},
      {"stored sale shown", {false, true, false, false, true}, K::Elegir, 2},
      // An emptied window closes, whether it was entering or showing.
      {"cleared after entry", {false, true, true, true, true}, K::Descargar, 0},
      {"cleared after a stored sale", {false, true, true, false, true}, K::Descargar, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Starts at a value no row expects, so a 0 proves that Cerrar wrote it; only Elegir comes with
    // another choice, 2.
    qint32 eleccion = -1;
    EXPECT_EQ(R::Cerrar(c.e, eleccion), c.cierre);
    EXPECT_EQ(eleccion, c.eleccion);
  }
}
