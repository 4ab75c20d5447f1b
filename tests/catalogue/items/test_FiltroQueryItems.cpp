// The item selection run on a small catalogue on each engine: every
// criterion of the dialog as a row, with the items that must come out.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "PruebaItems.h"
#include "clsSQLSyntaxEngine.h"
#include "items/FiltroQueryItems.h"

namespace {

// The four items are chosen so that the criteria pick out different subsets of them. Changing a
// brand, department, stock or price in SetUp changes the expected lists of the tests below, so the
// two have to be edited together.
class FiltroItems : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // Returning from the base SetUp does not stop this one, so a skipped or failed start is caught
    // before the tables are touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // Warehouses and prices belong to other areas; made here when the
    // scripts of this build do not make them.
    if (!db_.ExisteTabla(QStringLiteral("Depositos")))
      sql(QStringLiteral("CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY)"));
    // This form of the table has no inventory column. The precio helper has to insert differently
    // for it than for the shipped table.
    if (!db_.ExisteTabla(QStringLiteral("Precios")))
      sql(QStringLiteral("CREATE TABLE Precios (idItem VARCHAR(20) NOT NULL, idUnidad VARCHAR(12) NOT NULL, "
                         "idLista VARCHAR(12) NOT NULL, Precio DECIMAL(19,4) NOT NULL DEFAULT 0, "
                         "Exento INT NOT NULL DEFAULT 0, PRIMARY KEY (idItem, idUnidad, idLista))"));
    sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES ('ROPA')"));
    sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES ('COMIDA')"));
    departamento(QStringLiteral("CAMISAS"));
    departamento(QStringLiteral("PANES"));
    // The class hangs from the department and not from the item, so an item reaches its class
    // through idDepartamento: A, B and H through CAMISAS, C through PANES.
    sql(QStringLiteral("UPDATE Departamentos SET ClaseDepartamento='ROPA' WHERE idDepartamento='CAMISAS'"));
    sql(QStringLiteral("UPDATE Departamentos SET ClaseDepartamento='COMIDA' WHERE idDepartamento='PANES'"));
    if (!db_.ExisteTabla(QStringLiteral("Marcas")))
      sql(QStringLiteral("CREATE TABLE Marcas (idMarca VARCHAR(12) NOT NULL PRIMARY KEY)"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca) VALUES ('ACME')"));
    // A: shirt, ACME, serialised, stock in D1, two prices.
    // B: shirt, DEF brand, no stock, no price.  C: bread, ACME, stock in D2.
    // H: hidden shirt.
    articulo(QStringLiteral("A"), QStringLiteral("CAMISAS"), QStringLiteral("ACME"), true, false);
    articulo(QStringLiteral("B"), QStringLiteral("CAMISAS"), QStringLiteral("DEF"), false, false);
    articulo(QStringLiteral("C"), QStringLiteral("PANES"), QStringLiteral("ACME"), false, false);
    articulo(QStringLiteral("H"), QStringLiteral("CAMISAS"), QStringLiteral("DEF"), false, true);
    existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "2");
    existencia(QStringLiteral("DEF"), QStringLiteral("D2"), QStringLiteral("C"), QStringLiteral("DEF"), "5");
    precio(QStringLiteral("A"), QStringLiteral("L1"), "100");
    precio(QStringLiteral("A"), QStringLiteral("L2"), "90");
    precio(QStringLiteral("C"), QStringLiteral("L1"), "10");
  }
  // Stores an item with one unit. The row from item() must exist before the UPDATE gives it a
  // department and brand, and the unit before its cost is set. The cost of 40 is what the
  // preview's profit figures are worked out from.
  void articulo(const QString& id, const QString& dep, const QString& marca, bool seriales, bool oculto) {
    item(id, 0, seriales, oculto);
    sql(QStringLiteral("UPDATE Items SET idDepartamento='%1', idMarca='%2' WHERE idItem='%3'").arg(dep, marca, id));
    unidad(id, QStringLiteral("DEF"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual=40 WHERE idItem='%1'").arg(id));
  }
  // Stores one price for unit DEF. The presence of ListaDePrecios decides which form of Precios is
  // in use, and so whether the insert names the inventory.
  void precio(const QString& id, const QString& lista, const char* p) {
    // The shipped table keys a price by inventory too, and its list must exist.
    if (db_.ExisteTabla(QStringLiteral("ListaDePrecios"))) {
      // Several prices share a list, as A and C do with L1, so the list is inserted the first time
      // and found afterwards. A second insert would repeat its code.
      if (cuantos(QStringLiteral("ListaDePrecios WHERE idLista = '%1'").arg(lista)) == 0)
        sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('%1', 'LISTA %1')").arg(lista));
      sql(QStringLiteral("INSERT INTO Precios (Inv, idItem, idUnidad, idLista, Precio) VALUES ('DEF', '%1', 'DEF', "
                         "'%2', %3)")
              .arg(id, lista)
              .arg(QString::fromLatin1(p)));
      return;
    }
    sql(QStringLiteral("INSERT INTO Precios (idItem, idUnidad, idLista, Precio) VALUES ('%1', 'DEF', '%2', %3)")
            .arg(id, lista)
            .arg(QString::fromLatin1(p)));
  }
  // Runs the query and collects one column by name. It uses EXPECT because ASSERT needs a function
  // returning void. After a failed query the list is empty, which would match a case expecting no
  // items, but the EXPECT has already marked the test as failed.
  QStringList columna(const QString& texto, const QString& campo) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(texto)) << texto.toStdString();
    QStringList r;
    while (q.next()) r << q.value(campo).toString();
    return r;
  }
  // Criteria spanning all four codes with everything else at its default, so the selection is
  // still unrestricted until a test changes a field.
  static FiltroQueryItems::Criterios rango() {
    FiltroQueryItems::Criterios c;
    c.codigoDesde = QStringLiteral("A");
    c.codigoHasta = QStringLiteral("H");
    c.inventario = QStringLiteral("DEF");
    return c;
  }
};

// One row of the criteria table. The adjustment is a plain function pointer, so its lambda cannot
// capture anything.
struct Caso {
  const char* nombre;
  void (*ajustar)(FiltroQueryItems::Criterios&);
  const char* esperados;  // codes, sorted, comma-separated
};

// The hidden shirt H comes out in the first case alone, where nothing restricts the selection.
// Once a criterion is set it is dropped, which is why department CAMISAS gives A,B and not A,B,H.
const Caso kCasos[] = {
    {"todo por defecto incluye ocultos", [](FiltroQueryItems::Criterios&) {}, "A,B,C,H"},
    {"solo serializados", [](FiltroQueryItems::Criterios& c) { c.soloSerializados = true; }, "A"},
    {"marca", [](FiltroQueryItems::Criterios& c) { c.marca = QStringLiteral("ACME"); }, "A,C"},
    {"departamento", [](FiltroQueryItems::Criterios& c) { c.departamento = QStringLiteral("CAMISAS"); }, "A,B"},
    {"clase", [](FiltroQueryItems::Criterios& c) { c.clase = QStringLiteral("COMIDA"); }, "C"},
    {"la clase manda sobre el departamento",
     [](FiltroQueryItems::Criterios& c) {
       // Class COMIDA alone gives C and department CAMISAS alone gives A,B. Applied together they
       // would select nothing, so the expected C shows that the department is ignored when a class
       // is set.
       c.clase = QStringLiteral("COMIDA");
       c.departamento = QStringLiteral("CAMISAS");
     },
     "C"},
    {"deposito deja fuera lo que no tiene existencia alli",
     [](FiltroQueryItems::Criterios& c) { c.deposito = QStringLiteral("D1"); }, "A"},
    {"rango de codigos",
     [](FiltroQueryItems::Criterios& c) {
       c.codigoDesde = QStringLiteral("B");
       // The flag is cleared so that B counts as a real lower bound. The range B to H leaves out
       // A, and H falls out as hidden, which gives B,C.
       c.desdeEsPrimero = false;
     },
     "B,C"},
    {"rango al reves no selecciona nada",
     [](FiltroQueryItems::Criterios& c) {
       c.codigoDesde = QStringLiteral("H");
       c.codigoHasta = QStringLiteral("A");
       // With both bounds in force, no code is at or after H and also at or before A. The bounds
       // are not swapped, so the result is empty.
       c.desdeEsPrimero = c.hastaEsUltimo = false;
     },
     ""},
    {"marca y deposito",
     [](FiltroQueryItems::Criterios& c) {
       // ACME matches A and C, and D2 holds stock of C alone. The two criteria are combined,
       // leaving C.
       c.marca = QStringLiteral("ACME");
       c.deposito = QStringLiteral("D2");
     },
     "C"},
};

TEST_P(FiltroItems, CadaCriterioSeleccionaSusItems) {
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.nombre);
    // Fresh criteria for each case, so one adjustment cannot leak into the next.
    FiltroQueryItems::Criterios c = rango();
    k.ajustar(c);
    // Asking for an order must not change which items are selected, so each case runs both ways.
    for (bool ordenar : {false, true}) {
      QStringList codigos = columna(FiltroQueryItems::CadenaSQL(c, db_.Sintaxis(), ordenar, false),
                                    QStringLiteral("Codigo"));
      // Without an ORDER BY the row order is up to the engine. Sorting here makes this a check of
      // the set of codes, not of the order the query gives.
      codigos.sort();
      EXPECT_EQ(codigos.join(u','), QString::fromLatin1(k.esperados)) << "ordenar " << ordenar;
    }
  }
}

TEST_P(FiltroItems, LaVistaPreviaDaUnaFilaPorPrecioConElImpuesto) {
  FiltroQueryItems::Criterios c = rango();
  c.marca = QStringLiteral("ACME");
  // The tax arrives as a factor in ten-thousandths: 11600 is 1.16, so a price of 100 shows as
  // 116.00, 90 as 104.40 and 10 as 11.60.
  const QString texto = FiltroQueryItems::CadenaSQL(c, db_.Sintaxis(), false, true, Monto::desdeDiezmilesimas(11600));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(texto)) << texto.toStdString();
  QStringList filas;
  // Each row becomes one text joined by bars. The amounts are fixed to two decimals so that
  // differences in how the engines return numbers do not show.
  while (q.next())
    filas << q.value(QStringLiteral("Codigo")).toString() + u'|' + q.value(QStringLiteral("Descripcion")).toString() +
                 u'|' + q.value(QStringLiteral("Lista")).toString() + u'|' +
                 QString::number(q.value(QStringLiteral("Mas Impuesto")).toDouble(), 'f', 2) + u'|' +
                 QString::number(q.value(QStringLiteral("Ganancia")).toDouble(), 'f', 2) + u'|' +
                 q.value(QStringLiteral("Seriales")).toString();
  filas.sort();
  // Profit is taken from the price before tax, less the cost of 40: 100 gives 60, 90 gives 50 and
  // 10 gives -30. A has two prices and so two rows, and the serials column is blank for an item
  // without them.
  EXPECT_EQ(filas, (QStringList{QStringLiteral("A|ACME: ITEM A|L1|116.00|60.00|Si"),
                                QStringLiteral("A|ACME: ITEM A|L2|104.40|50.00|Si"),
                                QStringLiteral("C|ACME: ITEM C|L1|11.60|-30.00|")}));
}

TEST_P(FiltroItems, UnItemSinPrecioSaleUnaVezConLosPreciosVacios) {
  FiltroQueryItems::Criterios c = rango();
  // Shirts of brand DEF are B and H. H is hidden and drops out, leaving B, which has no price.
  c.departamento = QStringLiteral("CAMISAS");
  c.marca = QStringLiteral("DEF");
  QSqlQuery q(db());
  const QString texto = FiltroQueryItems::CadenaSQL(c, db_.Sintaxis(), false, true);
  ASSERT_TRUE(q.exec(texto)) << texto.toStdString();
  int filas = 0;
  while (q.next()) {
    ++filas;
    EXPECT_TRUE(q.value(QStringLiteral("Lista")).isNull());
  }
  // Exactly one row: an inner join with the prices would lose the item and give none.
  EXPECT_EQ(filas, 1);
}

TEST(FiltroQueryItemsTexto, SinRestriccionesNoHayWhereYEncerrarRecorta) {
  // No database is opened here. The syntax engine is enough, since the test looks at the text of
  // the query and does not run it.
  clsSQLSyntaxEngine s(esSQL_SQLite);
  FiltroQueryItems::Criterios c;
  EXPECT_TRUE(FiltroQueryItems::SinRestricciones(c));
  // Ordering is on, which shows that it adds no condition of its own.
  EXPECT_FALSE(FiltroQueryItems::CadenaSQL(c, s, true, false).contains(QStringLiteral("WHERE")));
  c.soloSerializados = true;
  EXPECT_FALSE(FiltroQueryItems::SinRestricciones(c));
  // The condition is trimmed before the brackets go on, and a space is left at each end so that it
  // can be joined to neighbouring SQL words.
  EXPECT_EQ(FiltroQueryItems::EncerrarCondicion(QStringLiteral("  x=1 ")), QStringLiteral(" (x=1) "));
}

}  // namespace

// Instantiates the TEST_P cases for each engine. The text test above is a plain TEST and runs
// once.
VELMORA_EN_CADA_MOTOR(FiltroItems);
