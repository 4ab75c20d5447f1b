// The first page of the review list over 100,000 purchases of one company
// and branch (among 20,000 of another branch and company), with its
// supplier join, read into the list's rows, against the bare scoped LIMIT
// select of the same page's purchase columns in the same order, walked
// (and that select with the supplier's name joined). On SQLite and on MariaDB. Goal: within 1.5
// times the bare select.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "compras/ListaCompras.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kCompras = 100000;
constexpr int kAjenas = 20000;
constexpr int kProveedores = 500;

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  {
    InsercionEnBloqueDe<250> p(db, QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES"),
                               QStringLiteral("(?, ?)"));
    for (int k = 0; k < kProveedores; ++k)
      p.agregar({QStringLiteral("P%1").arg(k, 4, 10, QLatin1Char('0')), QStringLiteral("PROVEEDOR %1").arg(k)});
  }
  {
    InsercionEnBloqueDe<250> c(db,
                               QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, "
                                              "FechaCreacion, Descripcion, TipoDocumento, Documento, Total) VALUES"),
                               QStringLiteral("(1, ?, ?, ?, ?, 'COMPRA', 0, ?, '116')"));
    for (int k = 0; k < kCompras + kAjenas; ++k) {
      const bool ajena = k % 6 == 5;
      c.agregar({ajena ? QStringLiteral("C2") : QStringLiteral("DEF"), ajena && k % 2 ? QStringLiteral("S2") : QStringLiteral("DEF"),
                 QStringLiteral("P%1").arg(k % kProveedores, 4, 10, QLatin1Char('0')),
                 QDateTime(QDate(2020, 1, 1).addDays(k / 50), QTime(9, 0)), QStringLiteral("F-%1").arg(k)});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

qint64 leerTodo(clsDB& db, const QString& sql, const QVariantList& valores) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return -1;
  qint64 n = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    benchmark::DoNotOptimize(rs.Valor(0));
    ++n;
  }
  return n;
}

void lista(benchmark::State& state, clsDB* db) {
  ListaCompras l(*db, QStringLiteral("DEF"), QStringLiteral("DEF"));
  for (auto _ : state) {
    const auto p = l.Leer({});
    if (!p || p->filas.size() != ListaCompras::kFilasPorPagina || !p->hayMas) {
      state.SkipWithError("the list gave another page");
      return;
    }
    benchmark::DoNotOptimize(p->filas.back().proveedor);
  }
}

void medirDesnuda(benchmark::State& state, clsDB* db, const QString& sql) {
  for (auto _ : state) {
    if (leerTodo(*db, sql, {QStringLiteral("DEF"), QStringLiteral("DEF")}) != ListaCompras::kFilasPorPagina + 1) {
      state.SkipWithError("the bare select gave other rows");
      return;
    }
  }
}

void desnuda(benchmark::State& state, clsDB* db) {
  medirDesnuda(state, db,
               QStringLiteral("SELECT idCompra, idSedeCompania, OrigenCompra, FechaCreacion, Total, "
                              "CreditoFiscalDeducible, Documento, NumeroPedido, ComprobanteRetencion, idProveedor, "
                              "idEntrada, Fiscal, TipoDocumento FROM Compras WHERE idCompania = ? AND idSedeCompania = "
                              "? ORDER BY idCompra DESC LIMIT 101"));
}

// The same with the supplier's name the list shows.
void desnudaConProveedor(benchmark::State& state, clsDB* db) {
  medirDesnuda(state, db,
               QStringLiteral("SELECT C.idCompra, C.idSedeCompania, C.OrigenCompra, C.FechaCreacion, C.Total, "
                              "C.CreditoFiscalDeducible, C.Documento, C.NumeroPedido, C.ComprobanteRetencion, "
                              "C.idProveedor, P.Descripcion, C.idEntrada, C.Fiscal, C.TipoDocumento FROM Compras C LEFT "
                              "JOIN Proveedores P ON C.idProveedor = P.idProveedor WHERE C.idCompania = ? AND "
                              "C.idSedeCompania = ? ORDER BY C.idCompra DESC LIMIT 101"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListaCompras", llenar);
    bases.Registrar("BM_SelectDesnudo", desnuda, benchmark::kMicrosecond);
    bases.Registrar("BM_SelectDesnudoConProveedor", desnudaConProveedor, benchmark::kMicrosecond);
    bases.Registrar("BM_ListaComprasPrimeraPagina", lista, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
