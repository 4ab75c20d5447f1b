// A cashier's scan must find its item at once among a full catalogue: by
// item code, by barcode, and by the other spellings of a GTIN (its 14-digit
// form, or without its leading zeros) when neither matched as scanned.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <chrono>
#include <memory>

#include "codigos/clsGTIN.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "fichas/DigitoControl.h"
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


// The floor of a scan: the prepared indexed SELECTs the look-up must run for
// it, in its order, straight on QtSql. A code that passes the label check
// reads the layers first; a barcode is first tried as an item code.
class SelectsDesnudos {
 public:
  explicit SelectsDesnudos(const QSqlDatabase& db) : capa_(db), item_(db), barra_(db) {
    for (QSqlQuery* q : {&capa_, &item_, &barra_}) q->setForwardOnly(true);
    capa_.prepare(QStringLiteral(
        "SELECT IU.idItem, IU.idUnidad, IU.ItemCapaCodigo FROM ItemsUnidadesInvCapas IU "
        "INNER JOIN Items I ON (IU.idItem = I.idItem AND I.Oculto = 0) WHERE IU.Inv = ? AND IU.CapaBarcode = ?"));
    item_.prepare(QStringLiteral(
        "SELECT I.idItem, D.AplicaCapas, D.AplicaCapasObligarEtiqueta FROM Items I "
        "INNER JOIN Departamentos D ON I.idDepartamento = D.idDepartamento WHERE I.Oculto = 0 AND I.idItem = ?"));
    barra_.prepare(QStringLiteral(
        "SELECT B.idUnidad, B.idItem, B.Sistema, B.RotuloCantidad FROM Barcodes B "
        "INNER JOIN Items I ON (B.idItem = I.idItem AND I.Oculto = 0 ) "
        "INNER JOIN Departamentos D ON (I.idDepartamento = D.idDepartamento AND D.AplicaCapas=0 "
        "AND D.AplicaCapasObligarEtiqueta=0 ) WHERE Barcode = ?"));
  }

  // True when the code was found as an item code or a barcode. Each query
  // lets go of its row once read, as any caller must: a query left on its
  // row would hold its read transaction open for whatever runs next.
  bool resolver(const QString& codigo) {
    const bool r = buscar(codigo);
    for (QSqlQuery* q : {&capa_, &item_, &barra_}) q->finish();
    return r;
  }

 private:
  bool buscar(const QString& codigo) {
    if (DigitoControl::ValidarCaracterControl(codigo, 16)) {
      capa_.bindValue(0, QStringLiteral("INV1"));
      capa_.bindValue(1, codigo);
      if (capa_.exec() && capa_.next()) {
        benchmark::DoNotOptimize(capa_.value(0).toString());
        return true;
      }
    }
    item_.bindValue(0, codigo);
    if (item_.exec() && item_.next()) {
      benchmark::DoNotOptimize(item_.value(0).toString());
      benchmark::DoNotOptimize(item_.value(1).toBool() && item_.value(2).toBool());
      return true;
    }
    barra_.bindValue(0, codigo);
    if (barra_.exec() && barra_.next()) {
      benchmark::DoNotOptimize(barra_.value(0).toString());
      benchmark::DoNotOptimize(barra_.value(1).toString());
      benchmark::DoNotOptimize(barra_.value(2).toBool());
      benchmark::DoNotOptimize(barra_.value(3).toInt());
      return true;
    }
    return false;
  }

  QSqlQuery capa_;
  QSqlQuery item_;
  QSqlQuery barra_;
};

void selectsDesnudos(benchmark::State& state, const QString& codigo) {
  SelectsDesnudos s(base().db->Conexion());
  for (auto _ : state)
    if (!s.resolver(codigo)) state.SkipWithError("not found");
}

// The look-up and its bare SELECTs taken in turns, so that a busy machine
// weighs on both alike: "proporcion" is the look-up's time over theirs. Of
// each turn the first run is not timed: it inherits what the other kind
// left behind.
void proporcion(benchmark::State& state, const QString& codigo) {
  constexpr int kPorTurno = 8;
  Base& b = base();
  SelectsDesnudos s(b.db->Conexion());
  const auto resolver = [&] {
    CodigoItemResuelto r;
    r.Codigo = codigo;
    ResolucionCodigoItem::ResolverCodigoItem(r, QStringLiteral("INV1"), nullptr, false, false, b.db.get());
    return r.Encontrado;
  };
  using Reloj = std::chrono::steady_clock;
  Reloj::duration resolucion{}, desnudos{};
  for (auto _ : state) {
    bool encontrado = resolver();
    auto t0 = Reloj::now();
    for (int i = 0; i < kPorTurno; ++i) encontrado &= resolver();
    resolucion += Reloj::now() - t0;
    encontrado &= s.resolver(codigo);
    t0 = Reloj::now();
    for (int i = 0; i < kPorTurno; ++i) encontrado &= s.resolver(codigo);
    desnudos += Reloj::now() - t0;
    if (!encontrado) state.SkipWithError("not found");
  }
  const double n = static_cast<double>(state.iterations()) * kPorTurno;
  state.counters["resolucion_us"] = std::chrono::duration<double, std::micro>(resolucion).count() / n;
  state.counters["selects_us"] = std::chrono::duration<double, std::micro>(desnudos).count() / n;
  state.counters["proporcion"] = static_cast<double>(resolucion.count()) / static_cast<double>(desnudos.count());
}

void BM_SelectsCodigoItem(benchmark::State& s) { selectsDesnudos(s, QStringLiteral("item54321")); }
void BM_SelectsBarcode(benchmark::State& s) { selectsDesnudos(s, ean(54321)); }
void BM_ProporcionCodigoItem(benchmark::State& s) { proporcion(s, QStringLiteral("item54321")); }
void BM_ProporcionBarcode(benchmark::State& s) { proporcion(s, ean(54321)); }

BENCHMARK(BM_SelectsCodigoItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectsBarcode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProporcionCodigoItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProporcionBarcode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
