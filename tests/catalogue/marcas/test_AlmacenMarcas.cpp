// Storing brands: save and reload, upper-case descriptions, the default
// brand kept, and a brand in use not deleted.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "marcas/AlmacenMarcas.h"

namespace {

// Runs the brand store on the fixture's database and checks its answers against what plain SQL
// then finds in Marcas. The first case takes one code through its whole life with a single store,
// so its steps depend on their order. The second gets a new store from almacen() for each call, so
// only the database rows link one call to the next.
class AlmacenMarcasPrueba : public PruebaCatalogo {
 protected:
  AlmacenMarcas almacen() { return AlmacenMarcas(db_); }
};

TEST_P(AlmacenMarcasPrueba, GuardarReleerYEliminar) {
  AlmacenMarcas a(db_);
  QString d;
  // With true, Leer answers Leido for a code that has no row yet; with false, the same code gives
  // NoExiste once deleted.
  ASSERT_EQ(a.Leer(QStringLiteral("SONY"), true, d), LecturaFicha::Leido);
  EXPECT_EQ(a.LongitudDescripcion(), 50);
  ASSERT_TRUE(a.Guardar(QStringLiteral("SONY"), QStringLiteral("  sony corp "), true));
  ASSERT_EQ(a.Leer(QStringLiteral("sony"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d, QStringLiteral("SONY CORP"));
  ASSERT_TRUE(a.Guardar(QStringLiteral("SONY"), QStringLiteral("Sony"), false));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Marcas WHERE idMarca='SONY'")), QStringLiteral("SONY"));
  // A second brand under the same code is refused and changes nothing.
  EXPECT_FALSE(a.Guardar(QStringLiteral("SONY"), QStringLiteral("OTRA"), true));
  // Blanks alone count as no description, and the stored text stays.
  EXPECT_FALSE(a.Guardar(QStringLiteral("SONY"), QStringLiteral("   "), false));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Marcas WHERE idMarca='SONY'")), QStringLiteral("SONY"));
  ASSERT_TRUE(a.Eliminar(QStringLiteral("SONY")));
  EXPECT_EQ(a.Leer(QStringLiteral("SONY"), false, d), LecturaFicha::NoExiste);
}

TEST_P(AlmacenMarcasPrueba, LaPredeterminadaYLasUsadasSeQuedan) {
  // Case and outer blanks must not let the default brand's code through.
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_FALSE(almacen().Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Marcas WHERE idMarca='DEF'")), 1);
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("LG"), QStringLiteral("LG"), true));
  sql(QStringLiteral("INSERT INTO Items (idItem, idMarca) VALUES ('TV1', 'LG')"));
  EXPECT_FALSE(almacen().Eliminar(QStringLiteral("LG")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Marcas WHERE idMarca='LG'")), 1);
  // Renaming a brand carries its items along.
  sql(QStringLiteral("UPDATE Marcas SET idMarca = 'LGE' WHERE idMarca = 'LG'"));
  // The UPDATE bypasses the store, so the database itself changes the item's brand.
  EXPECT_EQ(texto(QStringLiteral("SELECT idMarca FROM Items WHERE idItem='TV1'")), QStringLiteral("LGE"));
}

VELMORA_EN_CADA_MOTOR(AlmacenMarcasPrueba);

}  // namespace
