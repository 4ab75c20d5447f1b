// The office sales window's review list and its customer completer over a
// large base, each against its bare statement in the same run, on SQLite
// (the disk's flush off) and on MariaDB.
//
// List: the newest 2,500 completed sales of one branch among 1,000,000
// sales of four branches, as the review list reads them (customer name,
// latest invoice, every column read), against the bare scoped SELECT of the
// same sales' own columns with its LIMIT 2500. Goal: within 1.5x.
// Completer: the first 50 customers whose code begins with the text typed,
// among 200,000, against the bare prefix SELECT of 50. Goal: within 1.5x
// and under 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include "InsercionEnBloque.h"
#include "backoffice/ConsultaClientesPrefijo.h"
#include "backoffice/ConsultasAperturaVenta.h"
#include "backoffice/ControlAperturaVenta.h"
#include "clsDB.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 1000000;
constexpr int kClientes = 200000;
constexpr int kFilas = 2500;
const char* const kSedes[] = {"DEF", "S2", "S3", "S4"};

QString cliente(int i) { return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  for (int s = 1; s < 4; ++s)
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT 'DEF', "
                                       "'%1', Inv FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = "
                                       "'DEF'")
                            .arg(QLatin1String(kSedes[s]))))
      BancoDosMotores::Abortar("the branches", db);
  db.vBeginTrans();
  {
    InsercionEnBloqueDe<500> clientes(db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES"),
                                      QStringLiteral("(?, ?)"));
    for (int i = 0; i < kClientes; ++i) clientes.agregar({cliente(i), QStringLiteral("CLIENTE %1").arg(i)});
  }
  {
    InsercionEnBloqueDe<500> ventas(
        db,
        QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, idCliente, idUsuario, VentaRealizada, "
                       "GranTotal, FechaCreacion) VALUES"),
        QStringLiteral("('DEF', ?, ?, 'DEF', ?, ?, '2026-01-01 10:00:00')"));
    for (int i = 0; i < kVentas; ++i)
      ventas.agregar({QLatin1String(kSedes[i % 4]), cliente((i * 7) % kClientes), i % 10 == 0 ? 0 : 1,
                      QStringLiteral("%1.25").arg(i % 1000)});
  }
  // The newest sales of the branch carry an invoice each, some two.
  {
    InsercionEnBloqueDe<500> documentos(
        db, QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES"),
        QStringLiteral("(?, 0, ?, ?, 'DEF', 'DEF')"));
    for (int id = kVentas - 4 * 4000 + 1; id <= kVentas; ++id) {
      if (id % 4 != 1) continue;
      documentos.agregar({id, id, QStringLiteral("A")});
      if (id % 40 == 1) documentos.agregar({id, id, QStringLiteral("B")});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the sales", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Ventas, Documentos, Clientes")
                                                 : QStringLiteral("ANALYZE"));
}

// Every row and column read, as the list window fills its grid.
qint64 leerTodo(QSqlQuery& q, benchmark::State& state) {
  qint64 filas = 0;
  while (q.next()) {
    for (int c = 0, n = q.record().count(); c < n; ++c) benchmark::DoNotOptimize(q.value(c));
    ++filas;
  }
  return filas;
}

void lista(benchmark::State& state, clsDB* db) {
  ControlAperturaVenta control(*db, QStringLiteral("DEF"), QStringLiteral("DEF"),
                               ControlAperturaVenta::Ventana::Venta, [](qint32) { return true; });
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      kFilas, ConsultasAperturaVenta::Sql(db->Sintaxis(), control, ConsultasAperturaVenta::kRealizadas, {}));
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.exec(sql)) BancoDosMotores::Abortar("the review list", *db);
    if (leerTodo(q, state) != kFilas) state.SkipWithError("the list is short");
  }
}

void listaBase(benchmark::State& state, clsDB* db) {
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      kFilas, QStringLiteral("SELECT V.idVenta, V.idCliente, V.FechaCreacion, V.idUsuario, V.GranTotal FROM Ventas V "
                             "WHERE V.idCompania = 'DEF' AND V.idSedeCompania = 'DEF' AND V.VentaRealizada = 1 "
                             "ORDER BY V.idVenta DESC"));
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.exec(sql)) BancoDosMotores::Abortar("the bare list", *db);
    if (leerTodo(q, state) != kFilas) state.SkipWithError("the list is short");
  }
}

// Each round types a different prefix, so no page is served from a cache.
QString prefijo(int i) { return QStringLiteral("C%1").arg((i * 37) % 1990, 4, 10, QLatin1Char('0')); }

void completador(benchmark::State& state, clsDB* db) {
  ConsultaClientesPrefijo consulta(*db);
  int i = 0;
  for (auto _ : state) {
    const auto clientes = consulta.Buscar(prefijo(i++));
    if (clientes.size() != 50) state.SkipWithError("the page is short");
    benchmark::DoNotOptimize(clientes.data());
  }
}

void completadorBase(benchmark::State& state, clsDB* db) {
  QSqlQuery q(db->Conexion());
  q.setForwardOnly(true);
  if (!q.prepare(db->Sintaxis().LimitarRegistrosSQL(
          50, QStringLiteral("SELECT idCliente, Descripcion FROM Clientes WHERE idCliente LIKE ? ORDER BY idCliente"))))
    BancoDosMotores::Abortar("the bare prefix statement", *db);
  int i = 0;
  for (auto _ : state) {
    q.addBindValue(prefijo(i++) + QLatin1Char('%'));
    if (!q.exec()) BancoDosMotores::Abortar("the bare prefix select", *db);
    if (leerTodo(q, state) != 50) state.SkipWithError("the page is short");
    q.finish();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  BancoDosMotores bases("bench_AperturaVentaOficina", llenar);
  bases.Registrar("ListaRevisar/base", listaBase, benchmark::kMillisecond);
  bases.Registrar("ListaRevisar/ventana", lista, benchmark::kMillisecond);
  bases.Registrar("CompletadorClientes/base", completadorBase, benchmark::kMicrosecond);
  bases.Registrar("CompletadorClientes/completador", completador, benchmark::kMicrosecond);
  bases.Correr();
  return 0;
}
