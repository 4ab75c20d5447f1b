// The codes of an item: one barcode one item (whether the card, a scan or
// the database itself is asked), the item's own code never stored again,
// the shorter forms of a scanned code, and one PLU per item.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "codigos/AlmacenBarcodes.h"

namespace {

using R = AlmacenBarcodes::Resultado;

// Each test starts with items A1 and B2 and one barcode, 7591111111111, already owned by B2, so A1
// is the item that tries codes and B2 the owner it collides with. The tests check both the result
// the store returns and the rows left in Barcodes and Items, because a refusal must also leave the
// tables as they were. Some go past the store with plain SQL, to show which rules the database
// keeps by itself.
class AlmacenBarcodesPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so this one has
    // to look for it before it inserts anything.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A1"));
    item(QStringLiteral("B2"));
    barcode(QStringLiteral("B2"), QStringLiteral("7591111111111"));
  }
  // A new object for each call, so no check can lean on something an earlier object remembered.
  AlmacenBarcodes almacen() { return AlmacenBarcodes(db_); }
  // Counts rows under any item. The code goes into the SQL text as it is, so it must hold no
  // quotes.
  int filas(const QString& codigo) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Barcodes WHERE Barcode = '%1'").arg(codigo));
  }
};

// The inserts skip the store, so it is the table's own key that refuses them.
TEST_P(AlmacenBarcodesPrueba, LaBaseRechazaUnSegundoDuenoDelMismoCodigo) {
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES ('A1', '7591111111111', 0)")));
  // The key compares codes as the item codes do, without regard to case.
  barcode(QStringLiteral("A1"), QStringLiteral("ALT-x"));
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES ('B2', 'alt-X', 0)")));
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = '7591111111111'")), QStringLiteral("B2"));
}

// The cases run in order on one database: the second is YaEsDelItem only because the first stored
// the code. "a1" differs from A1 in case alone and still counts as the item's own code.
TEST_P(AlmacenBarcodesPrueba, AgregarDesdeLaFicha) {
  struct Caso {
    const char* codigo;
    const char* unidad;
    int celda;
    R esperado;
  } casos[] = {
      {"7592222222222", "UND", 3, R::Guardado},
      {"7592222222222", "CAJA", 0, R::YaEsDelItem},  // the same item under another unit
      {"7591111111111", "", 0, R::BarcodeDeOtroItem},
      {"a1", "", 0, R::EsCodigoPropio},
      {"ALT1", "", 0, R::Guardado},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(almacen().Agregar(QStringLiteral("A1"), QString::fromLatin1(c.codigo), QString::fromLatin1(c.unidad),
                                c.celda),
              c.esperado)
        << c.codigo;
  // The refused repeat with CAJA and cell 0 must not overwrite the first row, which keeps cell 3
  // and UND.
  EXPECT_EQ(entero(QStringLiteral("SELECT RotuloCantidad FROM Barcodes WHERE Barcode = '7592222222222'")), 3);
  EXPECT_EQ(texto(QStringLiteral("SELECT idUnidad FROM Barcodes WHERE Barcode = '7592222222222'")), QStringLiteral("UND"));
  // Cell 0 and an empty unit are stored as NULL, not as 0 or an empty text.
  EXPECT_TRUE(valor(QStringLiteral("SELECT RotuloCantidad FROM Barcodes WHERE Barcode = 'ALT1'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT idUnidad FROM Barcodes WHERE Barcode = 'ALT1'")).isNull());
  EXPECT_EQ(filas(QStringLiteral("7591111111111")), 1);

  QString dueno;
  ASSERT_TRUE(almacen().DuenoBarcode(QStringLiteral("7591111111111"), dueno));
  EXPECT_EQ(dueno, QStringLiteral("B2"));
}

TEST_P(AlmacenBarcodesPrueba, EliminarQuitaSoloEseCodigoYCelda) {
  ASSERT_EQ(almacen().Agregar(QStringLiteral("A1"), QStringLiteral("C1"), {}, 1), R::Guardado);
  ASSERT_EQ(almacen().Agregar(QStringLiteral("A1"), QStringLiteral("C2"), {}, 2), R::Guardado);
  // Another cell's number never deletes the code.
  ASSERT_TRUE(almacen().Eliminar(QStringLiteral("A1"), QStringLiteral("C2"), 1));
  // Eliminar returns true even when no row matches, so only the row count tells whether something
  // was deleted.
  EXPECT_EQ(filas(QStringLiteral("C2")), 1);
  ASSERT_TRUE(almacen().Eliminar(QStringLiteral("A1"), QStringLiteral("C2"), 2));
  EXPECT_EQ(filas(QStringLiteral("C2")), 0);
  EXPECT_EQ(filas(QStringLiteral("C1")), 1);
  // Another item's code is not this item's to delete.
  ASSERT_TRUE(almacen().Eliminar(QStringLiteral("A1"), QStringLiteral("7591111111111"), 0));
  EXPECT_EQ(filas(QStringLiteral("7591111111111")), 1);
  QList<FilaBarcode> l;
  ASSERT_TRUE(almacen().LeerBarcodes(QStringLiteral("A1"), {QStringLiteral("S"), QStringLiteral("M")}, l));
  // C1 is the one code left. Its cell number 1 counts from one, so it reads back as the first
  // caption given, "S".
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l.at(0).Celda, QStringLiteral("S"));
}

// The order matters here too: 7593333333333 is stored by the fourth case and found as the item's
// own by the fifth. "B2" is refused for being another item's code, although no barcode row holds
// it.
TEST_P(AlmacenBarcodesPrueba, GuardarUnCodigoEscaneado) {
  struct Caso {
    const char* codigo;
    R esperado;
  } casos[] = {
      {"B2", R::CodigoDeOtroItem},
      {"A1", R::EsCodigoPropio},
      {"7591111111111", R::BarcodeDeOtroItem},
      {"7593333333333", R::Guardado},
      {"7593333333333", R::YaEsDelItem},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(almacen().GuardarBarcode(QStringLiteral("A1"), QString::fromLatin1(c.codigo)), c.esperado) << c.codigo;
  EXPECT_EQ(filas(QStringLiteral("B2")), 0);
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = '7591111111111'")), QStringLiteral("B2"));
}

TEST_P(AlmacenBarcodesPrueba, LasVariantesSeGuardanAunqueUnaEsteOcupada) {
  // The 12-digit form is another item's: the 13- and 11-digit ones are
  // still stored for this item.
  barcode(QStringLiteral("B2"), QStringLiteral("036000291452"));
  // Each form drops one more leading zero from the 14 digits: 0036000291452, 036000291452,
  // 36000291452. The results come back in that order, and the refusal in the middle does not stop
  // the last one.
  const QList<R> r = almacen().GuardarVariantesBarcode(QStringLiteral("A1"), QStringLiteral("00036000291452"));
  EXPECT_EQ(r, (QList<R>{R::Guardado, R::BarcodeDeOtroItem, R::Guardado}));
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = '0036000291452'")), QStringLiteral("A1"));
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = '36000291452'")), QStringLiteral("A1"));
  // The 14-digit text that was scanned is not stored itself.
  EXPECT_EQ(filas(QStringLiteral("00036000291452")), 0);
}

TEST_P(AlmacenBarcodesPrueba, ElGTINDelItem) {
  // A barcode that is no GTIN is passed over, so the answer is empty until a real one is added.
  barcode(QStringLiteral("A1"), QStringLiteral("NOGTIN"));
  EXPECT_TRUE(almacen().BarcodeGTINItem(QStringLiteral("A1")).isEmpty());
  barcode(QStringLiteral("A1"), QStringLiteral("4006381333931"));
  EXPECT_EQ(almacen().BarcodeGTINItem(QStringLiteral("A1")), QStringLiteral("4006381333931"));
  // This item has no barcode row: its own code is a valid GTIN of 8 digits and serves as the
  // answer.
  item(QStringLiteral("96385074"));
  EXPECT_EQ(almacen().BarcodeGTINItem(QStringLiteral("96385074")), QStringLiteral("96385074"));
}

TEST_P(AlmacenBarcodesPrueba, UnPluPorItemYSeMueveEnteroOSeQueda) {
  ASSERT_TRUE(almacen().EstablecerPlu(QStringLiteral("B2"), 12));
  QString otro, descripcion;
  ASSERT_TRUE(almacen().OtroItemConPlu(QStringLiteral("A1"), 12, otro, descripcion));
  EXPECT_EQ(otro, QStringLiteral("B2"));
  // The item that holds the PLU is not reported as another one.
  EXPECT_FALSE(almacen().OtroItemConPlu(QStringLiteral("B2"), 12, otro, descripcion));
  QSqlQuery q(db());
  // The database refuses a second item with PLU 12, so a move has to free the PLU at its present
  // holder.
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Items SET Plu = 12 WHERE idItem = 'A1'")));

  ASSERT_TRUE(almacen().EstablecerPlu(QStringLiteral("A1"), 12));
  EXPECT_EQ(entero(QStringLiteral("SELECT Plu FROM Items WHERE idItem = 'A1'")), 12);
  EXPECT_TRUE(valor(QStringLiteral("SELECT Plu FROM Items WHERE idItem = 'B2'")).isNull());

  // Giving it to an item that is not there leaves it where it was.
  EXPECT_FALSE(almacen().EstablecerPlu(QStringLiteral("NADA"), 12));
  EXPECT_EQ(entero(QStringLiteral("SELECT Plu FROM Items WHERE idItem = 'A1'")), 12);
  // The failed move must also close its transaction, or later writes on this connection would stay
  // inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);

  ASSERT_TRUE(almacen().QuitarPlu(QStringLiteral("A1")));
  EXPECT_TRUE(valor(QStringLiteral("SELECT Plu FROM Items WHERE idItem = 'A1'")).isNull());
}

// Plain SQL changes only Items, so it is the database that carries the new item code into Barcodes
// and removes the rows of a deleted item.
TEST_P(AlmacenBarcodesPrueba, LosCodigosVanConSuItem) {
  sql(QStringLiteral("UPDATE Items SET idItem = 'B3' WHERE idItem = 'B2'"));
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode = '7591111111111'")), QStringLiteral("B3"));
  sql(QStringLiteral("DELETE FROM Items WHERE idItem = 'B3'"));
  EXPECT_EQ(filas(QStringLiteral("7591111111111")), 0);
}

TEST_P(AlmacenBarcodesPrueba, LaListaDeCeldasEsLaDelPatron) {
  // A caption past the pattern's rows is never offered as a cell.
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Descripcion, Renglones, T01, T02, T03, T04) "
                     "VALUES ('TALLAS', 'Tallas', 'Ropa', 3, 'S', 'M', 'L', 'XL')"));
  // Renglones is 3 while four captions are filled, so "XL" must be left out.
  sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'A1'"));
  DatosBarcodesItem d;
  ASSERT_EQ(almacen().LeerItem(QStringLiteral("A1"), d), LecturaFicha::Leido);
  EXPECT_EQ(d.Celdas, (QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")}));
  EXPECT_EQ(d.TituloPatron, QStringLiteral("Tallas"));
  // The same structure is read into again: B2 has no pattern, and the cells of A1 must not remain
  // in it.
  ASSERT_EQ(almacen().LeerItem(QStringLiteral("B2"), d), LecturaFicha::Leido);
  EXPECT_TRUE(d.Celdas.isEmpty());
}

// TEST_P bodies run only once their suite is instantiated, so the tests above depend on this line.
VELMORA_EN_CADA_MOTOR(AlmacenBarcodesPrueba);

}  // namespace
