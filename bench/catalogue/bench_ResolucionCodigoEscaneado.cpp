// A cashier's scan must find its item at once among a full catalogue: by
// item code, by barcode, and by the other spellings of a GTIN (its 14-digit
// form, or without its leading zeros) when neither matched as scanned.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

#include "codigos/clsGTIN.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "codigos/ResolucionCodigoItem.h"

namespace {

constexpr int kItems = 100000;
constexpr int kBarcodesPorItem = 3;

QString ean(int n) {
  const QString cuerpo = QStringLiteral("759%1").arg(n, 9, 10, QLatin1Char('0'));
  return cuerpo + QString::number(clsGTIN::DigitoVerificador(cuerpo));
}

QString upc(int n) {
  const QString cuerpo = QStringLiteral("59%1").arg(n, 9, 10, QLatin1Char('0'));
  return cuerpo + QString::number(clsGTIN::DigitoVerificador(cuerpo));
}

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
          "CREATE TABLE Barcodes (Barcode VARCHAR(75) COLLATE NOCASE PRIMARY KEY, idItem VARCHAR(20) COLLATE NOCASE, "
          "idUnidad VARCHAR(12), Sistema SMALLINT, RotuloCantidad INTEGER)",
          "CREATE INDEX IX_Barcodes_idItem ON Barcodes (idItem)"})
      db->EjecutarSQL(QString::fromLatin1(s));
    db->vBeginTrans();
    auto item = db->Preparar(QStringLiteral("INSERT INTO Items VALUES (?, 'GEN', 0)"));
    auto barra = db->Preparar(QStringLiteral("INSERT INTO Barcodes VALUES (?, ?, 'UND', 0, NULL)"));
    for (int i = 0; i < kItems; ++i) {
      const QString codigo = QStringLiteral("ITEM%1").arg(i);
      item->Ejecutar({codigo});
      // A 13-digit EAN, an alternate code and a 12-digit UPC per item.
      barra->Ejecutar({ean(i), codigo});
      barra->Ejecutar({QStringLiteral("ALT%1").arg(i), codigo});
      barra->Ejecutar({upc(i), codigo});
    }
    db->vCommitTrans();
    ResolucionCodigoItem::EstablecerFormasAlternas([](const QString& c) { return clsGTIN::FormasAlternas(c); });
  }
};

Base& base() {
  static Base b;
  return b;
}

void resolver(benchmark::State& state, const QString& codigo) {
  Base& b = base();
  for (auto _ : state) {
    CodigoItemResuelto r;
    r.Codigo = codigo;
    ResolucionCodigoItem::ResolverCodigoItem(r, QStringLiteral("INV1"), nullptr, false, false, b.db.get());
    if (!r.Encontrado) state.SkipWithError("not found");
    benchmark::DoNotOptimize(r.Encontrado);
  }
}

void BM_EscaneoCodigoItem(benchmark::State& s) { resolver(s, QStringLiteral("item54321")); }
void BM_EscaneoBarcode(benchmark::State& s) { resolver(s, ean(54321)); }
// The EAN stored with 13 digits, scanned in its 14-digit form.
void BM_EscaneoGTIN14(benchmark::State& s) { resolver(s, QLatin1Char('0') + ean(54321)); }
// A UPC stored with 12 digits, scanned as a 13-digit EAN.
void BM_EscaneoUPCComoEAN(benchmark::State& s) { resolver(s, QLatin1Char('0') + upc(54321)); }

BENCHMARK(BM_EscaneoCodigoItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscaneoBarcode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscaneoGTIN14)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscaneoUPCComoEAN)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
