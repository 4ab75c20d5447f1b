// What the stock core answers about an item's units, on both engines: the
// principal unit, how many units, the per-inventory rows it completes and
// the principal unit's wish to be refilled by breaking larger ones down.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "stock/ServiciosInventarioCatalogo.h"
#include "stock/UnidadesInventario.h"

namespace {

class CompaniaINV2 : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = QStringLiteral("DEF");
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

class UnidadesInventarioPrueba : public PruebaItems {
 protected:
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaItems::TearDown();
  }
  UnidadesInventario u() { return UnidadesInventario(db_); }
};

TEST_P(UnidadesInventarioPrueba, PrincipalYCantidad) {
  item(QStringLiteral("A"));
  item(QStringLiteral("SIN"));
  item(QStringLiteral("SINPPAL"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false);
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("A"), QStringLiteral("PAQ"), false);
  unidad(QStringLiteral("SINPPAL"), QStringLiteral("CAJA"), false);
  const struct {
    const char* item;
    const char* principal;
    qint32 cantidad;
  } casos[] = {{"A", "UND", 3}, {"a", "UND", 3}, {"SIN", "DEF", 0}, {"SINPPAL", "DEF", 1}, {"NADA", "DEF", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(u().UnidadPrincipalItem(QString::fromLatin1(c.item)), QString::fromLatin1(c.principal));
    EXPECT_EQ(u().CantidadUnidadesItem(QString::fromLatin1(c.item)), c.cantidad);
  }
  // What the application object hands to libraries on its connection.
  ServiciosInventarioCatalogo servicios;
  EXPECT_EQ(servicios.UnidadPrincipalItem(QStringLiteral("A"), db_, db_.Sintaxis()), "UND");
  // Without a connection nothing can be read.
  clsDB sinConexion;
  EXPECT_EQ(UnidadesInventario(sinConexion).UnidadPrincipalItem(QStringLiteral("A")), "");
  EXPECT_EQ(UnidadesInventario(sinConexion).CantidadUnidadesItem(QStringLiteral("A")), -1);
}

TEST_P(UnidadesInventarioPrueba, CompletarSoloLasQueFaltan) {
  CompaniaINV2 compania;
  PrestarServicio<ServiciosCompania>(&compania);
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("INV2"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false);
  unidad(QStringLiteral("B"), QStringLiteral("UND"), true);
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 5 WHERE idItem = 'A'"));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    QString inv;
    EXPECT_TRUE(u().CompletarUnidadesInv(QStringLiteral("A"), inv));
    // The current inventory, handed back.
    EXPECT_EQ(inv, "INV2");
    EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A'"), 2);
  }
  QString def = QStringLiteral("DEF");
  EXPECT_TRUE(u().CompletarUnidadesInv(QStringLiteral("A"), def));
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A'"), 2);
  // The row that was there keeps its values; another item gets nothing.
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A' AND CostoActual = 5"), 1);
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE idItem = 'B'"), 0);
}

TEST_P(UnidadesInventarioPrueba, SolicitarDescomponerDeLaPrincipal) {
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron) VALUES ('TALLAS')"));
  const struct {
    const char* item;
    int tipo;
    bool seriales;
    const char* ajuste;  // an UPDATE of the item, or none
    bool otraUnidad;
    int esperado;
  } casos[] = {
      {"SIMPLE", 0, false, nullptr, true, 1},
      {"SOLA", 0, false, nullptr, false, 0},
      {"SERIAL", 0, true, nullptr, true, 0},
      {"COMPUESTO", 1, false, nullptr, true, 0},
      {"SERVICIO", 2, false, nullptr, true, 0},
      {"NOINV", 0, false, "Inventariar = 0", true, 0},
      {"TALLA", 0, false, "idPatron = 'TALLAS'", true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    const QString i = QString::fromLatin1(c.item);
    item(i, c.tipo, c.seriales);
    if (c.ajuste)
      sql(QStringLiteral("UPDATE Items SET %1 WHERE idItem = '%2'").arg(QString::fromLatin1(c.ajuste), i));
    unidad(i, QStringLiteral("UND"), true);
    sql(QStringLiteral("UPDATE ItemsUnidades SET SolicitarDescomponer = %1 WHERE idItem = '%2'")
            .arg(1 - c.esperado)
            .arg(i));
    if (c.otraUnidad) {
      unidad(i, QStringLiteral("CAJA"), false);
      sql(QStringLiteral("UPDATE ItemsUnidades SET SolicitarDescomponer = 1 WHERE idItem = '%1' AND idUnidad = "
                         "'CAJA'")
              .arg(i));
    }
    ASSERT_TRUE(u().ActualizarSolicitarDescomponer(i));
    EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem = '%1' AND "
                                   "idUnidad = 'UND'")
                        .arg(i))
                  .toInt(),
              c.esperado);
    // The other units keep their own choice.
    if (c.otraUnidad)
      EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem = '%1' AND "
                                     "idUnidad = 'CAJA'")
                          .arg(i))
                    .toInt(),
                1);
  }
}

VELMORA_EN_CADA_MOTOR(UnidadesInventarioPrueba);

}  // namespace
