// A new branch asks for the first branch code its customer does not use.
// For a customer with 2,000 branches (the main one, then 000001S...
// with one gap near the end) the code found, against the one SELECT of the
// codes in use read through the same database object, on SQLite and on
// MariaDB. Goal: within 1.2 times the bare SELECT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "support/BancoDosMotores.h"
#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sedes/SedesCliente.h"

namespace {

constexpr int kSedes = 2000;
constexpr int kHueco = 1990;

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('J000000019', 'CADENA'), "
                                "('V000000027', 'OTRO')"));
  {
    InsercionEnBloqueDe<200> s(db, QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede) VALUES"),
                               QStringLiteral("(?, ?)"));
    s.agregar({QStringLiteral("J000000019"), QStringLiteral("DEF")});
    for (int i = 1; i < kSedes; ++i)
      if (i != kHueco) s.agregar({QStringLiteral("J000000019"), QStringLiteral("%1S").arg(i, 6, 10, QLatin1Char('0'))});
    // Another customer's branches share the table.
    for (int i = 1; i < kSedes; ++i)
      s.agregar({QStringLiteral("V000000027"), QStringLiteral("%1S").arg(i, 6, 10, QLatin1Char('0'))});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE ClientesSedes")
                                                 : QStringLiteral("ANALYZE"));
}

void selectCodigos(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ") +
                      db->Sintaxis().Strg(QStringLiteral("J000000019"), false);
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError("the select failed");
      break;
    }
    for (; !rs.Eof(); rs.MoveNext()) benchmark::DoNotOptimize(clsRecordset::TextoDe(rs.Valor(0)));
  }
}

void nuevoCodigo(benchmark::State& state, clsDB* db) {
  SedesCliente s(*db);
  for (auto _ : state) {
    const QString c = s.NuevoCodigoSedeCliente(QStringLiteral("J000000019"));
    if (c != QLatin1String("001990S")) {
      state.SkipWithError("wrong code");
      break;
    }
    benchmark::DoNotOptimize(c);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_NuevoCodigoSede", llenar);
    bases.Registrar("BM_SelectCodigosSede", selectCodigos, benchmark::kMicrosecond);
    bases.Registrar("BM_NuevoCodigoSede", nuevoCodigo, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
