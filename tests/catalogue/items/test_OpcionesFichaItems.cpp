// The item card's remembered choices: which cards open after a save, and
// the skipped fields kept in the card's module across a restart.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "clsZelVuzazir.h"
#include "items/OpcionesFichaItems.h"
#include "opciones/clsOpcionManager.h"

namespace {

TEST(OpcionesFichaItems, BotonesDespuesDeGuardarEnSuOrden) {
  // Working out the buttons uses just the fields of the object, so no option manager is needed.
  OpcionesFichaItems o(nullptr);
  const struct {
    bool seriales, proveedores, precios, barcodes, soloAgregar, nuevo;
    // Expected button numbers: 1 serials, 2 suppliers, 3 prices, and 0 barcodes, which comes last.
    // With soloAgregar set, a save of an existing item opens nothing even if cards are ticked.
    QList<int> botones;
  } casos[] = {
      {true, true, true, true, false, false, {1, 2, 3, 0}},
      {true, false, false, true, true, true, {1, 0}},
      {true, false, false, true, true, false, {}},
      {false, false, false, false, false, true, {}},
      {false, false, true, false, false, false, {3}},
  };
  for (const auto& c : casos) {
    o.pedir[OpcionesFichaItems::PedirSeriales] = c.seriales;
    o.pedir[OpcionesFichaItems::PedirProveedores] = c.proveedores;
    o.pedir[OpcionesFichaItems::PedirPrecios] = c.precios;
    o.pedir[OpcionesFichaItems::PedirBarcodes] = c.barcodes;
    o.soloAgregar = c.soloAgregar;
    EXPECT_EQ(o.BotonesDespuesDeGuardar(c.nuevo), c.botones);
  }
  // Cards not installed are left out, the others keep their order.
  for (bool& p : o.pedir) p = true;
  o.soloAgregar = false;
  // The filter refuses 3 and 1, so 1, 2, 3, 0 becomes 2, 0.
  EXPECT_EQ(o.BotonesDespuesDeGuardar(false, [](int b) { return b != 3 && b != 1; }), (QList<int>{2, 0}));
  EXPECT_TRUE(o.BotonesDespuesDeGuardar(true, [](int) { return false; }).isEmpty());
}

TEST(OpcionesFichaItems, SeGuardanYSobrevivenAUnReinicio) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  {
    clsOpcionManager om(zel);
    OpcionesFichaItems o(&om);
    o.CargarSaltarCampos();
    // The six entries start out true, so the false found after the restart can come from nothing
    // but the save below.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(o.saltar[i]) << i;
    o.GuardarSaltarCampo(2, false);
    o.GuardarSaltarCampo(7, false);  // no such entry
    // Loading has to come before the fields are set, or it would overwrite them with the stored
    // values.
    o.CargarOpcionesLlenado();
    o.pedir[OpcionesFichaItems::PedirPrecios] = true;
    o.soloAgregar = true;
    o.GuardarOpcionesLlenado();
    // Writes the options out before this manager is destroyed at the end of the block, which plays
    // the part of closing the program.
    om.GuardarOpciones(true);
  }
  clsOpcionManager om(zel);
  OpcionesFichaItems o(&om);
  o.CargarSaltarCampos();
  o.CargarOpcionesLlenado();
  // Entry 2 alone was changed. Entry 3 still being true shows that saving one entry leaves its
  // neighbours as they were.
  EXPECT_FALSE(o.saltar[2]);
  EXPECT_TRUE(o.saltar[3]);
  EXPECT_TRUE(o.pedir[OpcionesFichaItems::PedirPrecios]);
  EXPECT_FALSE(o.pedir[OpcionesFichaItems::PedirSeriales]);
  EXPECT_TRUE(o.soloAgregar);
  // Stored choices are found under this module name, so a different name would lose those already
  // saved.
  EXPECT_EQ(OpcionesFichaItems::kModulo, QStringLiteral("VELMORA_VLabel1"));
}

}  // namespace
