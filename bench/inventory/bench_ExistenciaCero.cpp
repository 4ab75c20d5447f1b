// Filling an exit to take an inventory to zero reads every stock row of it
// once. Over 100,000 stock rows (50,000 items in 2 warehouses, one item in
// ten with its stock in two lots, some rows with fractions, some at zero),
// the building of the zero-stock lines against the bare run of the same
// stock query reading each column of each row, both through the same
// database object, on SQLite and on MariaDB. The database comes from the
// shipped scripts. Goal: the lines within 1.5 times the bare query on each
// engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <memory>

#include "SiembraArticulos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mercancia/ExistenciaCero.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 50000;
const char* const kDepositos[] = {"D1", "D2"};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

// The quantity of an item's row in a warehouse: whole, fractional or zero.
QString cantidad(int i, int deposito) {
  if (i % 17 == 0) return QStringLiteral("0");
  if (i % 5 == 0) return QStringLiteral("%1.25").arg(i % 40 + deposito);
  return QString::number(i % 90 + 1 + deposito);
}

void llenar(clsDB& db) {
  SiembraArticulos siembra;
  siembra.articulos = kItems;
  siembra.codigo = codigo;
  // One item in ten keeps its stock in two lots, each at its own cost.
  siembra.existencias = [](int i) {
    QList<SiembraArticulos::Existencia> filas;
    for (int d = 0; d < 2; ++d)
      filas.append({QString::fromLatin1(kDepositos[d]),
                    i % 10 == 0 ? QString::fromLatin1(d == 0 ? "L1" : "L2") : QStringLiteral("DEF"), cantidad(i, d)});
    return filas;
  };
  siembra.costo = [](int i) { return std::optional<QString>(QStringLiteral("%1.3333").arg(i % 300 + 1)); };
  siembra.capas = [](int i) {
    QList<SiembraArticulos::Capa> capas;
    if (i % 10 == 0)
      for (const char* l : {"L1", "L2"}) capas.append({QString::fromLatin1(l), QStringLiteral("7.5")});
    return capas;
  };
  siembra.Sembrar(db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, ItemsUnidadesInv, ItemsUnidadesInvCapas, "
                                      "Cantidades")
                     : QStringLiteral("ANALYZE"));
}

// The stock query as it stands, each column of each row read.
void consulta(benchmark::State& state, clsDB* db) {
  const std::unique_ptr<clsSentenciaPreparada> q = db->Preparar(ExistenciaCero::Consulta(false));
  qint64 filas = 0;
  for (auto _ : state) {
    filas = 0;
    if (!q->Recorrer({QStringLiteral("DEF")}, [&](const QSqlQuery& r) {
          for (int c = 0; c < 9; ++c) benchmark::DoNotOptimize(r.value(c));
          ++filas;
        })) {
      state.SkipWithError("la consulta falló");
      break;
    }
  }
  state.counters["filas"] = double(filas);
}

void lineas(benchmark::State& state, clsDB* db) {
  ExistenciaCero cero(*db, QStringLiteral("DEF"));
  qint64 n = 0;
  for (auto _ : state) {
    QList<RenglonExistenciaCero> r;
    QString error;
    if (!cero.Leer(r, error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    n = r.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["renglones"] = double(n);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ExistenciaCero", llenar);
    bases.Registrar("BM_ConsultaExistencias", consulta, benchmark::kMillisecond);
    bases.Registrar("BM_RenglonesSalidaCero", lineas, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
