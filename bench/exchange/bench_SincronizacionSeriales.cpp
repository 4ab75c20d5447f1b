// The repair of on-hand quantities against the serials over 5,000
// serialised items (two serials each, in the one warehouse whose stock
// matches them) in correcting mode, against the bare work it cannot do
// without: for each item its serials grouped by warehouse and the update of
// its review mark, each statement prepared once. Both read the same list of
// items and run through the same database object, on SQLite and on
// MariaDB; the disk's flush is off on SQLite, the same for both. Goal: the
// repair within 2 times the bare statements on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/SincronizacionCantidadesSeriales.h"
#include "support/BancoDosMotores.h"

namespace {

// The two together set the totals: 5,000 ledger rows and 10,000 serials, the sum that the bare
// pass checks.
constexpr int kItems = 5000;
constexpr int kSeriales = 2;

// The attribute promises the compiler that control does not come back, so BancoDosMotores::Abortar
// has to end the process.
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// Six digits with leading zeros, SR000000 to SR004999, so ordering by the code as text follows the
// item number.
QString codigo(int i) { return QStringLiteral("SR%1").arg(i, 6, 10, QLatin1Char('0')); }

// A progress that keeps nothing.
class ProgresoMudo : public IProgresoProceso {
 public:
  void AgregarLog(const QString&, bool) override {}
  // Hands the result back unchanged, so a failure reported through the progress object still
  // reaches the caller as false.
  bool LogOK(bool ok) override { return ok; }
  void IniciarProgreso(qint32, bool) override {}
  void AvanzarProgreso(qint32, bool) override {}
  // Questions and choices get a fixed answer at once, so a benchmark cannot stop to wait for a
  // user.
  int Preguntar(const QString&, int, const QString&) override { return 0; }
  qint32 ElegirOpcion(const QString&, const QStringList&, qint32, qint32) override { return 1; }
  QString Texto() const override { return {}; }
  void SolicitarTraza() override {}
};

void llenar(clsDB& db) {
  // Inserted only if absent, so a database that already has this unit is accepted too. The later
  // rows refer to it by its code.
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion) SELECT 'UND', 'UNIDAD' WHERE NOT "
                                     "EXISTS (SELECT 1 FROM Unidades WHERE idUnidad = 'UND')")))
    abortar("the unit", db);
  if (!db.vBeginTrans()) abortar("the transaction", db);
  // RequiereSeriales is set to 1 because the list of items in the bare pass selects on it.
  // RevisarSerial starts at 1 and is the mark that the bare pass clears.
  BancoDosMotores::InsertarEnBloques(db,
                                     QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales, "
                                                    "RevisarSerial) VALUES"),
                                     QStringLiteral("(?, ?, 1, 1)"), kItems, [](int i) {
                                       return QVariantList{codigo(i), QStringLiteral("ARTICULO ") + codigo(i)};
                                     });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES"),
      QStringLiteral("(?, 'UND', 1)"), kItems, [](int i) { return QVariantList{codigo(i)}; });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES"),
      QStringLiteral("('DEF', ?, 'UND')"), kItems, [](int i) { return QVariantList{codigo(i)}; });
  // The quantity on hand equals the number of serials placed in the same warehouse, so there is
  // nothing to correct. This has to hold, because reparacion treats any reported error as a failed
  // run.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad, EsUnidadPrincipal) VALUES"),
      QStringLiteral("('DEF', 'PRINCIPAL', ?, 'UND', ?, 1)"), kItems,
      [](int i) { return QVariantList{codigo(i), kSeriales}; });
  // One entry a item, its ledger row's id the item's number plus one.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idItem, idUnidad, Cant, "
                     "Valido) VALUES"),
      QStringLiteral("(?, 'DEF', 1, ?, 'UND', ?, 1)"), kItems,
      [](int i) { return QVariantList{i + 1, codigo(i), kSeriales}; });
  // Serial n belongs to item n / 2 and to that item's ledger row: n = 0 and 1 give item 0 and row
  // 1, and n = 9,999 gives item 4,999 and row 5,000. The i + 1 must match the id given to the
  // ledger rows above, or the join would lose the serials. idItemCompuesto carries the item's own
  // code, the column that the grouped query filters on.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, DepositoActual, "
                     "idItemCompuesto) VALUES"),
      QStringLiteral("('DEF', ?, ?, 'PRINCIPAL', ?)"), kItems * kSeriales, [](int n) {
        const int i = n / kSeriales;
        return QVariantList{i + 1, QStringLiteral("S%1").arg(n), codigo(i)};
      });
  if (!db.vCommitTrans()) abortar("the commit", db);
  // Gives both query planners statistics about the filled tables before anything is measured. It
  // comes after the commit because ANALYZE TABLE ends an open transaction on MariaDB by itself.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, Cantidades, MovimientoInventario_A, "
                                      "MovimientoInventario_Seriales_A")
                     : QStringLiteral("ANALYZE"));
}

// The inventory has to be the one used in the filling; the repair would otherwise look at an
// inventory without these items.
ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("BANCO");
  return c;
}

void consultaAgrupadaYActualizacion(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  // Prepared once, outside the timed loop, and run again for each item. The first parameter is the
  // inventory and the second the item. The ledger rows are filled with Tipo 1, so both exclusions
  // by type let them through, and each item yields one group, PRINCIPAL, with a count of 2.
  clsSentenciaPreparada agrupada(
      *db, QStringLiteral("SELECT MISE.DepositoActual DEP, COUNT(MISE.Serial) Cuenta FROM MovimientoInventario_A MI "
                          "INNER JOIN MovimientoInventario_Seriales_A MISE ON (MI.Inv = ? AND "
                          "MI.idMovimientoInventario = MISE.idMovimientoInventario) WHERE MISE.idItemCompuesto = ? "
                          "AND MI.Valido = ") +
               s.sTrue() + QStringLiteral(" AND MI.Anulado <> ") + s.sTrue() +
               QStringLiteral(" AND MI.Tipo <> 7 AND (MISE.idCiclo IS NULL) AND MI.Tipo <> 4 GROUP BY "
                              "MISE.DepositoActual"));
  clsSentenciaPreparada marca(*db, QStringLiteral("UPDATE Items SET RevisarSerial = ") + s.sFalse() +
                                       QStringLiteral(" WHERE idItem = ?"));
  for (auto _ : state) {
    // The list is read again in each pass, so its cost is part of the measurement. It does not
    // filter on RevisarSerial, so passes after the first, which find the marks already cleared,
    // still visit all the items.
    QStringList items;
    clsRecordset rs;
    if (!db->AbrirRs(rs,
                     QStringLiteral("SELECT I.idItem, IU.idUnidad FROM Items I INNER JOIN VistaItemsUnidades IU ON "
                                    "(IU.Inv = 'DEF' AND I.idItem = IU.idItem) WHERE I.RequiereSeriales = ") +
                         s.sTrue() + QStringLiteral(" AND IU.EsPrincipal = ") + s.sTrue() +
                         QStringLiteral(" ORDER BY I.idItem"),
                     {.soloAvance = true}))
      abortar("the list", *db);
    // The codes are copied out first, so the two statements for each item run after the walk of
    // this result has ended.
    for (; !rs.Eof(); rs.MoveNext()) items << rs.Texto(QStringLiteral("idItem"));
    qint64 seriales = 0;
    for (const QString& item : items) {
      // Recorrer hands each group to the lambda, where column 1 is the count of serials. The mark
      // is updated only if the query succeeded, and a failure of either one ends the whole run.
      if (!agrupada.Recorrer({QStringLiteral("DEF"), item},
                             [&](const QSqlQuery& q) { seriales += q.value(1).toLongLong(); }) ||
          !marca.Ejecutar({item}))
        abortar("an item", *db);
    }
    // 5,000 items with 2 serials each must add up to 10,000. A smaller sum would mean that the
    // joins or filters lost rows and that the time stands for less work.
    if (seriales != static_cast<qint64>(kItems) * kSeriales) {
      state.SkipWithError("serials missing");
      break;
    }
  }
}

void reparacion(benchmark::State& state, clsDB* db) {
  ProgresoMudo progreso;
  for (auto _ : state) {
    // A new object for each pass, so the error count read afterwards belongs to this pass alone.
    // The mute progress object is shared, which is harmless as it holds no state.
    SincronizacionCantidadesSeriales s(*db, progreso, contexto());
    if (!s.SincronizarCantidadesSeriales(false, false) || s.Errores() != 0) {
      state.SkipWithError("the repair failed or found differences");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_SincronizacionSeriales", llenar);
    // A fixed count of three passes replaces the library's own choice based on time, so the bare
    // statements and the repair do the same number of passes on each engine.
    bases.Registrar("BM_ConsultaAgrupadaYActualizacion", consultaAgrupadaYActualizacion, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool) { b->Iterations(3); });
    bases.Registrar("BM_ReparacionSeriales", reparacion, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool) { b->Iterations(3); });
    // Runs what was registered above; the closing brace then destroys bases before Shutdown and
    // while the application object is still alive.
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
