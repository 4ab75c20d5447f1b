// A stored sale opened again, on each engine: its serialised lines come
// back with the serials stored on them, their movement lines and cycles,
// read-only once the sale is realised; a sale whose serials cannot be read
// is not opened without them.
#include <gtest/gtest.h>

#include "../../sales/venta/FalsosVenta.h"
#include "PruebaDocumentosSeriales.h"
#include "restaurante/CuentasRestaurantVenta.h"
#include "sedes/SedesCliente.h"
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

// Saved from the sale's controller, the serials of its lines go with them:
// the posting receives the lines' own serial set, and the set learns the
// stored movement line once the save committed.
TEST_P(CargaVentaSeriales, ElControladorGuardaLosSerialesDeSusRenglones) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1"}, "PRINCIPAL", error)) << error.toStdString();
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')"));
  auto p = posteo(db_);
  PrestarServicio<IPosteoVenta>(p.get());
  {
    clsRegistroVenta v(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    EncabezadoVenta e = v.Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    v.Encabezado(e);
    LineaVenta z = linea("Z", "1");
    z.PrecioUnitario = Monto(10);
    z.Exento = true;
    z.RequiereSeriales = true;
    z.CalcularTotales();
    bool condensar = false;
    // As the window enters a line: with its serial entries.
    ASSERT_GT(v.Renglones().InsertarRenglon(z, condensar, QString(), 0), 0);
    auto* c = dynamic_cast<ColeccionSerialesVenta*>(&v.Renglones().SerialesRenglones());
    ASSERT_NE(c, nullptr);
    // The serialised line has its entry in the set.
    ASSERT_EQ(c->NumeroRenglones(), 1);
    ASSERT_TRUE(c->InsertarSerial(1, QStringLiteral("S-1"), QStringLiteral("PRINCIPAL")));
    VentanaGrabadora ventana;
    ASSERT_TRUE(v.Guardar(ventana));
    const qint32 id = v.Encabezado().idVenta;
    ASSERT_GT(id, 0);
    const qint32 mov =
        valor(QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE idVenta = %1").arg(id))
            .toInt();
    // Only saved, not realised: the serial stays on the sale, open.
    EXPECT_EQ(filas("S-1"), QStringLiteral("0@PRINCIPAL:- 2@PRINCIPAL:-"));
    EXPECT_EQ(c->Renglon(1).idMovimientoInventario, mov);
  }
  PrestarServicio<IPosteoVenta>(nullptr);
}

// A restaurant account saved again after lines moved into it (a combined
// or moved account) keeps the serials of its lines: they are read with the
// account and stored again with its lines, inside the caller's transaction.
TEST_P(CargaVentaSeriales, LaCuentaRecalculadaConservaSusSeriales) {
  QString error;
  qint32 id = 0;
  ASSERT_TRUE(mercancia(true, {"R-1", "R-2"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(2, {"R-1", "R-2"}, error, &id, true)) << error.toStdString();
  const QString antes = filas("R-1") + QLatin1Char('|') + filas("R-2");
  EXPECT_EQ(filas("R-1"), QStringLiteral("0@PRINCIPAL:- 2@PRINCIPAL:-"));
  CuentasRestaurantVenta cuentas;
  cuentas.Contexto = contexto_;
  ASSERT_TRUE(db_.vBeginTrans());
  QString razon;
  const bool ok = cuentas.RecalcularCuenta(db_, id, razon);
  ASSERT_TRUE(db_.vCommitTrans());
  ASSERT_TRUE(ok) << razon.toStdString();
  EXPECT_EQ(filas("R-1") + QLatin1Char('|') + filas("R-2"), antes);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                 "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                 "WHERE M.idVenta = %1")
                      .arg(id))
                .toInt(),
            2);
  // Still the account's own: selling it takes them out of stock.
  EXPECT_TRUE(ciclos().isEmpty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CargaVentaSeriales);
