// An item priced in the inventories of 50 branches, each with 10 web points
// (500 points), marked as modified for every one of them by the web-shop
// server's procedure (bound values, the server's clock) inside a caller's
// transaction, on SQLite and on MariaDB, against its natural baseline: the
// same two statements written by hand with the item's literal, run bare in
// the same transaction. Each pass inserts 500 marks and activates them,
// then rolls back. Goal: within 1.5 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "clsDB.h"
#include "servidorweb/basVWEB.h"
#include "support/BancoDosMotores.h"

namespace {

// Their product, 500, is the number of points filled in and also the number of marks that each
// pass must report.
constexpr int kSedes = 50;
constexpr int kPuntosPorSede = 10;
const QString kItem = QStringLiteral("ITEM1");

// Gives S00 to S49. The same code names a branch and its inventory, which is how the filling ties
// the two together.
QString sede(int i) { return QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  // Runs one statement with optional bound values and ends the run if it fails.
  auto ejecutar = [&db](const QString& s, const QVariantList& v = {}) {
    if (!db.EjecutarSQLParam(s, nullptr, v)) BancoDosMotores::Abortar("the filling", db);
  };
  ejecutar(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C', 'x')"));
  ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'x')"), {kItem});
  ejecutar(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"), {kItem});
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES"),
                                     QStringLiteral("(?, 'x')"), kSedes, [](int i) { return QVariantList{sede(i)}; });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES"),
      QStringLiteral("('C', ?, ?)"), kSedes, [](int i) {
        // Branch i works with inventory i, so the join from branch to price finds exactly one
        // price row for each branch.
        return QVariantList{sede(i), sede(i)};
      });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES"),
      QStringLiteral("(?, 'DEF', ?, 'DEF', 10)"), kSedes, [](int i) {
        return QVariantList{sede(i), kItem};
      });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania) VALUES"),
      QStringLiteral("(?, 'x', 'C', ?)"), kSedes * kPuntosPorSede, [](int i) {
        // Integer division spreads the points over the branches: P000 to P009 belong to S00, and
        // P490 to P499 to S49.
        return QVariantList{QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), sede(i / kPuntosPorSede)};
      });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);
}

// The transaction is opened here, and the procedure runs inside it. Its start and its rollback are
// both timed, exactly as in base, so they weigh the same on the two sides.
void programa(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    if (!db->vBeginTrans()) {
      state.SkipWithError("no transaction");
      return;
    }
    qint32 cuenta = 0;
    const bool ok = basVWEB::MarcarItemModificadoPuntos(kItem, *db, cuenta, QStringLiteral("ANA"));
    // Rolls back before looking at the result, so the error path leaves no open transaction and
    // the next pass finds the table without marks again. If the marks stayed, later passes would
    // have nothing to insert and would measure other work.
    db->vRollBackTrans();
    if (!ok || cuenta != kSedes * kPuntosPorSede) {
      state.SkipWithError("the marks were not written");
      return;
    }
  }
}

// The statement texts are built once, before the loop, with the item quoted as a literal by the
// engine's syntax object. Only their execution is timed.
void base(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  const QString item = sx.Strg(kItem);
  // Takes the points whose branch uses an inventory where the item has a price: 50 branches with
  // 10 points each give 500 rows. DISTINCT keeps a point single if the item has several prices in
  // one inventory, and NOT EXISTS passes over points already marked. Rows enter with Activo at 0,
  // which is what the second statement looks for.
  const QString insertar =
      QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) SELECT DISTINCT ") + item +
      QStringLiteral(
          ", P.idPunto, 0 FROM Puntos P INNER JOIN CompaniasSede CS ON P.idCompania = CS.idCompania AND "
          "P.idSedeCompania = CS.idCompaniaSede INNER JOIN Precios Pr ON Pr.idItem = ") +
      item +
      QStringLiteral(
          " AND Pr.Inv = CS.Inv WHERE NOT EXISTS (SELECT M.idItem FROM ItemModificadoPunto M WHERE "
          "M.idItem = ") +
      item + QStringLiteral(" AND M.idPunto = P.idPunto)");
  // Touches only marks that are not active, so its count covers the rows just inserted plus any
  // that were already there inactive.
  const QString activar = QStringLiteral("UPDATE ItemModificadoPunto SET ModificadoPor = 'ANA', ModificadoFecha = ") +
                          sx.AhoraServidor() + QStringLiteral(", Activo = 1 WHERE Activo = 0 AND idItem = ") + item;
  for (auto _ : state) {
    if (!db->vBeginTrans()) {
      state.SkipWithError("no transaction");
      return;
    }
    qint32 cuenta = 0;
    // The order matters: the update activates what the insert has just written. The count comes
    // from the update alone and stays at 0 if the insert fails, because && then skips the second
    // statement.
    const bool ok = db->EjecutarSQL(insertar) && db->EjecutarSQL(activar, &cuenta);
    db->vRollBackTrans();
    if (!ok || cuenta != kSedes * kPuntosPorSede) {
      state.SkipWithError("the bare statements failed");
      return;
    }
  }
}

// At least one second of measuring for each benchmark; the bool is ignored.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(1.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // llenar is handed over here and fills the data that both benchmarks read. As each pass rolls
    // back, the order in which they are registered does not change what they find.
    BancoDosMotores bases("bench_MarcarItemModificado", llenar);
    bases.Registrar("BM_SentenciasDesnudas", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_MarcarItemModificadoPuntos", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
