// Items copied with what they need into another database of the other
// engine (SQLite into MariaDB and MariaDB into SQLite): codes with a quote
// and a back-slash, the target's own currencies kept, composites that lead
// back to themselves, prices per inventory and lot, and the row stamp that
// a copy must move on; and the two descriptions the barcode card joins.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "PruebaItems.h"
#include "TraductorSQL.h"
#include "clsRecordset.h"
#include "stock/CamposRs.h"
#include "stock/CopiaItems.h"
#include "stock/CopiaRegistros.h"

namespace {

// Seeds a source database by plain SQL, copies from it with CopiaItems or CopiaRegistros into a
// second database on the other engine, and reads the result back from the target by SQL. The
// fixture CopiaItemsPrueba owns that target; its copiar() runs one copy and keeps the error text
// and the last progress position for the test to check. Rows must be seeded parents first: an
// article before its prices, a price list before the prices that name it. The last fixture,
// CamposRsPrueba, uses a single database and checks only how two text fields are joined.
const QString kRaro = QStringLiteral("A'B\\C");  // a quote and a back-slash

// The target's engine is derived from the source's, so running the suite once per engine covers
// both directions of the copy.
MotorPrueba otroMotor(MotorPrueba m) { return m == MotorPrueba::SQLite ? MotorPrueba::MariaDB : MotorPrueba::SQLite; }

::testing::AssertionResult ejecutar(QSqlDatabase db, const QString& texto, const QVariantList& valores = {}) {
  // The QSqlDatabase parameter is a handle to a shared connection, so taking it by value opens
  // nothing new.
  QSqlQuery q(db);
  q.prepare(texto);
  // Values are bound in the order of the question marks and never spliced into the text. That
  // matters for kRaro: MariaDB by default reads a back-slash inside a literal as an escape and
  // SQLite does not, so one literal could not serve both.
  for (const QVariant& v : valores) q.addBindValue(v);
  if (q.exec()) return ::testing::AssertionSuccess();
  // The failure carries the statement and the driver's message, so ASSERT_TRUE(ejecutar(...))
  // shows which SQL was refused and why.
  return ::testing::AssertionFailure() << texto.toStdString() << ": " << q.lastError().text().toStdString();
}

// Gives the first column of the first row. A failed query and an empty result both come back as an
// invalid QVariant, which toInt() reads as 0 and toString() as an empty string.
QVariant leer(QSqlDatabase db, const QString& texto, const QVariantList& valores = {}) {
  QSqlQuery q(db);
  q.prepare(texto);
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec() || !q.next()) return {};
  return q.value(0);
}

// Adds the target database to the source that PruebaItems sets up. The target is built after the
// base's SetUp and torn down before the base's TearDown, so both are there for the whole test
// body.
class CopiaItemsPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or a fatal failure inside the base's SetUp returns only from that function, so it has
    // to be looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    destinoBase_ = std::make_unique<BaseDePruebas>(otroMotor(motor()));
    if (!destinoBase_->abrir()) {
      // Failing to open the target is a skip in one case only: the target is MariaDB and
      // VELMORA_SIN_MARIADB is 1. A SQLite target that does not open, or a MariaDB one without
      // that setting, is a failure.
      if (otroMotor(motor()) == MotorPrueba::MariaDB && qEnvironmentVariableIntValue("VELMORA_SIN_MARIADB") == 1)
        GTEST_SKIP() << "MariaDB left out";
      FAIL() << destinoBase_->error().toStdString();
    }
    // The schema comes before the table check and the insert below, which both work on its tables.
    ASSERT_TRUE(crearEsquemaDePrueba(dst(), otroMotor(motor())));
    destino_.Conexion(dst());
    // Created only where the schema did not bring it: a plain CREATE TABLE on an existing table is
    // an error and would end SetUp.
    if (!destino_.ExisteTabla(QStringLiteral("Departamentos"))) {
      ASSERT_TRUE(ejecutar(dst(), QStringLiteral("CREATE TABLE Departamentos (idDepartamento VARCHAR(12) NOT NULL "
                                                 "PRIMARY KEY, Descripcion VARCHAR(50) NULL)")));
    }
    // A second inventory lets a test copy from DEF into INV2, so a row that kept its source
    // inventory code can be told from one that was moved.
    ASSERT_TRUE(ejecutar(dst(), QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', "
                                               "'Segundo')")));
  }
  // GoogleTest calls TearDown even when SetUp was skipped or failed, so destinoBase_ may still be
  // null here; reset() accepts that. destino_ lets go of its connection first, so that it holds no
  // handle to the database being destroyed.
  void TearDown() override {
    destino_.Conexion(QSqlDatabase());
    destinoBase_.reset();
    PruebaItems::TearDown();
  }
  // Dereferences destinoBase_, so it may be called only after SetUp has created it.
  QSqlDatabase dst() const { return destinoBase_->db(); }

  // An article with its unit, unit and lot rows in DEF, a barcode and a
  // price of list L1 in DEF.
  void articulo(const QString& id, const QString& descripcion = QStringLiteral("Articulo")) {
    // ASSERT_TRUE needs a function returning void and leaves only that function. When a step here
    // fails, the test is marked failed but its body still runs on after the call.
    ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"),
                         {id, descripcion}));
    // The unit goes in before the rows that name it. Tests with several articles come through here
    // once for each, so this must also succeed when UND already exists.
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    ASSERT_TRUE(ejecutar(db(),
                         QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'UND', 1)"),
                         {id}));
    // The cost of 7.5 is what the first test looks for in the target.
    ASSERT_TRUE(ejecutar(db(),
                         QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES "
                                        "('DEF', ?, 'UND', 7.5)"),
                         {id}));
    // DEF appears twice with two meanings: as the inventory in Inv and as the lot in
    // ItemCapaCodigo. A copy into another inventory changes the first and keeps the second.
    ASSERT_TRUE(ejecutar(db(),
                         QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                                        "VALUES ('DEF', ?, 'UND', 'DEF')"),
                         {id}));
    // The barcode is derived from the item code, so an article named kRaro also gets a barcode
    // with a quote and a back-slash.
    ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES (?, ?, 'UND')"),
                         {QStringLiteral("BC") + id, id}));
  }
  // Adds the list only where it is missing, so it can be called again for the same list; the
  // list's code serves as its description too. The base is a parameter because tests need lists on
  // both sides.
  void lista(QSqlDatabase base, const QString& id) {
    if (leer(base, QStringLiteral("SELECT COUNT(*) FROM ListaDePrecios WHERE idLista = ?"), {id}).toInt() == 0) {
      ASSERT_TRUE(ejecutar(base, QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES (?, ?)"),
                           {id, id}));
    }
  }
  // The unit is fixed to UND, which articulo() gives each item. The price is bound as text, such
  // as "12.5", and the database converts it to the column's type.
  void precio(QSqlDatabase base, const QString& inv, const QString& lista, const QString& item, const QString& capa,
              const QString& valor) {
    ASSERT_TRUE(ejecutar(base,
                         QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) "
                                        "VALUES (?, ?, ?, 'UND', ?, ?)"),
                         {inv, lista, item, capa, valor}));
  }
  // Takes everything that follows FROM, the WHERE included, as in "Items WHERE idItem = ?". This
  // part is joined to the statement as text, so codes such as kRaro have to come through valores.
  int enDestino(const QString& desde, const QVariantList& valores = {}) {
    return leer(dst(), QStringLiteral("SELECT COUNT(*) FROM ") + desde, valores).toInt();
  }
  // Each call builds its own CopiaItems, so a second copy in the same test carries over nothing
  // but what is in the databases. With the default options no inventory and no prices are asked
  // for.
  bool copiar(const QStringList& items, CopiaItems::Opciones o = {}) {
    CopiaItems c(db_, destino_);
    c.EstablecerProgreso([this](int pos, int lim, const QString&) {
      // A check that holds at each progress report: the position may reach the limit but not pass
      // it.
      EXPECT_LE(pos, lim);
      ultimaPosicion_ = pos;
    });
    const bool ok = c.CopiarDatosItems(items, o);
    // The error is taken while c still exists, because the tests print or compare it after this
    // function has returned.
    error_ = c.Error();
    return ok;
  }

  // A pointer because the engine is settled only in SetUp, and because TearDown has to destroy the
  // database before the base class cleans up.
  std::unique_ptr<BaseDePruebas> destinoBase_;
  clsDB destino_;
  QString error_;
  // Stays 0 if the copy never reports progress.
  int ultimaPosicion_ = 0;
};

TEST_P(CopiaItemsPrueba, CodigosConComillaYBarraLleganTalCual) {
  // With kRaro as its code, the item carries the quote and back-slash into the key of each table
  // it has rows in, so reads and writes on both engines have to handle them.
  articulo(kRaro);
  lista(db(), QStringLiteral("L1"));
  precio(db(), QStringLiteral("DEF"), QStringLiteral("L1"), kRaro, QStringLiteral("DEF"), QStringLiteral("12.5"));
  CopiaItems::Opciones o;
  // Source and destination inventories differ on purpose: Inv has to be rewritten from DEF to INV2
  // on the way, while the lot code DEF stays.
  o.inventarioDestino = QStringLiteral("INV2");
  o.inventarioOrigen = QStringLiteral("DEF");
  o.incluirPrecios = true;
  ASSERT_TRUE(copiar({kRaro}, o)) << error_.toStdString();
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT idItem FROM Items WHERE idItem = ?"), {kRaro}).toString(), kRaro);
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidades WHERE idItem = ?"), {kRaro}), 1);
  // The per-inventory rows land in the destination inventory only.
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = ?"), {kRaro}), 1);
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = ?"), {kRaro}), 0);
  EXPECT_DOUBLE_EQ(
      leer(dst(), QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = ?"), {kRaro}).toDouble(), 7.5);
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidadesInvCapas WHERE Inv = 'INV2' AND idItem = ?"), {kRaro}), 1);
  // The price was seeded under DEF in the source, so finding 12.5 under INV2 shows both the value
  // and the changed inventory.
  EXPECT_DOUBLE_EQ(leer(dst(), QStringLiteral("SELECT Precio FROM Precios WHERE Inv = 'INV2' AND idItem = ?"), {kRaro})
                       .toDouble(),
                   12.5);
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT Barcode FROM Barcodes WHERE idItem = ?"), {kRaro}).toString(),
            QStringLiteral("BC") + kRaro);
  // Pins the last position reported for a copy of one item with prices. A change in how the copy
  // counts its progress shows up here.
  EXPECT_EQ(ultimaPosicion_, 15);

  // A second copy overwrites what changed and leaves the target's own
  // barcodes of the item.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("UPDATE Items SET Descripcion = 'Nueva' WHERE idItem = ?"), {kRaro}));
  // This barcode exists only in the target and has no counterpart in the source.
  ASSERT_TRUE(ejecutar(dst(), QStringLiteral("INSERT INTO Barcodes (Barcode, idItem) VALUES ('PROPIO', ?)"), {kRaro}));
  ASSERT_TRUE(copiar({kRaro}, o)) << error_.toStdString();
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"), {kRaro}).toString(), "Nueva");
  // Two barcodes: the copied one and PROPIO. One would mean that the target's own was deleted; a
  // repeated insert of the copied one would not pass unnoticed either.
  EXPECT_EQ(enDestino(QStringLiteral("Barcodes WHERE idItem = ?"), {kRaro}), 2);
  // Still one row after two copies, so the second one updated the item instead of adding it again.
  EXPECT_EQ(enDestino(QStringLiteral("Items WHERE idItem = ?"), {kRaro}), 1);
}

TEST_P(CopiaItemsPrueba, LasMonedasDelDestinoSeQuedanYSoloSeAgreganLasQueFaltan) {
  articulo(QStringLiteral("M1"));
  // Clears both codes on both sides, so the inserts below cannot collide with currencies the
  // schema may have brought, and the test starts from known rows.
  for (QSqlDatabase base : {db(), dst()})
    ASSERT_TRUE(ejecutar(base, QStringLiteral("DELETE FROM Monedas WHERE idMoneda IN ('XUS', 'XEU')")));
  // The source calls XUS foreign at 36; the target has it as its local one.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO Monedas (idMoneda, Simbolo, FactorConversion, MonedaLocal, "
                                            "MonedaExtranjera) VALUES ('XUS', '$', 36, 0, 1), ('XEU', 'E', 40, 0, 1)")));
  // Only XUS is put into the target, with values that differ from the source in every column
  // checked; XEU is left out so that the copy has to add it.
  ASSERT_TRUE(ejecutar(dst(), QStringLiteral("INSERT INTO Monedas (idMoneda, Simbolo, FactorConversion, MonedaLocal, "
                                             "MonedaExtranjera) VALUES ('XUS', 'US', 1, 1, 0)")));
  // The currencies are tied to the item through its lots: lot DEF is costed in XUS and the new lot
  // L9 in XEU. The call to copiar() names neither currency.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoMoneda = 'XUS' WHERE idItem = 'M1'")));
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                                            "CostoMoneda) VALUES ('DEF', 'M1', 'UND', 'L9', 'XEU')")));
  CopiaItems::Opciones o;
  // Both databases have an inventory called DEF, so here the code is the same on both sides.
  o.inventarioDestino = QStringLiteral("DEF");
  o.inventarioOrigen = QStringLiteral("DEF");
  ASSERT_TRUE(copiar({QStringLiteral("M1")}, o)) << error_.toStdString();
  // XUS must keep the target's 1, 1 and US rather than take the source's 0, 36 and $. XEU was
  // missing, so it must arrive with the source's 0, 40 and E.
  const struct {
    const char* moneda;
    int local;
    double factor;
    const char* simbolo;
  } casos[] = {{"XUS", 1, 1, "US"}, {"XEU", 0, 40, "E"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.moneda);
    const QVariantList k{QString::fromLatin1(c.moneda)};
    EXPECT_EQ(leer(dst(), QStringLiteral("SELECT MonedaLocal FROM Monedas WHERE idMoneda = ?"), k).toInt(), c.local);
    EXPECT_DOUBLE_EQ(leer(dst(), QStringLiteral("SELECT FactorConversion FROM Monedas WHERE idMoneda = ?"), k).toDouble(),
                     c.factor);
    EXPECT_EQ(leer(dst(), QStringLiteral("SELECT Simbolo FROM Monedas WHERE idMoneda = ?"), k).toString(), c.simbolo);
  }
}

// The service settings of an item are the source's alone: the target's
// rows of the item go first, and neither a department nor an item setting
// carries a default server or role, which belong to the source's staff.
TEST_P(CopiaItemsPrueba, LosServiciosDelItemSeReemplazanSinServidorNiRol) {
  // The server and the role are given values in the source, so finding NULL in the target proves
  // that they were dropped and not merely absent.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, EsServicio, "
                                            "ServicioServidorPredeterminado, ServicioRolPredeterminado) VALUES "
                                            "('DSERV', 'Servicios', 1, 'SRV1', 'ROL1')")));
  articulo(QStringLiteral("S"));
  // articulo() leaves the department unset. This link ties S to DSERV, which the call to copiar()
  // does not name.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("UPDATE Items SET idDepartamento = 'DSERV' WHERE idItem = 'S'")));
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('S', "
                                            "'M-ORIGEN')")));
  // Copied with default options: service settings do not depend on a destination inventory.
  ASSERT_TRUE(copiar({QStringLiteral("S")})) << error_.toStdString();
  // All the conditions sit in one count, so a department that is missing, has another description
  // or still carries SRV1 or ROL1 gives 0 instead of 1.
  EXPECT_EQ(enDestino(QStringLiteral("Departamentos WHERE idDepartamento = 'DSERV' AND Descripcion = 'Servicios' AND "
                                     "ServicioServidorPredeterminado IS NULL AND ServicioRolPredeterminado IS NULL")),
            1);
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT ServicioMascara FROM ItemServicios WHERE idItem = 'S'")).toString(),
            "M-ORIGEN");
  // The target changed its own setting, and the source dropped the item's:
  // the next copy leaves the target without one.
  ASSERT_TRUE(ejecutar(dst(), QStringLiteral("UPDATE ItemServicios SET ServicioMascara = 'M-DESTINO'")));
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("DELETE FROM ItemServicios WHERE idItem = 'S'")));
  ASSERT_TRUE(copiar({QStringLiteral("S")})) << error_.toStdString();
  // Overwriting alone would leave M-DESTINO in place, since the source no longer has a row to
  // overwrite it with. Only removing the target's rows first brings this to 0.
  EXPECT_EQ(enDestino(QStringLiteral("ItemServicios WHERE idItem = 'S'")), 0);
}

TEST_P(CopiaItemsPrueba, UnCompuestoQueVuelveASiMismoSeCopiaUnaVez) {
  // P holds Q and R; Q holds R and P again; R is reached along two branches.
  for (const char* id : {"P", "Q", "R"}) articulo(QString::fromLatin1(id));
  // The pair Q to P closes the loop: following components without remembering the items already
  // visited would go P, Q, P, Q without end.
  const struct {
    const char* compuesto;
    const char* componente;
  } detalle[] = {{"P", "Q"}, {"P", "R"}, {"Q", "R"}, {"Q", "P"}};
  for (const auto& d : detalle)
    ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES (?, ?, 2)"),
                         {QString::fromLatin1(d.compuesto), QString::fromLatin1(d.componente)}));
  // P and Q, the two with components, are marked with TipoItem 1; R keeps the column's default.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("UPDATE Items SET TipoItem = 1 WHERE idItem IN ('P', 'Q')")));
  // Only P is asked for, so Q and R can be in the target only because the copy followed the
  // components.
  ASSERT_TRUE(copiar({QStringLiteral("P")})) << error_.toStdString();
  EXPECT_EQ(enDestino(QStringLiteral("Items WHERE idItem IN ('P', 'Q', 'R')")), 3);
  // Counts the whole table, so it relies on the target starting without composites. The four rows
  // are the four pairs above, the one that leads back to P among them.
  EXPECT_EQ(enDestino(QStringLiteral("ItemCompuestoDetalle")), 4);
  // Without a destination inventory nothing per inventory goes.
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidadesInv WHERE idItem IN ('P', 'Q', 'R')")), 0);
}

TEST_P(CopiaItemsPrueba, PreciosDelInventarioYCapa) {
  articulo(QStringLiteral("X"));
  lista(db(), QStringLiteral("L1"));
  precio(db(), QStringLiteral("DEF"), QStringLiteral("L1"), QStringLiteral("X"), QStringLiteral("DEF"),
         QStringLiteral("10"));
  // OTRO has the same unit as X but is never passed to copiar(); the last line of the test checks
  // that it stayed behind.
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('OTRO', 'o')")));
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('OTRO', 'UND')")));
  // The target's item already has prices: another list of the same lot,
  // and the same list in another lot.
  ASSERT_TRUE(copiar({QStringLiteral("X")})) << error_.toStdString();
  // X had to be copied first, without prices, so that the target has the item and unit which the
  // prices below refer to. The lists are added by hand for the same reason.
  for (const char* l : {"L1", "L2"}) lista(dst(), QString::fromLatin1(l));
  precio(dst(), QStringLiteral("INV2"), QStringLiteral("L2"), QStringLiteral("X"), QStringLiteral("DEF"),
         QStringLiteral("3"));
  precio(dst(), QStringLiteral("INV2"), QStringLiteral("L1"), QStringLiteral("X"), QStringLiteral("L7"),
         QStringLiteral("4"));
  // The one price that matches the source's list, item, unit and lot. It starts at 1 against the
  // source's 10, so an overwrite can be seen.
  precio(dst(), QStringLiteral("INV2"), QStringLiteral("L1"), QStringLiteral("X"), QStringLiteral("DEF"),
         QStringLiteral("1"));

  // The cases share one target and run in this order, each starting from what the last one left.
  // The first two must leave the prices alone: no prices are asked for, then prices without a
  // destination inventory, which makes the copy fail. The third turns the matching price from 1 to
  // 10 and keeps L2. The fourth removes the lot's prices first, so L2 is gone, while lot L7
  // remains. Run earlier, the fourth would break the counts expected of the others.
  const struct {
    const char* nombre;
    bool incluir;
    bool eliminar;
    const char* inventario;
    bool exito;
    int l2Def;  // the target's other list of the lot
    int l1L7;   // another lot
    double l1Def;
  } casos[] = {
      {"sin precios", false, false, "INV2", true, 1, 1, 1},
      {"sin inventario destino", true, false, "", false, 1, 1, 1},
      {"sobrescribe", true, false, "INV2", true, 1, 1, 10},
      {"elimina primero", true, true, "INV2", true, 0, 1, 10},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CopiaItems::Opciones o;
    o.inventarioOrigen = QStringLiteral("DEF");
    o.inventarioDestino = QString::fromLatin1(c.inventario);
    o.incluirPrecios = c.incluir;
    o.eliminarPrecios = c.eliminar;
    // EXPECT rather than ASSERT, so a wrong result still lets the price checks and the remaining
    // cases run.
    EXPECT_EQ(copiar({QStringLiteral("X")}, o), c.exito) << error_.toStdString();
    EXPECT_EQ(enDestino(QStringLiteral("Precios WHERE idLista = 'L2' AND ItemCapaCodigo = 'DEF'")), c.l2Def);
    EXPECT_EQ(enDestino(QStringLiteral("Precios WHERE ItemCapaCodigo = 'L7'")), c.l1L7);
    EXPECT_DOUBLE_EQ(leer(dst(), QStringLiteral("SELECT Precio FROM Precios WHERE Inv = 'INV2' AND idLista = 'L1' AND "
                                                "ItemCapaCodigo = 'DEF'"))
                         .toDouble(),
                     c.l1Def);
  }
  EXPECT_EQ(enDestino(QStringLiteral("Items WHERE idItem = 'OTRO'")), 0);
}

TEST_P(CopiaItemsPrueba, UnaFilaRechazadaTerminaLaCopiaConSuMotivo) {
  articulo(QStringLiteral("Z"));
  CopiaItems::Opciones o;
  o.inventarioOrigen = QStringLiteral("DEF");
  o.inventarioDestino = QStringLiteral("NOHAY");  // no such inventory in the target
  EXPECT_FALSE(copiar({QStringLiteral("Z")}, o));
  // The message has to begin with the table whose row was refused, which tells where the copy
  // stopped.
  EXPECT_TRUE(error_.startsWith(QStringLiteral("ItemsUnidadesInv"))) << error_.toStdString();
  // The steps after it did not run.
  EXPECT_EQ(enDestino(QStringLiteral("Barcodes WHERE idItem = 'Z'")), 0);
}

// The row stamp is the target's own: a copy never writes the source's, so
// an overwritten row's stamp moves on from its own number, not the source's.
TEST_P(CopiaItemsPrueba, UnaFilaSobrescritaMueveSuSello) {
  const TraductorSQL t;
  // Written once in SQL Server syntax and translated for each engine below, so both databases get
  // the same table.
  const QString crear = QStringLiteral(
      "CREATE TABLE [dbo].[Sellada] ([Codigo] [nvarchar] (20) NOT NULL, [Nombre] [nvarchar] (20) NULL, [RWVS] [int] "
      "NOT NULL DEFAULT (0), CONSTRAINT [PK_Sellada] PRIMARY KEY CLUSTERED ([Codigo]))");
  for (auto [base, m] : {std::pair{db(), motor()}, std::pair{dst(), otroMotor(motor())}}) {
    const enumSintaxisSQL s = m == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL;
    // Works on a fresh copy because the translation rewrites its argument in place, and each
    // engine needs to start from the original text.
    QString sentencia = crear;
    ASSERT_EQ(t.TraducirSentencia(sentencia, s), TraductorSQL::Resultado::Aceptada);
    ASSERT_TRUE(ejecutar(base, sentencia));
    // These statements are derived from the text already translated. They run once the table
    // exists and before its first row goes in.
    for (const QString& extra : t.SentenciasComplementarias(sentencia, s)) ASSERT_TRUE(ejecutar(base, extra));
    // Same key on both sides but stamps far apart, 50 in the source and 5 in the target, so the
    // final number tells whose stamp was used. The connection name tells which of the two
    // databases this turn of the loop is on.
    ASSERT_TRUE(ejecutar(base, QStringLiteral("INSERT INTO Sellada (Codigo, Nombre, RWVS) VALUES (?, 'viejo', ?)"),
                         {kRaro, base.connectionName() == db().connectionName() ? 50 : 5}));
  }
  ASSERT_TRUE(ejecutar(db(), QStringLiteral("UPDATE Sellada SET Nombre = 'nuevo'")));
  CopiaRegistros c(db_, destino_);
  // Uses CopiaRegistros directly, since Sellada is not a table of items. Codigo is given as the
  // key, by which the copied row meets the one already in the target.
  ASSERT_TRUE(c.Copiar(QStringLiteral("SELECT * FROM Sellada"), {}, QStringLiteral("Sellada"), {QStringLiteral("Codigo")}))
      << c.Error().toStdString();
  // Counted as an update: the key with its quote and back-slash was matched to the existing row.
  EXPECT_EQ(c.Actualizadas(), 1);
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT Nombre FROM Sellada WHERE Codigo = ?"), {kRaro}).toString(), "nuevo");
  // The target's 5 moved on by one. A value of 50 or more would mean that the source's stamp had
  // been written over it.
  EXPECT_EQ(leer(dst(), QStringLiteral("SELECT RWVS FROM Sellada WHERE Codigo = ?"), {kRaro}).toInt(), 6);
}

// A TEST_P body runs only for the parameters its suite is instantiated with; here that is each
// engine as the source.
VELMORA_EN_CADA_MOTOR(CopiaItemsPrueba);

}  // namespace

namespace {

// The two descriptions of an item joined as the barcode card shows them.
class CamposRsPrueba : public PruebaItems {};

TEST_P(CamposRsPrueba, UnirDosCamposSinBlancosEnLosExtremos) {
  sql(QStringLiteral("CREATE TABLE Desc2 (id INT NOT NULL PRIMARY KEY, D1 VARCHAR(20) NULL, D2 VARCHAR(20) NULL)"));
  // Only the outer blanks go. In row 2 the first text ends with a blank, the joint adds one and
  // the second text begins with one, so three blanks stay between the words. With one side Null
  // the joint's blank falls at an end and goes too; with both Null the result is empty.
  const struct {
    int id;
    const char* d1;  // nullptr: Null
    const char* d2;
    const char* unidos;
  } casos[] = {{1, "Tornillo", "3/8", "Tornillo 3/8"},
               {2, "  Tornillo ", " 3/8  ", "Tornillo   3/8"},
               {3, "Tornillo", nullptr, "Tornillo"},
               {4, nullptr, "3/8", "3/8"},
               {5, nullptr, nullptr, ""}};
  QSqlQuery q(db());
  q.prepare(QStringLiteral("INSERT INTO Desc2 (id, D1, D2) VALUES (?, ?, ?)"));
  // The statement is prepared once and run for each row; after each exec() the binding starts
  // again at the first question mark.
  for (const auto& c : casos) {
    q.addBindValue(c.id);
    // A null QVariant of string type is stored as SQL NULL, which keeps these rows distinct from
    // ones holding an empty text.
    q.addBindValue(c.d1 ? QVariant(QString::fromLatin1(c.d1)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(c.d2 ? QVariant(QString::fromLatin1(c.d2)) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  clsRecordset rs;
  // Ordered by id because the loop below walks the rows and casos side by side, and casos is in id
  // order.
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT id, D1, D2 FROM Desc2 ORDER BY id")));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    // Stops the test if there are fewer rows than cases, before a field is read past the end.
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(CamposRs::Unir(rs, QStringLiteral("D1"), QStringLiteral("D2")), c.unidos);
    rs.MoveNext();
  }
}

// Each fixture needs its own instantiation; the one for CopiaItemsPrueba does not reach this
// suite.
VELMORA_EN_CADA_MOTOR(CamposRsPrueba);

}  // namespace
