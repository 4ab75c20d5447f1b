// F3 of the goods entry window on each engine: the search window lists the
// closed batches of the inventory that wait for their entry, and hands back
// the one chosen.
#include <gtest/gtest.h>

#include "BusquedaDePrueba.h"
#include "PruebaLotes.h"
#include "mercancia/ui/SeleccionLoteIngreso.h"

namespace {

class SeleccionLote : public PruebaLotes {};

TEST_P(SeleccionLote, SoloLosLotesEnEsperaDelInventario) {
  const qint32 primero = lote({"A"});
  const qint32 segundo = lote({"B", "B"});
  lote({"A"}, true);
  lote({"A"}, false, QStringLiteral("INV2"));
  const qint32 entregado = lote({"A"});
  sql(QStringLiteral("UPDATE IngresoProductos SET Entregado = 1 WHERE idIngresoProductos = %1").arg(entregado));
  BusquedaDePrueba busqueda(&db_);
  busqueda.filaElegida = 1;
  EXPECT_EQ(SeleccionLoteIngreso::Seleccionar(nullptr, db_, QStringLiteral("DEF")), segundo);
  ASSERT_EQ(busqueda.peticiones.size(), 1u);
  EXPECT_EQ(busqueda.peticiones[0].TituloVentana, QStringLiteral("Seleccionar lote de ingreso de productos"));
  EXPECT_EQ(busqueda.filas[0], QStringList({QString::number(primero), QString::number(segundo)}));
  busqueda.filaElegida = -1;
  EXPECT_EQ(SeleccionLoteIngreso::Seleccionar(nullptr, db_, QStringLiteral("DEF")), 0);
}

VELMORA_EN_CADA_MOTOR(SeleccionLote);

}  // namespace
