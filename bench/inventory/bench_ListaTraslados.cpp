// The review list of the transfer window over 100,000 stored transfers (one
// in ten of another inventory, some with observations, an external
// database or delivered): its first page of 100 read into the list's rows,
// against the bare SELECT of the same columns, filter, order and limit
// reading each column of each row, both through the same database object,
// on SQLite and on MariaDB. The database comes from the shipped scripts.
// Goal: the list's page within 1.5 times the bare query on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

#include <memory>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "traslados/BusquedaTraslados.h"

namespace {

constexpr int kTraslados = 100000;
constexpr int kBloque = 200;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) abortar("the transaction", db);
  // The authors of the transfers are users of the system.
  for (int u = 0; u < 13; ++u)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES (?, ?)"), nullptr,
                             {QStringLiteral("USR%1").arg(u), QStringLiteral("Usuario %1").arg(u)}))
      abortar("the users", db);
  {
    InsercionEnBloqueDe<kBloque> fila(
        db,
        QStringLiteral("INSERT INTO TrasladoMercancia (idCompania, idSedeCompania, Inv, MovimientoRealizado, "
                       "idUsuario, Diferido, DBDestino, Observaciones, FechaCreacion, Entregado) VALUES"),
        QStringLiteral("('DEF', 'DEF', ?, 1, ?, ?, ?, ?, ?, ?)"));
    const QDateTime inicio(QDate(2025, 1, 1), QTime(8, 0));
    for (int i = 0; i < kTraslados; ++i) {
      const bool externo = i % 7 == 0;
      fila.agregar({i % 10 == 9 ? QStringLiteral("INV2") : QStringLiteral("DEF"),
                    QStringLiteral("USR%1").arg(i % 13), i % 11 == 0 ? 1 : 0,
                    externo ? QVariant(QStringLiteral("SUC2")) : QVariant(QMetaType(QMetaType::QString)),
                    i % 3 == 0 ? QVariant(QStringLiteral("REPOSICION %1").arg(i)) : QVariant(QMetaType(QMetaType::QString)),
                    inicio.addSecs(qint64(i) * 60), externo && i % 2 == 0 ? 1 : 0});
    }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE TrasladoMercancia")
                                                 : QStringLiteral("ANALYZE"));
}

BusquedaTraslados::Criterio criterio() {
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  return c;
}

// The same statement the list runs, each column of each row read.
void consulta(benchmark::State& state, clsDB* db) {
  const BusquedaTraslados::Consulta c = BusquedaTraslados::Construir(*db, criterio(), {});
  const std::unique_ptr<clsSentenciaPreparada> q = db->Preparar(c.sql);
  qint64 filas = 0;
  for (auto _ : state) {
    filas = 0;
    if (!q->Recorrer(c.valores, [&](const QSqlQuery& r) {
          for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(r.value(i));
          ++filas;
        })) {
      state.SkipWithError("la consulta falló");
      break;
    }
  }
  state.counters["filas"] = double(filas);
}

void lista(benchmark::State& state, clsDB* db) {
  const BusquedaTraslados::Criterio c = criterio();
  qint64 n = 0;
  for (auto _ : state) {
    QList<BusquedaTraslados::Fila> filas;
    QString error;
    if (!BusquedaTraslados::Leer(*db, c, BusquedaTraslados::Siguiente(c, {}), filas, error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    n = filas.size();
    benchmark::DoNotOptimize(filas);
  }
  state.counters["filas"] = double(n);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListaTraslados", llenar);
    bases.Registrar("BM_ConsultaTraslados", consulta, benchmark::kMicrosecond);
    bases.Registrar("BM_PaginaRevisionTraslados", lista, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
