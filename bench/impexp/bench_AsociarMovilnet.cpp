// The matching pass of the operator price-list import over 5,000 rows, each
// the key of an item with its principal unit, its fixed price and its cost
// (half the codes taken), against the baseline of one join that reads the
// same items, prices and costs for the same keys in one statement. Both on
// SQLite and on MariaDB, on a database made from the shipped scripts.
// Goal: the pass within twice the single join on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "hojas/HojaCalculo.h"
#include "importar/LecturaPreciosMovilnet.h"
#include "importar/clsIE_PreciosMovilnet.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kFilas = 5000;

QString modelo(int i) { return QStringLiteral("M ") + QString::number(i); }
const QString kMarca = QStringLiteral("Marca");

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  for (int i = 0; i < kFilas; ++i) {
    const QString id = QStringLiteral("B") + QString::number(i);
    const QString clave = LecturaPreciosMovilnet::ClaveOrigen(kMarca, modelo(i));
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion, MD5OrigenImportar) VALUES (?, ?, ?)"),
                             nullptr, {id, id, clave}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"),
                             nullptr, {id}) ||
        !db.EjecutarSQLParam(
            QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', ?, 'DEF', 5)"),
            nullptr, {id}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, "
                                            "Precio, Fijo) VALUES ('DEF', 'DEF', ?, 'DEF', 'DEF', 10, 1)"),
                             nullptr, {id}))
      BancoDosMotores::Abortar("the items", db);
    // Every other row's derived code is taken by an item of its own.
    if (i % 2 == 0 &&
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'OCUPADO')"), nullptr,
                             {LecturaPreciosMovilnet::CodigoItem(modelo(i), kMarca, QStringLiteral("GSM"))}))
      BancoDosMotores::Abortar("the codes", db);
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
}

HojaCalculo::Resultado hoja() {
  using Celda = HojaCalculo::Celda;
  HojaCalculo::Resultado h;
  h.ok = true;
  h.filas.resize(3);
  for (int i = 0; i < kFilas; ++i)
    h.filas.push_back({{Celda::Tipo::Texto, modelo(i)},
                       {Celda::Tipo::Texto, kMarca},
                       {Celda::Tipo::Texto, QStringLiteral("GSM")},
                       {},
                       {Celda::Tipo::Numero, QStringLiteral("11.6")},
                       {},
                       {Celda::Tipo::Numero, QStringLiteral("5")}});
  return h;
}

void asociar(benchmark::State& state, clsDB* db) {
  clsIE_PreciosMovilnet imp(*db);
  imp.CargarHoja(hoja());
  for (auto _ : state) {
    if (!imp.Asociar(0) || imp.NumeroAsociados() != kFilas) {
      state.SkipWithError("matching failed");
      break;
    }
  }
}

void unaUnion(benchmark::State& state, clsDB* db) {
  QString marcas;
  QVariantList valores;
  for (int i = 0; i < kFilas; ++i) {
    marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    valores << LecturaPreciosMovilnet::ClaveOrigen(kMarca, modelo(i));
  }
  const QString sql = QStringLiteral(
                          "SELECT I.idItem, I.Descripcion, I.ClaseI, I.Exento, U.idUnidad, P.Precio, C.CostoActual "
                          "FROM Items I LEFT JOIN ItemsUnidades U ON U.idItem = I.idItem AND U.EsPrincipal = 1 "
                          "LEFT JOIN Precios P ON P.idItem = I.idItem AND P.idLista = 'DEF' AND P.Inv = 'DEF' AND "
                          "P.ItemCapaCodigo = 'DEF' AND P.Fijo = 1 AND P.idUnidad = U.idUnidad "
                          "LEFT JOIN ItemsUnidadesInv C ON C.idItem = I.idItem AND C.Inv = 'DEF' AND "
                          "C.idUnidad = U.idUnidad WHERE I.MD5OrigenImportar IN (") +
                      marcas + QStringLiteral(")");
  for (auto _ : state) {
    clsRecordset rs;
    int n = 0;
    if (db->AbrirRsParam(rs, sql, valores))
      for (; !rs.Eof(); rs.MoveNext()) {
        benchmark::DoNotOptimize(rs.Texto(QStringLiteral("idItem")));
        ++n;
      }
    if (n != kFilas) {
      state.SkipWithError("join failed");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_AsociarMovilnet", llenar);
    bases.Registrar("BM_UnaUnionMismasClaves", unaUnion, benchmark::kMillisecond);
    bases.Registrar("BM_AsociarMovilnet", asociar, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
