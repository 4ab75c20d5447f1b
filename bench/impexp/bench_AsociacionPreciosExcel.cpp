// The matching pass of the workbook price-list import over 5,000 rows
// (4,000 codes of existing items with their principal unit, cost and price,
// 1,000 new codes) against its natural floor: one join that reads the same
// item, principal unit and price for the same 5,000 codes in one statement.
// On SQLite and on MariaDB, each base made from the shipped scripts. Goal:
// the matching within twice the single join.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include "support/BancoDosMotores.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "importar/AsociacionPreciosExcel.h"

namespace {

constexpr int kFilas = 5000;
constexpr int kExistentes = 4000;

QString codigo(int i) { return QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, ClaseI) VALUES"),
                                     QStringLiteral("(?, ?, ?)"), kExistentes, [](int i) {
                                       return QVariantList{codigo(i), QStringLiteral("ITEM %1").arg(i), i % 2};
                                     });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES"),
      QStringLiteral("(?, 'DEF', 1, 1)"), kExistentes, [](int i) { return QVariantList{codigo(i)}; });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES"),
      QStringLiteral("('DEF', ?, 'DEF', ?)"), kExistentes, [](int i) { return QVariantList{codigo(i), 10 + i % 7}; });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES"),
      QStringLiteral("('DEF', 'DEF', ?, 'DEF', 'DEF', ?)"), kExistentes,
      [](int i) { return QVariantList{codigo(i), 100 + i % 13}; });
}

// The workbook's rows: every third existing item with a new cost and price.
QVector<typeRenglonExcel> renglones() {
  QVector<typeRenglonExcel> filas;
  for (int i = 0; i < kFilas; ++i) {
    typeRenglonExcel r;
    r.CodigoItem = codigo(i);
    r.Descripcion = r.CodigoItem;
    r.CodigoMarca = r.CodigoDepartamento = QStringLiteral("DEF");
    r.Costo = {true, Monto(10 + i % 7 + (i % 3 == 0 ? 1 : 0))};
    r.PVP = {true, Monto(112)};
    filas.push_back(r);
  }
  return filas;
}

EntornoPreciosExcel entorno() {
  EntornoPreciosExcel e;
  e.Alicuota = [](qint32 clase, clsDB&) {
    return clase == 0 ? *TasaImpuesto::leerInvariante(u"0.12") : *TasaImpuesto::leerInvariante(u"0.08");
  };
  return e;
}

void asociar(benchmark::State& state, clsDB* db) {
  const EntornoPreciosExcel e = entorno();
  QVector<typeRenglonExcel> filas = renglones();
  for (auto _ : state) {
    qint32 asociados = 0, nuevos = 0;
    if (!AsociacionPreciosExcel::Asociar(*db, e, filas, asociados, nuevos)) BancoDosMotores::Abortar("matching", *db);
    if (nuevos != kFilas - kExistentes) BancoDosMotores::Abortar("matching's count", *db);
    benchmark::DoNotOptimize(asociados);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

// The floor: the same join for every code in one statement, every row read.
void joinUnico(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  QStringList codigos;
  for (int i = 0; i < kFilas; ++i) codigos << codigo(i);
  const QString sql = AsociacionPreciosExcel::SQLItems(s, QStringLiteral("DEF"), s.ListaString(codigos));
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql)) BancoDosMotores::Abortar("the join", *db);
    qint64 n = 0;
    for (; !rs.Eof(); rs.MoveNext()) n += rs.Valor(0).toString().size() + rs.Valor(7).isNull();
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_AsociacionPreciosExcel", llenar);
    bases.Registrar("BM_JoinUnico", joinUnico, benchmark::kMillisecond);
    bases.Registrar("BM_AsociarPreciosExcel", asociar, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
