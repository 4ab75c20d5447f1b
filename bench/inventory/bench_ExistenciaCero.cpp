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

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mercancia/ExistenciaCero.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 50000;
constexpr int kBloque = 100;
const char* const kDepositos[] = {"D1", "D2"};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

using InsercionEnBloque = InsercionEnBloqueDe<kBloque>;

// The quantity of an item's row in a warehouse: whole, fractional or zero.
QString cantidad(int i, int deposito) {
  if (i % 17 == 0) return QStringLiteral("0");
  if (i % 5 == 0) return QStringLiteral("%1.25").arg(i % 40 + deposito);
  return QString::number(i % 90 + 1 + deposito);
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) abortar("the transaction", db);
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, "
                                          "Abreviatura) VALUES (?, ?, ?, ?)"),
                           nullptr, {QStringLiteral("UND"), QStringLiteral("UND"), QStringLiteral("UND"),
                                     QStringLiteral("UND")}))
    abortar("the unit", db);
  {
    InsercionEnBloque item(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES"),
                           QStringLiteral("(?, ?, 0)"));
    InsercionEnBloque unidad(db,
                             QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, "
                                            "Multiplicador) VALUES"),
                             QStringLiteral("(?, 'UND', 1, 1)"));
    InsercionEnBloque costo(db,
                            QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES"),
                            QStringLiteral("('DEF', ?, 'UND', ?)"));
    InsercionEnBloque capa(db,
                           QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, "
                                          "ItemCapaCodigo, CostoActual) VALUES"),
                           QStringLiteral("('DEF', ?, 'UND', ?, ?)"));
    InsercionEnBloque fila(db,
                           QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                          "ItemCapaCodigo, Cantidad, EsUnidadPrincipal) VALUES"),
                           QStringLiteral("('DEF', ?, ?, 'UND', ?, ?, 1)"));
    for (int i = 0; i < kItems; ++i) {
      const QString c = codigo(i);
      item.agregar({c, QStringLiteral("ARTICULO ") + c});
    }
    item.vaciar();
    for (int i = 0; i < kItems; ++i) unidad.agregar({codigo(i)});
    unidad.vaciar();
    for (int i = 0; i < kItems; ++i) costo.agregar({codigo(i), QStringLiteral("%1.3333").arg(i % 300 + 1)});
    costo.vaciar();
    // One item in ten keeps its stock in two lots, each at its own cost.
    for (int i = 0; i < kItems; i += 10)
      for (const char* l : {"L1", "L2"}) capa.agregar({codigo(i), QString::fromLatin1(l), QStringLiteral("7.5")});
    capa.vaciar();
    for (int i = 0; i < kItems; ++i)
      for (int d = 0; d < 2; ++d) {
        const QString lote = i % 10 == 0 ? QString::fromLatin1(d == 0 ? "L1" : "L2") : QStringLiteral("DEF");
        fila.agregar({QString::fromLatin1(kDepositos[d]), codigo(i), lote, cantidad(i, d)});
      }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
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
