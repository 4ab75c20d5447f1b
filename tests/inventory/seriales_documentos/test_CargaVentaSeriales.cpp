// A stored sale opened again, on each engine: its serialised lines come
// back with the serials stored on them, their movement lines and cycles,
// read-only once the sale is realised; a sale whose serials cannot be read
// is not opened without them.
#include <gtest/gtest.h>

#include "../../sales/venta/FalsosVenta.h"
#include "PruebaDocumentosSeriales.h"
#include "venta/clsRegistroVenta.h"

namespace {

class CargaVentaSeriales : public PruebaDocumentosSeriales {
 protected:
  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
};

TEST_P(CargaVentaSeriales, LaVentaAbiertaTraeSusSeriales) {
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(mercancia(true, {"S-1", "S-2"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(2, {"S-1", "S-2"}, error, &id)) << error.toStdString();
  clsRegistroVenta v(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
  ASSERT_TRUE(v.Abrir(id, false));
  auto* c = dynamic_cast<ColeccionSerialesVenta*>(&v.Renglones().SerialesRenglones());
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->NumeroRenglones(), 1);
  const typeRenglonSeriales& e = c->Renglon(1);
  EXPECT_EQ(e.Renglon, 1);
  EXPECT_EQ(e.idMovimientoInventario, valor(QStringLiteral("SELECT idMovimientoInventario FROM "
                                                           "MovimientoInventario_A WHERE idVenta = %1")
                                                .arg(id))
                                          .toInt());
  ASSERT_EQ(e.CantidadSeriales(), 2);
  EXPECT_EQ(e.Slot(1).Serial, QStringLiteral("S-1"));
  EXPECT_EQ(e.Slot(2).Serial, QStringLiteral("S-2"));
  EXPECT_EQ(e.Slot(1).idCiclo,
            valor(QStringLiteral("SELECT idCiclo FROM CiclosSeriales WHERE Serial = 'S-1'")).toInt());
  EXPECT_TRUE(e.Completo);
  EXPECT_TRUE(c->SoloLectura());
  EXPECT_EQ(v.Renglones().Seriales(1, 0), c->DescripcionSeriales(1, 0));

  // Opened again, the set holds that sale's lines once, not twice.
  ASSERT_TRUE(v.Abrir(id, false));
  EXPECT_EQ(dynamic_cast<ColeccionSerialesVenta*>(&v.Renglones().SerialesRenglones())->NumeroRenglones(), 1);

  // Its serial rows unreadable: the sale is not shown without them.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_Seriales_A RENAME TO Seriales_Fuera"));
  EXPECT_FALSE(v.Abrir(id, false));
  sql(QStringLiteral("ALTER TABLE Seriales_Fuera RENAME TO MovimientoInventario_Seriales_A"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CargaVentaSeriales);
