// An item's suppliers in one inventory: a link per main unit, the
// supplier's reference in its stored form up to 35 characters whether added
// or edited, a change reported done only when it wrote its row, links
// removed, other inventories' links unseen.
#include <gtest/gtest.h>

#include "PruebaProveedores.h"
#include "proveedores/EnlacesProveedorItem.h"

namespace {

using R = EnlacesProveedorItem::Resultado;

class Enlaces : public PruebaProveedores {
 protected:
  // Reads the links of every inventory, not just the one under test, so a row written to the wrong
  // one would show. The order covers inventory, item, unit and supplier, which makes the lists
  // comparable on any engine.
  QStringList guardados() {
    return filas("SELECT Inv, idItem, idUnidad, idProveedor, Referencia FROM ProveedoresItem "
                 "ORDER BY Inv, idItem, idUnidad, idProveedor");
  }
};

TEST_P(Enlaces, LaReferenciaSeGuardaEnSuFormaHasta35Caracteres) {
  struct Caso {
    const char* escrita;
    const char* guardada;
  };
  // Outer blanks go first and inner ones then become underscores, so "  abc def " gives ABC_DEF
  // with none at the ends. The third text has 40 characters and keeps its first 35; one of 20
  // stays whole.
  const Caso casos[] = {
      {"  abc def ", "ABC_DEF"},
      {"12345678901234567890", "12345678901234567890"},
      {"a234567890123456789012345678901234567890", "A2345678901234567890123456789012345"},
      {"   ", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrita);
    EXPECT_EQ(EnlacesProveedorItem::NormalizarReferencia(QString::fromUtf8(c.escrita)), QString::fromUtf8(c.guardada));
  }
  // The DEF given here is the inventory, which shares its code with the built-in supplier used
  // below.
  EnlacesProveedorItem e(db_, QStringLiteral("DEF"), QStringLiteral("ana"));
  // No unit is passed: the link takes the item's main one, CAJA for I1, as the rows below show.
  ASSERT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("P1"), QStringLiteral("ref de veinte letras xx")), R::Hecho);
  // An empty reference is stored as NULL, although NormalizarReferencia gives an empty text for
  // blanks.
  ASSERT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("DEF"), QString()), R::Hecho);
  EXPECT_EQ(guardados(), (QStringList{"DEF|I1|CAJA|DEF|NULL", "DEF|I1|CAJA|P1|REF_DE_VEINTE_LETRAS_XX"}));
  // An edit goes through the same form as an addition: 40 characters are again cut to 35 and put
  // in capitals.
  ASSERT_EQ(e.CambiarReferencia(QStringLiteral("I1"), QStringLiteral("CAJA"), QStringLiteral("DEF"),
                                QStringLiteral("b234567890123456789012345678901234567890")),
            R::Hecho);
  EXPECT_EQ(valor("SELECT Referencia FROM ProveedoresItem WHERE idProveedor = 'DEF'").toString(),
            "B2345678901234567890123456789012345");
}

TEST_P(Enlaces, UnProveedorYaEnlazadoOUnItemSinUnidadPrincipalNoAgreganNada) {
  EnlacesProveedorItem e(db_, QStringLiteral("DEF"), QStringLiteral("ana"));
  ASSERT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("P1"), QStringLiteral("A")), R::Hecho);
  // The second reference must not replace the first; the row checked at the end still says A.
  EXPECT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("P1"), QStringLiteral("B")), R::YaEnlazado);
  // I2 does have the unit PAQ, but not marked as main, and it is not taken in its place.
  EXPECT_EQ(e.Agregar(QStringLiteral("I2"), QStringLiteral("P1"), QStringLiteral("B")), R::SinUnidadPrincipal);
  EXPECT_EQ(e.Agregar(QStringLiteral("I1"), QString(), QStringLiteral("B")), R::SinProveedor);
  EXPECT_EQ(guardados(), QStringList{"DEF|I1|CAJA|P1|A"});
}

TEST_P(Enlaces, UnCambioOUnaBajaSinFilaNoSeDanPorHechos) {
  EnlacesProveedorItem e(db_, QStringLiteral("DEF"), QStringLiteral("ana"));
  ASSERT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("P1"), QStringLiteral("A")), R::Hecho);
  // Another station removed the link meanwhile, or the unit is not the link's.
  EXPECT_EQ(e.CambiarReferencia(QStringLiteral("I1"), QStringLiteral("PAQ"), QStringLiteral("P1"), QStringLiteral("X")),
            R::NoExiste);
  EXPECT_EQ(e.Quitar(QStringLiteral("I1"), QStringLiteral("PAQ"), QStringLiteral("P1")), R::NoExiste);
  EXPECT_EQ(guardados(), QStringList{"DEF|I1|CAJA|P1|A"});
  ASSERT_EQ(e.Quitar(QStringLiteral("I1"), QStringLiteral("CAJA"), QStringLiteral("P1")), R::Hecho);
  EXPECT_TRUE(guardados().isEmpty());
  // In SQL an UPDATE that matches no row is no error, so success of the statement alone would not
  // tell this case from a change that was made.
  EXPECT_EQ(e.CambiarReferencia(QStringLiteral("I1"), QStringLiteral("CAJA"), QStringLiteral("P1"), QStringLiteral("X")),
            R::NoExiste);
}

TEST_P(Enlaces, LaListaMuestraSoloLosDelInventarioConSuUltimaEntrada) {
  // The link is of PAQ, which is not the main unit: Agregar would not make it, but the list has to
  // show it all the same.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia, CostoActual, UltimaEntrada, "
      "ItemCapaCodigo) VALUES ('DEF', 'I1', 'PAQ', 'P1', 'R1', 12.3456, NULL, 'L-7')");
  // This row and the next belong to another inventory and to another item; either one appearing
  // would make the list longer than one.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('OTRO', 'I1', 'CAJA', 'P1')");
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I2', 'PAQ', 'P1')");
  EnlacesProveedorItem e(db_, QStringLiteral("DEF"), QStringLiteral("ana"));
  QList<EnlaceProveedorItem> l;
  ASSERT_TRUE(e.Leer(QStringLiteral("I1"), l));
  ASSERT_EQ(l.size(), 1);
  // The supplier is shown by name with its code in brackets, so the reading also needs the
  // supplier's own row.
  EXPECT_EQ(l[0].Proveedor(), "UNO (P1)");
  EXPECT_EQ(l[0].idUnidad, "PAQ");
  EXPECT_EQ(l[0].Referencia, "R1");
  EXPECT_EQ(l[0].ItemCapaCodigo, "L-7");
  ASSERT_TRUE(l[0].CostoActual.has_value());
  // 123456 ten-thousandths are 12.3456, so the cost is compared exactly, with its four decimals.
  EXPECT_EQ(*l[0].CostoActual, Monto::desdeDiezmilesimas(123456));
  // A link without a last entry reads as entry 0 with an invalid date.
  EXPECT_EQ(l[0].UltimaEntrada, 0);
  EXPECT_FALSE(l[0].FechaEntrada.isValid());
}

TEST_P(Enlaces, SinElDerechoDeEdicionNadaCambia) {
  // Put in by SQL so that there is a link to change and remove without depending on Agregar, which
  // is refused below.
  sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'CAJA', "
      "'P1', 'R1')");
  seguridad_->negados.insert(EnlacesProveedorItem::kPermisoEdicion);
  EnlacesProveedorItem e(db_, QStringLiteral("DEF"), QStringLiteral("ana"));
  // DEF is not linked to I1 yet, so this addition would be valid but for the missing right.
  EXPECT_EQ(e.Agregar(QStringLiteral("I1"), QStringLiteral("DEF"), QStringLiteral("A")), R::SinPermiso);
  EXPECT_EQ(e.CambiarReferencia(QStringLiteral("I1"), QStringLiteral("CAJA"), QStringLiteral("P1"), QStringLiteral("X")),
            R::SinPermiso);
  EXPECT_EQ(e.Quitar(QStringLiteral("I1"), QStringLiteral("CAJA"), QStringLiteral("P1")), R::SinPermiso);
  EXPECT_EQ(guardados(), QStringList{"DEF|I1|CAJA|P1|R1"});
}

}  // namespace

// Runs the tests of this fixture on each engine; the name must be that of the fixture class.
VELMORA_EN_CADA_MOTOR(Enlaces);
