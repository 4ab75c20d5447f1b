// The fill of the sales items table on each engine: the exact rows of a
// day for each kind of sales, grouping and filter, codes with quotes and
// back-slashes taken literally, two stations' runs apart, and a fill that
// fails at any step leaving no row.
#include <QSqlDatabase>
#include <functional>
#include <latch>
#include <memory>

#include <QTemporaryDir>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "EstacionEnHilo.h"
#include "PruebaVentasItems.h"
#include "UbicacionScripts.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "dialogs/FiltroItems.h"

namespace {

using Tipo = ConsultaVentasItems::TipoVentas;

// Adds nothing to its base; a class of its own gives these tests a suite name that can be
// instantiated per engine at the end.
class LlenadoVentasItems : public PruebaVentasItems {};

TEST_P(LlenadoVentasItems, EachChoiceGivesExactlyItsRows) {
  // Sets a single filter and leaves the other slots null, so each case shows the effect of one
  // value only.
  auto valores = [](int posicion, const QString &v) {
    QStringList l(FiltroItems::kNumeroListas);
    l[posicion] = v;
    return l;
  };
  struct Caso {
    const char *nombre;
    std::function<void(ConsultaVentasItems &)> elegir;
    QStringList filas;
  };
  // The amounts in a row can be checked by hand. In A's first row by seller, 3 units at 10 make
  // 30, less a discount of 1.5 leaves 28.5, and 4.56 of tax brings it to 33.06.
  const Caso casos[] = {
      {"the day of the company",
       [](ConsultaVentasItems &) {},
       {kA, kADevuelto, kB, kBSinLista, kComillaFila, kBarraFila}},
      {"every company: an empty scope adds no condition",
       [](ConsultaVentasItems &c) { c.Alcance = AlcanceCompania{}; },
       {kA, kADevuelto, kAOtraCompania, kB, kBSinLista, kComillaFila,
        kBarraFila}},
      {"by seller and line category",
       [](ConsultaVentasItems &c) {
         // With the seller as a grouping key, item B at list L2 splits in two: 3 units for V01 and
         // 1 for V02. The returned unit of A stays apart from the 3 sold although seller and
         // category agree, since it has no pattern and the pattern is a key too.
         c.AgruparVendedor = true;
         c.AgruparCategoria = true;
       },
       {QStringLiteral("A|UND|L1|3|10|18|30|1.5|28.5|4.56|33.06|CAT1|CALZ|"
                       "Calzado 38:2, 40:1.|V01"),
        QStringLiteral("A|UND|L1|-1|10|-6|-10|0|-10|-1.6|-11.6|CAT1|~|~|V01"),
        QStringLiteral("B|UND|L2|3|5.5|9|16.5|0|16.5|2.64|19.14|CAT2|~|~|V01"),
        QStringLiteral("B|UND|L2|1|5.5|3|5.5|0|5.5|0.88|6.38|CAT2|~|~|V02"),
        QStringLiteral("B|UND|~|2|7|4|14|0|14|2.24|16.24|~|~|~|V02"),
        QStringLiteral("O'B|UND|L1|1|3|1|3|0|3|0.48|3.48|~|~|~|V02"),
        QStringLiteral("C\\|UND|L1|1|4|2|4|0|4|0.64|4.64|~|~|~|V02")}},
      {"invoiced: a sale with invoice and credit note counts once",
       [](ConsultaVentasItems &c) { c.Tipo = Tipo::Facturadas; },
       {kA, kADevuelto, kBVenta1}},
      {"invoiced on a printer the sale's documents do not name",
       [](ConsultaVentasItems &c) {
         c.Tipo = Tipo::Facturadas;
         c.CondicionFiscal =
             QStringLiteral(" AND (D.SerialImpresoraFiscal = 'Z9') ");
       },
       {}},
      {"not invoiced, with a document of no sale in the table",
       [](ConsultaVentasItems &c) { c.Tipo = Tipo::SinFacturar; },
       {kBVenta2, kBSinLista, kComillaFila, kBarraFila}},
      {"not invoiced in an empty scope",
       [](ConsultaVentasItems &c) {
         // With the scope emptied, the other company's sale joins the ones not invoiced. The test
         // for documents is a NOT EXISTS, which a document with a null idVenta cannot disturb; a
         // NOT IN over a list holding a null would match no sale.
         c.Alcance = AlcanceCompania{};
         c.Tipo = Tipo::SinFacturar;
       },
       {kAOtraCompania, kBVenta2, kBSinLista, kComillaFila, kBarraFila}},
      {"one seller",
       [](ConsultaVentasItems &c) { c.Vendedor = QStringLiteral("V02"); },
       {kBVenta2, kBSinLista, kComillaFila, kBarraFila}},
      {"a customer with a quote",
       [](ConsultaVentasItems &c) { c.Cliente = kCliente; },
       {kBVenta2, kBSinLista, kComillaFila, kBarraFila}},
      {"an area",
       [](ConsultaVentasItems &c) { c.Ambiente = QStringLiteral("SALON"); },
       {kA, kADevuelto, kBVenta1}},
      {"a department",
       [&](ConsultaVentasItems &c) {
         // The item values count only while this is false. The warehouse cases further down leave
         // it alone, because the warehouse is not an item condition.
         c.ReporteLibre = false;
         c.ValoresListas =
             valores(FiltroItems::kDepartamento, QStringLiteral("D1"));
       },
       {kA, kADevuelto, kBarraFila}},
      {"a department class",
       [&](ConsultaVentasItems &c) {
         c.ReporteLibre = false;
         c.ValoresListas = valores(FiltroItems::kClase, QStringLiteral("K1"));
       },
       {kA, kADevuelto, kBarraFila}},
      {"a brand",
       [&](ConsultaVentasItems &c) {
         c.ReporteLibre = false;
         c.ValoresListas = valores(FiltroItems::kMarca, QStringLiteral("M1"));
       },
       {kA, kADevuelto, kComillaFila}},
      {"a range of one code with a quote",
       [](ConsultaVentasItems &c) {
         // Equal bounds, both inclusive, narrow the range to the one code.
         c.ReporteLibre = false;
         c.ValoresListas = QStringList(FiltroItems::kNumeroListas);
         c.ValoresListas[FiltroItems::kDesde] = kComilla;
         c.ValoresListas[FiltroItems::kHasta] = kComilla;
       },
       {kComillaFila}},
      {"a range ending in a back-slash",
       [](ConsultaVentasItems &c) {
         // A code that ends in a back-slash is the hard case on MariaDB: left single, it would
         // escape the closing quote and run the literal on into the rest of the query.
         c.ReporteLibre = false;
         c.ValoresListas = QStringList(FiltroItems::kNumeroListas);
         c.ValoresListas[FiltroItems::kDesde] = kBarra;
         c.ValoresListas[FiltroItems::kHasta] = kBarra;
       },
       {kBarraFila}},
      {"a warehouse with a quote",
       [&](ConsultaVentasItems &c) {
         c.ValoresListas = valores(FiltroItems::kDeposito, kDeposito);
       },
       {kBVenta2, kBSinLista}},
      {"a warehouse group",
       [&](ConsultaVentasItems &c) {
         c.ValoresListas =
             valores(FiltroItems::kDeposito, QStringLiteral("G1"));
         c.EsGrupo = true;
       },
       {kBVenta1, kBarraFila}},
      {"the user's warehouses and the one chosen both apply",
       [&](ConsultaVentasItems &c) {
         // The restriction and the choice are joined with AND. The chosen warehouse is neither
         // DEP1 nor DEP2, so no line can meet both and the result is empty, not the user's whole
         // set.
         c.RestriccionUsuario =
             QStringLiteral(" (MI.idDeposito='DEP1' OR MI.idDeposito='DEP2') ");
         c.ValoresListas = valores(FiltroItems::kDeposito, kDeposito);
       },
       {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new report object for each case keeps the runs apart: its end removes the rows it
    // registered. It is declared before the filler that uses it, so it is destroyed after it.
    clsReporteTemporal t(estacion_);
    VentasItemsTemporal v(t, estacion_);
    ConsultaVentasItems consulta = Dia();
    c.elegir(consulta);
    const QString id = v.Llenar(consulta);
    // An id has 38 characters, as a GUID in braces does: 32 digits, 4 hyphens and 2 braces. A
    // failed fill gives an empty one, and comparing rows would then say nothing.
    ASSERT_EQ(id.size(), 38);
    EXPECT_EQ(t.NumeroRegistros(), 1);
    EXPECT_EQ(Filas(id), ordenadas(c.filas));
  }
  EXPECT_EQ(FilasDeLaTabla(), 0); // each run's rows went with its object
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(LlenadoVentasItems, APatternGoneSinceTheSaleLeavesAnEmptyBreakdown) {
  // The pattern is created, put on one movement and then deleted, which leaves an idPatron that
  // matches no pattern.
  sql("INSERT INTO CantidadesPatrones (idPatron, Titulo) VALUES ('VIEJO', "
      "'Viejo')");
  sql("UPDATE MovimientoInventario_Patrones_A SET idPatron = 'VIEJO' WHERE "
      "idMovimientoInventario = 2");
  sql("DELETE FROM CantidadesPatrones WHERE idPatron = 'VIEJO'");
  clsReporteTemporal t(estacion_);
  // The filler is a temporary that ends with this statement, yet the rows are still there to read:
  // their life is tied to the report object t.
  const QString id = VentasItemsTemporal(t, estacion_).Llenar(Dia());
  // Movement 2 leaves the CALZ group, so A's 3 units split into 1 and 2, and the totals 11.02 and
  // 22.04 still add up to 33.06. The lost pattern keeps its code in the row, with an empty
  // breakdown instead of a title and sizes.
  const QStringList f = Filas(id);
  EXPECT_TRUE(f.contains(
      QStringLiteral("A|UND|L1|1|10|6|10|0.5|9.5|1.52|11.02|~|VIEJO||DEF")))
      << f.join(u'\n').toStdString();
  EXPECT_TRUE(f.contains(QStringLiteral(
      "A|UND|L1|2|10|12|20|1|19|3.04|22.04|~|CALZ|Calzado 38:1, 40:1.|DEF")));
}

TEST_P(LlenadoVentasItems, AFailureMidFillLeavesNoRowOfTheRun) {
  // Enough rows for several statements; the table refuses the 260th row
  // of a run, after the first statements went in.
  for (int i = 0; i < 300; ++i) {
    // Codes run from X000 to X299, one per line, so grouping cannot merge any of them and each
    // gives a row of its own.
    const QString item = QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
    sql("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'X')", {item});
    linea(1000 + i, 2, item, QStringLiteral("L1"), QStringLiteral("DEP1"), "1",
          "1", "1", "1", "0", "0");
  }
  // Each engine needs its own syntax to refuse a row. In SQLite, ABORT undoes only the failing
  // statement and leaves the transaction open, so the rows of earlier statements disappear only if
  // the fill itself rolls back.
  if (esMariaDB())
    sql("CREATE TRIGGER rechazo BEFORE INSERT ON RptTemporal_CantidadItems FOR "
        "EACH ROW BEGIN IF (SELECT COUNT(*) "
        "FROM RptTemporal_CantidadItems WHERE idInstancia = NEW.idInstancia) "
        ">= 259 THEN SIGNAL SQLSTATE '45000' "
        "SET MESSAGE_TEXT = 'rechazada'; END IF; END");
  else
    sql("CREATE TRIGGER rechazo BEFORE INSERT ON RptTemporal_CantidadItems "
        "WHEN (SELECT COUNT(*) FROM "
        "RptTemporal_CantidadItems WHERE idInstancia = NEW.idInstancia) >= 259 "
        "BEGIN SELECT RAISE(ABORT, "
        "'rechazada'); END");
  clsReporteTemporal t(estacion_);
  VentasItemsTemporal v(t, estacion_);
  // An empty id is how a fill reports failure to its caller.
  EXPECT_TRUE(v.Llenar(Dia()).isEmpty());
  EXPECT_EQ(FilasDeLaTabla(), 0);
  // The id had been registered before its first row: its delete at the
  // end finds nothing.
  EXPECT_EQ(t.NumeroRegistros(), 1);
  // The database error is shown once, after the transaction ended.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  // A level above zero would mean a transaction left open, and the next fill would run inside it.
  EXPECT_EQ(estacion_.NivelTransaccion(), 0);

  // Without the trigger the same fill goes through whole.
  sql("DROP TRIGGER rechazo");
  // The same filler and report object are used again on purpose: a failed run must leave nothing
  // in them that spoils the next.
  const QString id = v.Llenar(Dia());
  ASSERT_FALSE(id.isEmpty());
  // The 300 added items and the six rows that the day gives by itself.
  EXPECT_EQ(
      contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems "
                            "WHERE idInstancia = ?"),
             {id}),
      306);
}

// Registration comes after the queries have succeeded and before the first row is written. A query
// that fails thus leaves the count at 0, while a failure among the inserts, as in the test before,
// leaves it at 1.
TEST_P(LlenadoVentasItems, AQueryThatCannotRunRegistersNothing) {
  struct Caso {
    const char *nombre;
    const char *tabla;
  };
  for (const Caso &c : {Caso{"the patterns", "CantidadesPatrones"},
                        Caso{"the sums", "MovimientoInventario_Patrones_A"}}) {
    SCOPED_TRACE(c.nombre);
    // MariaDB refuses to drop a table that others refer to while foreign keys are checked. The
    // check is switched back on right after the drop, so that the fill runs under the usual rules.
    if (esMariaDB())
      sql("SET FOREIGN_KEY_CHECKS = 0");
    sql(QStringLiteral("DROP TABLE ") + QString::fromLatin1(c.tabla));
    if (esMariaDB())
      sql("SET FOREIGN_KEY_CHECKS = 1");
    clsReporteTemporal t(estacion_);
    EXPECT_TRUE(VentasItemsTemporal(t, estacion_).Llenar(Dia()).isEmpty());
    EXPECT_EQ(t.NumeroRegistros(), 0);
    EXPECT_EQ(FilasDeLaTabla(), 0);
  }
}

// Counts a run's rows through the given connection, so each station reports what it sees itself. A
// query that fails gives -1, which matches no expected count. The column is read by its reported
// name because engines may name COUNT(*) differently.
int filasEn(clsDB &db, const QString &id) {
  clsRecordset rs;
  if (!db.AbrirRsParam(
          rs,
          QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems WHERE "
                         "idInstancia = ?"),
          {id}))
    return -1;
  return rs.Entero(rs.NombreCampo(0));
}

TEST_P(LlenadoVentasItems, TwoStationsFillAtOnceAndEachKeepsItsOwnRows) {
  // Station 0 lists seller V01 (three rows), station 1 seller V02 (four).
  const int esperadas[2] = {3, 4};
  QString ids[2];
  // A latch works only once, so each phase has its own: both filled, both have counted, the first
  // station's object ended, both have counted again. Without them a station could count before the
  // other had written or after it had cleaned up.
  std::latch llenas(2), vistas(2), liberada(2), vistasOtraVez(2);
  EnHilosALaVez(2, [&](int i) {
    // Each thread opens its own connection, as Qt allows a database connection to be used only in
    // the thread that created it.
    const bool abierta = EnConexionPropia(
        [&](QSqlDatabase &q) {
          QString nombre, error;
          return diaria_.Conectar(q, nombre, error);
        },
        [&](clsDB &db) {
          // Held by pointer so that station 0 can end its report object halfway, while its
          // connection is still open to count again.
          auto t = std::make_unique<clsReporteTemporal>(db);
          ConsultaVentasItems c = Dia();
          c.Vendedor = i == 0 ? QStringLiteral("V01") : QStringLiteral("V02");
          ids[i] = VentasItemsTemporal(*t, db).Llenar(c);
          llenas.arrive_and_wait();
          // Reading the other thread's id is sound only past the latch: both ids are written
          // before either station gets here.
          EXPECT_NE(ids[0], ids[1]);
          EXPECT_EQ(filasEn(db, ids[i]), esperadas[i]);
          // Each station also finds the other's rows, so they share one table and only the run's
          // id separates them.
          EXPECT_EQ(filasEn(db, ids[1 - i]), esperadas[1 - i])
              << "station " << i;
          vistas.arrive_and_wait();
          if (i == 0)
            t.reset(); // the first station's report object ends
          liberada.arrive_and_wait();
          // Both stations check both runs: the first one's rows are gone for everyone, and its
          // cleanup took none of the second's.
          EXPECT_EQ(filasEn(db, ids[0]), 0);
          EXPECT_EQ(filasEn(db, ids[1]), esperadas[1]) << "station " << i;
          vistasOtraVez.arrive_and_wait(); // the second station's object ends
                                           // with its thread
        });
    EXPECT_TRUE(abierta);
    // If the connection did not open, the body never ran and none of the latches was counted. Each
    // one is counted down here, or the other thread would block for good.
    if (!abierta) {
      // The other station must not wait for this one.
      for (std::latch *l : {&llenas, &vistas, &liberada, &vistasOtraVez})
        l->count_down();
    }
  });
  EXPECT_EQ(FilasDeLaTabla(), 0);
}

TEST_P(LlenadoVentasItems, TheUpgradeAddsTheWarehouseGroupsToAnOlderDatabase) {
  // The members' table goes first because it refers to the groups.
  sql("DROP TABLE GruposDepositos_Depositos");
  sql("DROP TABLE GruposDepositos");
  // Run twice: a database upgraded once already is left as it is.
  // The upgrade block that brings the table.
  const QTemporaryDir carpeta;
  // The block's file depends on the temporary folder, which is deleted when carpeta is destroyed,
  // so carpeta has to outlive both runs below.
  const QString bloque = BloqueActualizacionEsquema(63, carpeta);
  ASSERT_FALSE(bloque.isEmpty());
  for (int vez = 0; vez < 2; ++vez) {
    // Executor, version and flag are all new in each pass, so the second run can learn only from
    // the database that the tables exist.
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    e.Desatendido = true;
    int version = -1; // the whole file, no version marker
    bool ejecutado = false;
    ASSERT_TRUE(e.EjecutarArchivoScript(bloque, false, true, version, ejecutado,
                                        false, false))
        << e.UltimoError().toStdString();
  }
  // The group has to exist before its members can refer to it.
  sql("INSERT INTO GruposDepositos (idGrupo, Inv) VALUES ('G1', 'INV1')");
  sql("INSERT INTO GruposDepositos_Depositos (idGrupo, idDeposito) VALUES "
      "('G1', 'DEP2'), ('G1', 'D''3')");
  // A group renamed keeps its members; a group removed takes them along.
  sql("UPDATE GruposDepositos SET idGrupo = 'G2' WHERE idGrupo = 'G1'");
  EXPECT_EQ(
      contar(QStringLiteral("SELECT COUNT(*) FROM GruposDepositos_Depositos "
                            "WHERE idGrupo = 'G2'")),
      2);
  clsReporteTemporal t(estacion_);
  ConsultaVentasItems c = Dia();
  c.ValoresListas = QStringList(FiltroItems::kNumeroListas);
  c.ValoresListas[FiltroItems::kDeposito] = QStringLiteral("G2");
  c.EsGrupo = true;
  // The group now holds DEP2 and D'3, so its rows are the union of two earlier cases. The two
  // sales of B, listed apart there as kBVenta1 and kBVenta2, fall into one group here and come out
  // as the single row kB.
  EXPECT_EQ(Filas(VentasItemsTemporal(t, estacion_).Llenar(c)),
            ordenadas({kB, kBSinLista, kBarraFila}));
  sql("DELETE FROM GruposDepositos WHERE idGrupo = 'G2'");
  EXPECT_EQ(
      contar(QStringLiteral("SELECT COUNT(*) FROM GruposDepositos_Depositos")),
      0);
}

// Parametrised tests do nothing until they are instantiated; this line runs the suite on each
// engine.
VELMORA_EN_CADA_MOTOR(LlenadoVentasItems);

} // namespace
