// Resolving a scanned or typed item code runs for every line a cashier adds,
// so the look-up in its fixed order (label, item, barcode) must stay a few
// indexed queries whatever the size of the item tables.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "codigos/ResolucionCodigoItem.h"

namespace {

// Both benchmarks look up item 12345, so this count must stay above 12345 or neither code exists
// in the tables.
constexpr int kItems = 20000;

// The constructor builds and fills the tables before any timed loop starts. dir is declared before
// db, so db is destroyed first and the database file is closed before its folder is removed.
struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();

  Base() {
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    db->AbrirDB(false, true);
    for (const char* s :
         {"CREATE TABLE Departamentos (idDepartamento VARCHAR(12) COLLATE NOCASE PRIMARY KEY, AplicaCapas SMALLINT, "
          "AplicaCapasObligarEtiqueta SMALLINT)",
          "INSERT INTO Departamentos VALUES ('GEN', 0, 0)",
          "CREATE TABLE Items (idItem VARCHAR(20) COLLATE NOCASE PRIMARY KEY, "
          "idDepartamento VARCHAR(12) COLLATE NOCASE, Oculto SMALLINT)",
          "CREATE TABLE ItemsUnidadesInvCapas (idItem VARCHAR(20) COLLATE NOCASE, idUnidad VARCHAR(12), "
          "Inv VARCHAR(12), ItemCapaCodigo VARCHAR(20), CapaBarcode VARCHAR(40) COLLATE NOCASE)",
          "CREATE INDEX IX_Capas ON ItemsUnidadesInvCapas (CapaBarcode)",
          "CREATE TABLE Barcodes (Barcode VARCHAR(40) COLLATE NOCASE PRIMARY KEY, idItem VARCHAR(20) COLLATE NOCASE, "
          "idUnidad VARCHAR(12), Sistema SMALLINT, RotuloCantidad INTEGER)"})
      db->EjecutarSQL(QString::fromLatin1(s));
    // One transaction spans all 40,000 inserts; without it SQLite would commit each row on its own
    // and the set-up would take far longer.
    db->vBeginTrans();
    auto item = db->Preparar(QStringLiteral("INSERT INTO Items VALUES (?, 'GEN', 0)"));
    auto barra = db->Preparar(QStringLiteral("INSERT INTO Barcodes VALUES (?, ?, 'UND', 0, 1)"));
    for (int i = 0; i < kItems; ++i) {
      const QString codigo = QStringLiteral("ITEM%1").arg(i);
      item->Ejecutar({codigo});
      // The number is padded to ten digits after the prefix: i = 12345 gives 7590000012345, the
      // code BM_ResolverBarcode looks up.
      barra->Ejecutar({QStringLiteral("759%1").arg(i, 10, 10, QLatin1Char('0')), codigo});
    }
    db->vCommitTrans();
  }
};

void BM_ResolverCodigoDeItem(benchmark::State& state) {
  Base b;
  for (auto _ : state) {
    CodigoItemResuelto r;
    // Lower case on purpose: the stored code is ITEM12345, and the NOCASE collation of idItem lets
    // the two match through the key's index.
    r.Codigo = QStringLiteral("item12345");
    ResolucionCodigoItem::ResolverCodigoItem(r, QStringLiteral("INV1"), nullptr, false, false, b.db.get());
    benchmark::DoNotOptimize(r.Encontrado);
  }
}
BENCHMARK(BM_ResolverCodigoDeItem)->Unit(benchmark::kMicrosecond);

void BM_ResolverBarcode(benchmark::State& state) {
  Base b;
  for (auto _ : state) {
    // A fresh result each turn keeps what the previous look-up filled in from reaching the next
    // one.
    CodigoItemResuelto r;
    // No item has this code and the label table is empty, so only the last step, the barcode, can
    // find it.
    r.Codigo = QStringLiteral("7590000012345");
    ResolucionCodigoItem::ResolverCodigoItem(r, QStringLiteral("INV1"), nullptr, false, false, b.db.get());
    benchmark::DoNotOptimize(r.Encontrado);
  }
}
BENCHMARK(BM_ResolverBarcode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
