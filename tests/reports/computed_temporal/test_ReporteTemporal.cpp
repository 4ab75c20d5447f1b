// The computed report tables: run ids in the registry form, tables only of
// the family, each run's rows removed by its own id, stale rows purged and
// the warehouse conditions handed to the report builders.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/clsZelReportes.h"
#include "PruebaServiciosDB.h"
#include "computed/clsReporteTemporal.h"

namespace {

using Tabla = clsReporteTemporal::TablaTemporal;
using Campo = clsReporteTemporal::CampoDeposito;
using Restriccion = clsReporteTemporal::RestriccionDeposito;

// Two connections take part: the base fixture's db(), on which the schema is built, and estacion,
// which the report objects work through.
class ReporteTemporal : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // A fatal failure or skip in the base SetUp returns from that function alone, so it has to be
    // tested here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    // The station's own connection, opened on the finished schema.
    estacion = std::make_unique<clsDB>();
    ASSERT_TRUE(abrir(*estacion));
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, while the base fixture still stands.
    estacion.reset();
    PruebaServiciosDB::TearDown();
  }
  std::unique_ptr<clsDB> estacion;
  // Writes one row of a run with the quantity 1. The texts are pasted between quotes, so an id or
  // item holding a quote would break the statement.
  void item(const QString& id, const QString& item, const QString& creado = {}) {
    // Without a time the Creado column is left out of the INSERT, so the row gets its age from the
    // database; a given time makes a row as old as the test needs.
    if (creado.isEmpty())
      ejecutar(QStringLiteral("INSERT INTO RptTemporal_CantidadItems (idInstancia, idItem, idUnidad, Cant) "
                              "VALUES ('%1', '%2', 'UND', 1)")
                   .arg(id, item));
    else
      ejecutar(QStringLiteral("INSERT INTO RptTemporal_CantidadItems (idInstancia, idItem, idUnidad, Cant, Creado) "
                              "VALUES ('%1', '%2', 'UND', 1, '%3')")
                   .arg(id, item, creado));
  }
  // Both arguments go into the statement as raw SQL. That lets a caller add an alias to the table,
  // as in "UsuariosDepositos MI", for conditions that name their columns through it.
  int filas(const QString& tabla, const QString& condicion) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, condicion));
  }
  // Looks in one table of the family; rows under the same id in another table are not counted.
  int filasDe(const QString& id) {
    return filas(QStringLiteral("RptTemporal_CantidadItems"), QStringLiteral("idInstancia = '%1'").arg(id));
  }
};

TEST(clsReporteTemporal, RunIdsAreFreshUpperCaseBracedGuids) {
  static const QRegularExpression forma(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  const QString a = clsReporteTemporal::NuevoGUID();
  // 32 digits, 4 hyphens and 2 braces make 38. The size also rules out a final line break, which
  // the $ of the pattern would let through.
  EXPECT_EQ(a.size(), 38);
  EXPECT_TRUE(forma.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, clsReporteTemporal::NuevoGUID());
}

// The lower-case "rpttemporal_seriales" must still be found, while a text that merely begins with
// a table's name must not: the whole name has to match.
TEST(clsReporteTemporal, OnlyTheFamilysTablesAreNamed) {
  const struct {
    const char* nombre;
    std::optional<Tabla> tabla;
  } casos[] = {
      {"RptTemporal_CantidadItems", Tabla::CantidadItems},
      {"rpttemporal_seriales", Tabla::Seriales},
      {"rptTemporal_ResumenKardexInventario", Tabla::ResumenKardexInventario},
      {"rptTemporal_TablaPrecios", Tabla::TablaPrecios},
      {"RptTemporal_SerialesCategorias", Tabla::SerialesCategorias},
      {"RptTemporal_Etiquetas", Tabla::Etiquetas},
      {"Items", std::nullopt},
      {"RptTemporal_CantidadItems WHERE 1=1; DELETE FROM Items", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(clsReporteTemporal::TablaDeNombre(QString::fromLatin1(c.nombre)), c.tabla);
    // The round trip holds for the found tables alone, since an empty optional has no value to
    // name.
    if (c.tabla) EXPECT_EQ(clsReporteTemporal::TablaDeNombre(clsReporteTemporal::NombreTabla(*c.tabla)), c.tabla);
  }
}

TEST_P(ReporteTemporal, AnIdIsRegisteredBeforeItsRowsAndOnlyItsRowsGo) {
  // Held by pointer so that the test decides when the destructor, which removes the registered
  // runs, takes place.
  auto r = std::make_unique<clsReporteTemporal>(*estacion);
  const QString otros = r->rtemp_Otros(Tabla::CantidadItems);
  EXPECT_EQ(r->NumeroRegistros(), 1);  // registered while no row exists yet
  const QString propio = r->NuevoID(Tabla::CantidadItems);
  ASSERT_FALSE(propio.isEmpty());
  EXPECT_EQ(r->NumeroRegistros(), 1);  // NuevoID alone registers nothing
  r->RegistrarInstancia(propio, Tabla::CantidadItems);
  // This id is never handed to r, so its row stands for another run in the same table.
  const QString ajeno = clsReporteTemporal::NuevoGUID();
  item(otros, QStringLiteral("A"));
  item(propio, QStringLiteral("A"));
  item(propio, QStringLiteral("A"));  // one run may write the same item twice
  item(ajeno, QStringLiteral("A"));
  // Two ids are registered by now, one by rtemp_Otros and one by RegistrarInstancia; both must be
  // cleared.
  r.reset();
  EXPECT_EQ(filasDe(otros), 0);
  EXPECT_EQ(filasDe(propio), 0);
  // A removal that emptied the whole table would leave 0 here.
  EXPECT_EQ(filasDe(ajeno), 1);
}

TEST_P(ReporteTemporal, TwoStationsRunsAreDisjoint) {
  clsDB otraEstacion;
  ASSERT_TRUE(abrir(otraEstacion));
  auto primera = std::make_unique<clsReporteTemporal>(*estacion);
  // Declared after its connection and therefore destroyed before it, as the report object must not
  // outlive the clsDB it was given.
  clsReporteTemporal segunda(otraEstacion);
  const QString a = primera->rtemp_Otros(Tabla::CantidadItems);
  const QString b = segunda.rtemp_Otros(Tabla::CantidadItems);
  ASSERT_NE(a, b);
  // Both runs write the same two items, so the id is all that tells their rows apart.
  for (const char* i : {"X1", "X2"}) {
    item(a, QString::fromLatin1(i));
    item(b, QString::fromLatin1(i));
  }
  primera.reset();
  EXPECT_EQ(filasDe(a), 0);
  EXPECT_EQ(filasDe(b), 2);
  // The first run went with its object; this one is removed by an explicit call while the object
  // lives on.
  segunda.LiberarInstancias();
  EXPECT_EQ(filasDe(b), 0);
}

TEST_P(ReporteTemporal, RowsOlderThanADayArePurgedAndTheirItemIsFree) {
  // One reading of the clock serves both the rows' ages and the purge, so the distances to the
  // limit stay exact: two days lies beyond it, one hour (3600 seconds) within it.
  const QDateTime ahora = QDateTime::currentDateTime();
  const QString viejo = clsReporteTemporal::NuevoGUID();
  const QString reciente = clsReporteTemporal::NuevoGUID();
  item(viejo, QStringLiteral("VIEJO"), ahora.addDays(-2).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  item(reciente, QStringLiteral("NUEVO"), ahora.addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  item(reciente, QStringLiteral("NUEVO"));  // stamped by the database
  // A second table of the family gets an old row too, to show that the purge does not stop at the
  // first one.
  ejecutar(QStringLiteral("INSERT INTO rptTemporal_TablaPrecios (idInstancia, idItem, idUnidad, G01, Creado) "
                          "VALUES ('%1', 'VIEJO', 'UND', 0.12345678, '%2')")
               .arg(viejo, ahora.addDays(-2).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
  ASSERT_TRUE(clsReporteTemporal::PurgarAntiguas(*estacion, ahora));
  EXPECT_EQ(filasDe(viejo), 0);
  // The row of an hour ago and the one the database stamped both stay.
  EXPECT_EQ(filasDe(reciente), 2);
  EXPECT_EQ(filas(QStringLiteral("rptTemporal_TablaPrecios"), QStringLiteral("idItem = 'VIEJO'")), 0);
  // Nothing of the family holds the old item any more.
  for (const Tabla t : {Tabla::CantidadItems, Tabla::ResumenKardexInventario, Tabla::TablaPrecios})
    EXPECT_EQ(filas(clsReporteTemporal::NombreTabla(t), QStringLiteral("idItem = 'VIEJO'")), 0);
}

TEST_P(ReporteTemporal, WarehouseConditionsWriteCodesAsLiterals) {
  // ANA has three warehouses in INV1 and one in INV2. The doubled quote is stored as O'B. The four
  // backslashes reach the engine as two, which MariaDB in its default mode stores as one and
  // SQLite keeps as two.
  ejecutar(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES "
                          "('ANA', 'INV1', 'A'), ('ANA', 'INV1', 'O''B'), ('ANA', 'INV1', 'C\\\\'), "
                          "('ANA', 'INV2', 'Z'), ('LUIS', 'INV1', 'A')"));
  // The expected text for O'B is quoted by the same syntax object, so the comparison follows the
  // engine's own way of writing a literal.
  const clsSQLSyntaxEngine& s = estacion->Sintaxis();
  const struct {
    Campo campo;
    const char* deposito;
    bool grupo;
    const char* descriptor;
    QString condicion;
  } casos[] = {
      {Campo::MI, "A", false, "Depósito: A", QStringLiteral(" (MI.idDeposito = 'A') ")},
      {Campo::CNT, "A", false, "Depósito: A", QStringLiteral(" (CNT.idDeposito = 'A') ")},
      {Campo::MI, "G1", true, "Grupo de depósitos: G1",
       QStringLiteral(" (MI.idDeposito IN ( SELECT idDeposito FROM GruposDepositos_Depositos WHERE idGrupo = 'G1' ) )")},
      {Campo::CNT, "O'B", false, "Depósito: O'B", QStringLiteral(" (CNT.idDeposito = ") + s.Strg(QStringLiteral("O'B")) + QStringLiteral(") ")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.deposito);
    QString descriptor;
    const QString cond =
        clsReporteTemporal::CondicionDeposito(s, c.campo, QString::fromUtf8(c.deposito), c.grupo, descriptor);
    EXPECT_EQ(cond, c.condicion);
    // The expected texts hold an accented letter and are read as UTF-8; fromLatin1 would turn it
    // into two characters.
    EXPECT_EQ(descriptor, QString::fromUtf8(c.descriptor));
  }
  // The code with a quote matches its own row only, on the engine.
  QString d;
  const QString cond = clsReporteTemporal::CondicionDeposito(s, Campo::CNT, QStringLiteral("O'B"), false, d);
  // The condition names its column through CNT, so the table must carry that alias for the query
  // to run.
  EXPECT_EQ(filas(QStringLiteral("UsuariosDepositos CNT"), cond), 1);

  clsReporteTemporal r(*estacion);
  // Both outputs start with a marker, so one that the call leaves untouched is noticed.
  QString descriptor = QStringLiteral("x"), condicion = QStringLiteral("x");
  ASSERT_EQ(r.UsuarioTieneDepositoFijo(QStringLiteral("ANA"), QString(), QStringLiteral("INV1"), Campo::MI, descriptor,
                                       condicion),
            Restriccion::Restringida);
  EXPECT_EQ(descriptor, QStringLiteral("Depósitos restringidos al usuario ANA"));
  EXPECT_TRUE(condicion.startsWith(QStringLiteral(" (MI.idDeposito=")));
  EXPECT_TRUE(condicion.endsWith(QStringLiteral(") ")));
  // Three warehouses are joined by two ORs; the Z of INV2 would add a third.
  EXPECT_EQ(condicion.count(QStringLiteral(" OR ")), 2);
  // Run on the stored rows, it picks exactly the user's three warehouses.
  EXPECT_EQ(filas(QStringLiteral("UsuariosDepositos MI"), condicion.trimmed()), 4);  // LUIS also has A
  // The parentheses around the OR list make the added AND apply to all of it. Without them it
  // would bind to the last warehouse alone, and rows of other users could come through.
  EXPECT_EQ(filas(QStringLiteral("UsuariosDepositos MI"), condicion + QStringLiteral(" AND MI.idUsuario = 'ANA'")), 3);

  // Three ways to have no restriction: a user without rows, a seller code given along with the
  // user, and an inventory in which the user has no rows.
  const struct {
    const char* usuario;
    const char* vendedor;
    const char* inventario;
  } sinRestriccion[] = {{"PEDRO", "", "INV1"}, {"ANA", "V01", "INV1"}, {"ANA", "", "INV9"}};
  for (const auto& c : sinRestriccion) {
    SCOPED_TRACE(c.usuario);
    // Markers again for each case, since an output left empty by the previous one would pass
    // unnoticed.
    descriptor = condicion = QStringLiteral("x");
    EXPECT_EQ(r.UsuarioTieneDepositoFijo(QString::fromLatin1(c.usuario), QString::fromLatin1(c.vendedor),
                                         QString::fromLatin1(c.inventario), Campo::CNT, descriptor, condicion),
              Restriccion::Ninguna);
    EXPECT_TRUE(descriptor.isEmpty());
    EXPECT_TRUE(condicion.isEmpty());
  }
}

TEST_P(ReporteTemporal, AFailedWarehouseQueryRefusesInsteadOfShowingEverything) {
  // With the table gone the query itself fails, which is not the same as finding no rows.
  ejecutar(QStringLiteral("DROP TABLE UsuariosDepositos"));
  clsReporteTemporal r(*estacion);
  QString descriptor = QStringLiteral("x"), condicion = QStringLiteral("x");
  EXPECT_EQ(r.UsuarioTieneDepositoFijo(QStringLiteral("ANA"), QString(), QStringLiteral("INV1"), Campo::MI, descriptor,
                                       condicion),
            Restriccion::Fallo);
  // The condition is empty here just as it is for Ninguna, so a caller must look at the returned
  // value: adding the empty condition after a Fallo would filter nothing.
  EXPECT_TRUE(condicion.isEmpty());
}

TEST_P(ReporteTemporal, TheReportServicePurgesAtStartAndDeletesItsRunsById) {
  EntornoTemporal entorno;
  AplicacionReportesDePrueba app{estacion.get()};
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  auto tablas = std::make_shared<TablasTemporalesZel>();
  // Installed before the service object is built, because the old rows are expected to be gone as
  // soon as its constructor returns.
  RegistroServicios::Instalar<TablasTemporalesReporte>(tablas);
  const QString viejo = clsReporteTemporal::NuevoGUID();
  const QString ajeno = clsReporteTemporal::NuevoGUID();
  item(viejo, QStringLiteral("VIEJO"),
       QDateTime::currentDateTime().addDays(-2).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  item(ajeno, QStringLiteral("A"));
  // Kept outside the block so the rows can still be counted by id after the service object is
  // destroyed.
  QString id;
  {
    clsZelReportes r(conector);
    EXPECT_EQ(filasDe(viejo), 0);  // purged when the service starts
    // A table outside the family gets an empty id rather than a run.
    EXPECT_TRUE(r.InstanciaReporteTemporal(QStringLiteral("Items")).isEmpty());
    id = r.InstanciaReporteTemporal(QStringLiteral("RptTemporal_CantidadItems"));
    ASSERT_EQ(id.size(), 38);
    item(id, QStringLiteral("A"));
    item(id, QStringLiteral("B"));
  }
  // The registry is reached through static calls, so an entry left in it would outlast this test.
  RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
  EXPECT_EQ(filasDe(id), 0);
  EXPECT_EQ(filasDe(ajeno), 1);
}

// The TEST_P cases need this instantiation to run; the two plain TESTs above use no database and
// run once.
VELMORA_EN_CADA_MOTOR(ReporteTemporal);

}  // namespace
