// The fiscal ledger of a month of 5,000 documents (2,000 internal entries,
// 1,000 internal exits and 2,000 invoiced sales, two lines each: 10,000
// ledger rows over 200 items), rebuilt whole by the ledger's run, against
// the bare statements that write the same rows: one DELETE of the month,
// one INSERT ... SELECT per kind and one prepared UPDATE of the balance per
// row, in one transaction, through the same database object, on SQLite and
// on MariaDB. Every run finds the month's rows of the run before. Goal: the
// ledger within 2 times the bare statements on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

#include <functional>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "computed/ConstructorKardexFiscal.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 200;
constexpr int kEntradas = 2000;
constexpr int kSalidas = 1000;
constexpr int kVentas = 2000;
// Two lines for each of the 5,000 documents, so 10,000. It is the number of lines inserted, the
// count the direct measure must reach and the counter both measures report.
constexpr int kFilas = 2 * (kEntradas + kSalidas + kVentas);

// Adds the noreturn promise, so the compiler knows that code after a failed step is not reached.
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// Wraps around the catalogue, so any index gives an existing item: item(207) is IT0007.
QString item(int i) { return QStringLiteral("IT%1").arg(i % kItems, 4, 10, QLatin1Char('0')); }
// The day runs from 2 to 28 March, so each document falls inside the month and after the stock
// snapshot of the 1st. Document 27 is back on the 2nd.
QString fecha(int documento) { return QDate(2026, 3, 2 + documento % 27).toString(Qt::ISODate) + QStringLiteral(" 10:00:00"); }

// Runs the ledger for March 2026 under a fresh instance id and returns what Ejecutar gives; the
// callers take an empty text as failure. Company and inventory must be the DEF of the rows in
// llenar, and the month that of fecha().
QString correrKardex(clsDB& db) {
  ProgresoReporteTemporalMudo p;
  ContextoReporteTemporal c(db, p);
  c.Compania = QStringLiteral("DEF");
  c.Inventario = QStringLiteral("DEF");
  c.opciones.Mes = 3;
  c.opciones.Anno = 2026;
  c.IdInstancia = clsReporteTemporal::NuevoGUID();
  ConstructorKardexFiscal k;
  return k.Ejecutar(c);
}

void llenar(clsDB& db) {
  // Holds all the filling up to the commit below, so the engines do not commit block by block.
  if (!db.vBeginTrans()) abortar("the transaction", db);
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
      QStringLiteral("(?, ?)"), kItems, [](int i) {
        return QVariantList{item(i), QStringLiteral("ARTICULO ") + item(i)};
      });
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CL1', 'CLIENTE')"));
  // Taken on 1 March, a day before the earliest document, with 1000.5 units of each item in its
  // detail rows below.
  db.EjecutarSQL(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Fecha, Inv) VALUES "
                                "(1, '2026-03-01 00:00:00', '2026-03-01 06:00:00', 'DEF')"));
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, "
                     "idDeposito, idItem, idUnidad, "
                     "ItemCapaCodigo, Cantidad) VALUES"),
      QStringLiteral("(1, 'DEF', ?, 'UND', 'DEF', 1000.5)"), kItems,
      [](int i) { return QVariantList{item(i)}; });
  // The ids are i + 1, from 1 to 2,000. The inventory lines further down compute the same numbers,
  // so the two must change together; exits and sales follow the same rule.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, "
                     "FechaValidacion, Documento) "
                     "VALUES"),
      QStringLiteral("(?, 'DEF', ?, ?)"), kEntradas, [](int i) {
        return QVariantList{i + 1, fecha(i), QStringLiteral("E-%1").arg(i + 1)};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO EgresoMercancia (idEgreso, idCompania, "
                     "FechaValidacion, Documento) "
                     "VALUES"),
      QStringLiteral("(?, 'DEF', ?, ?)"), kSalidas, [](int i) {
        return QVariantList{i + 1, fecha(i), QStringLiteral("S-%1").arg(i + 1)};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idCliente, "
                     "VentaRealizada, Anulado) "
                     "VALUES"),
      QStringLiteral("(?, 'DEF', 'CL1', 1, 0)"), kVentas,
      [](int i) { return QVariantList{i + 1}; });
  // Exactly one document per sale, with the sale's own number. A second one would double that
  // sale's lines in the join of the direct measure and break its count.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, "
                     "PrefijoNumero, Fecha, Dia) VALUES"),
      QStringLiteral("(?, 0, ?, 'A-', ?, ?)"), kVentas, [](int i) {
        // The day is the first ten characters of the date with the time set to midnight:
        // 2026-03-02 10:00:00 gives 2026-03-02 00:00:00.
        return QVariantList{i + 1, i + 1, fecha(i),
                            fecha(i).left(10) + QStringLiteral(" 00:00:00")};
      });
  // Two lines a document: entries, exits, sales.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral(
          "INSERT INTO MovimientoInventario_A (idCompania, Inv, Tipo, idItem, "
          "idUnidad, "
          "idIngreso, idEgreso, idVenta, Cant, CostoUnitario) VALUES"),
      QStringLiteral("('DEF', 'DEF', ?, ?, 'UND', ?, ?, ?, 1.5, 10)"), kFilas,
      [](int i) {
        const int d = i / 2;
        // Left null unless assigned, so each line points to exactly one of the three kinds and
        // matches only one of the joins.
        QVariant ingreso, egreso, venta;
        int tipo = 0;
        if (d < kEntradas)
          ingreso = d + 1;
        else if (d < kEntradas + kSalidas) {
          egreso = d - kEntradas + 1;
          tipo = 1;
        } else {
          venta = d - kEntradas - kSalidas + 1;
          tipo = 2;
        }
        // 7 and 200 share no factor, so the step visits every item before repeating, which gives
        // 50 lines to each. The two lines of a document are on different items.
        return QVariantList{tipo, item(i * 7), ingreso, egreso, venta};
      });
  if (!db.vCommitTrans()) abortar("the commit", db);
  // Refreshes the planner's statistics after the commit, when the tables hold their final rows, so
  // that query plans rest on real sizes. The statement differs by engine.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, IngresoMercancia, EgresoMercancia, "
                                      "Documentos, Ventas")
                     : QStringLiteral("ANALYZE"));
  // The month built once: every measured run finds its rows to replace.
  if (correrKardex(db).isEmpty()) abortar("the first ledger run", db);
}

void kardex(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    // A failed run leaves the loop at once, so a broken ledger is reported as an error and not as
    // a fast time.
    if (correrKardex(*db).isEmpty()) {
      state.SkipWithError("ledger run failed");
      break;
    }
  }
  state.counters["filas"] = kFilas;
}

// The same rows written by hand: the month's rows deleted, each kind's
// rows inserted by one statement, then the balances by one prepared
// update a row in the ledger's order.
void sentenciasDirectas(benchmark::State& state, clsDB* db) {
  // A half-open range: from the first instant of March up to, but not including, the first of
  // April. The text begins after a column name, and %1 takes that column again for the upper
  // bound.
  const QString periodo = QStringLiteral(" >= '2026-03-01 00:00:00' AND %1 < '2026-04-01 00:00:00'");
  // The %1 is the column of the other party, idProveedor for internal movements and idCliente for
  // sales. The SELECT is left open for each kind to complete in this same column order.
  const QString comun = QStringLiteral(
      "INSERT INTO MovimientoInventario_A_KardeX (Observaciones, EsEntrada, Instancia, idMovimientoInventario, %1, "
      "TipoMovimiento, Fecha, TipoDocumento, NumeroDocumento, Cantidad, CostoUnitario, Interno) SELECT ");
  const QString items = QStringLiteral(
      " INNER JOIN Items IT ON (M.idItem = IT.idItem AND IT.Oculto = 0 AND IT.Inventariar = 1 AND IT.TipoItem = 0)");
  // Each statement has a single parameter, the instance id. Internal movements carry no party, a
  // document type of -1 and Interno 1; sales take client, type and number from the sale and its
  // document, with Interno 0.
  const QStringList inserciones{
      comun.arg(QStringLiteral("idProveedor")) +
          QStringLiteral("'(Entrada uso interno)', 1, ?, M.idMovimientoInventario, NULL, M.Tipo, I.FechaValidacion, "
                         "-1, I.Documento, M.Cant, M.CostoUnitario, 1 FROM MovimientoInventario_A M INNER JOIN "
                         "IngresoMercancia I ON M.idIngreso = I.idIngreso") +
          items + QStringLiteral(" WHERE I.idCompania = 'DEF' AND I.FechaValidacion") +
          periodo.arg(QStringLiteral("I.FechaValidacion")),
      comun.arg(QStringLiteral("idProveedor")) +
          QStringLiteral("'(Salida uso interno)', 0, ?, M.idMovimientoInventario, NULL, M.Tipo, E.FechaValidacion, "
                         "-1, E.Documento, M.Cant, M.CostoUnitario, 1 FROM MovimientoInventario_A M INNER JOIN "
                         "EgresoMercancia E ON M.idEgreso = E.idEgreso") +
          items + QStringLiteral(" WHERE E.idCompania = 'DEF' AND E.FechaValidacion") +
          periodo.arg(QStringLiteral("E.FechaValidacion")),
      comun.arg(QStringLiteral("idCliente")) +
          QStringLiteral("NULL, 0, ?, M.idMovimientoInventario, V.idCliente, M.Tipo, D.Dia, D.Tipo, D.Numero, M.Cant, "
                         "M.CostoUnitario, 0 FROM MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = "
                         "V.idVenta INNER JOIN Documentos D ON D.idVenta = V.idVenta") +
          items + QStringLiteral(" WHERE V.idCompania = 'DEF' AND D.Fecha") + periodo.arg(QStringLiteral("D.Fecha")),
  };
  for (auto _ : state) {
    // A new id per iteration lets the later query pick out the rows of this pass.
    const QString id = clsReporteTemporal::NuevoGUID();
    if (!db->vBeginTrans()) abortar("the transaction", *db);
    // Deletes by date and not by instance, so it also removes what an earlier pass, or the ledger
    // run made in llenar, left under another id. Without it the rows would pile up from one
    // iteration to the next.
    if (!db->EjecutarSQL(QStringLiteral("DELETE FROM MovimientoInventario_A_KardeX WHERE Fecha") +
                         periodo.arg(QStringLiteral("Fecha"))))
      abortar("the delete", *db);
    for (const QString& s : inserciones)
      if (!db->EjecutarSQLParam(s, nullptr, {id})) abortar("an insert", *db);
    // Read forward only while the updates below run on the same database object. They change
    // SaldoCantidad, which is neither selected nor part of the order, so the reading is not
    // disturbed.
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT K.idMovimientoInventario, K.Cantidad FROM MovimientoInventario_A_KardeX "
                                         "K INNER JOIN MovimientoInventario_A M ON K.idMovimientoInventario = "
                                         "M.idMovimientoInventario WHERE K.Instancia = ? ORDER BY M.idItem, "
                                         "M.idUnidad, K.Fecha, M.idMovimientoInventario"),
                          {id}, {.soloAvance = true}))
      abortar("the rows", *db);
    // Prepared once per iteration and run 10,000 times, so the parsing is not paid for each row.
    auto actualizar = db->Preparar(
        QStringLiteral("UPDATE MovimientoInventario_A_KardeX SET SaldoCantidad = ? WHERE idMovimientoInventario = ?"));
    // Counts the rows and is also the value written: the first gets 0, the last 9999. The cost of
    // the write is what is measured, with no balance worked out.
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n)
      if (!actualizar->Ejecutar({n, rs.Entero(QStringLiteral("idMovimientoInventario"))})) abortar("an update", *db);
    // Releases the statement first, so no prepared update is still open when the transaction is
    // committed.
    actualizar.reset();
    if (!db->vCommitTrans()) abortar("the commit", *db);
    // Guards the comparison: if a join or the date range lost or doubled a line, the measure is
    // rejected instead of timing a different amount of work.
    if (n != kFilas) {
      state.SkipWithError("rows missing");
      break;
    }
  }
  state.counters["filas"] = kFilas;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The block makes the databases' object end before Shutdown, with the application still alive.
    // llenar is passed in to fill each database.
    BancoDosMotores bases("bench_KardexFiscal", llenar);
    // A fixed number of iterations, three on MariaDB and five on SQLite, keeps these long passes
    // from being repeated until the library finds the time stable. The ledger below uses the same
    // numbers, so both means rest on equal samples.
    bases.Registrar("BM_SentenciasDirectas", sentenciasDirectas, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 3 : 5); });
    bases.Registrar("BM_KardexFiscal", kardex, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 3 : 5); });
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
