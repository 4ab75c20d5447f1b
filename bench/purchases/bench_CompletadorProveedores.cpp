// The purchase window's supplier completer among 50,000 suppliers, against
// the bare prefix SELECT of one page in the same run, on SQLite (the disk's
// flush off) and on MariaDB: the page of 50 codes with their names that
// begin with the text typed, as the code box reads them, and the same
// through the window's completer (its list filled and filtered). Goal: within 1.5x
// of the bare SELECT.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

#include "InsercionEnBloque.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "ui/CompletadorProveedores.h"
#include "clsDB.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kProveedores = 50000;
constexpr int kPagina = 50;

QString proveedor(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  db.vBeginTrans();
  {
    InsercionEnBloqueDe<500> proveedores(
        db, QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES"), QStringLiteral("(?, ?, ?)"));
    for (int i = 0; i < kProveedores; ++i)
      proveedores.agregar({proveedor(i), QStringLiteral("PROVEEDOR NUMERO %1 C.A.").arg(i),
                           QStringLiteral("J%1").arg(300000000 + i)});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the suppliers", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Proveedores")
                                                 : QStringLiteral("ANALYZE"));
}

// Each round types a different prefix of three digits (a hundred codes
// each), so no page is served from a cache.
QString prefijo(int i) { return QStringLiteral("P%1").arg((i * 37) % 499, 3, 10, QLatin1Char('0')); }

qint64 leerTodo(QSqlQuery& q) {
  qint64 filas = 0;
  while (q.next()) {
    for (int c = 0, n = q.record().count(); c < n; ++c) benchmark::DoNotOptimize(q.value(c));
    ++filas;
  }
  return filas;
}

std::shared_ptr<ConsultaPrefijoCodigos> consulta(clsDB& db) {
  auto c = std::make_shared<ConsultaPrefijoCodigos>(db, QStringLiteral("Proveedores"), QStringLiteral("idProveedor"));
  c->ConNombre(QStringLiteral("Descripcion"));
  return c;
}

void base(benchmark::State& state, clsDB* db) {
  QSqlQuery q(db->Conexion());
  q.setForwardOnly(true);
  if (!q.prepare(db->Sintaxis().LimitarRegistrosSQL(
          kPagina, QStringLiteral("SELECT idProveedor, Descripcion FROM Proveedores WHERE idProveedor LIKE ? ORDER BY "
                                  "idProveedor"))))
    BancoDosMotores::Abortar("the bare prefix statement", *db);
  int i = 0;
  for (auto _ : state) {
    q.addBindValue(prefijo(i++) + QLatin1Char('%'));
    if (!q.exec()) BancoDosMotores::Abortar("the bare prefix select", *db);
    if (leerTodo(q) != kPagina) state.SkipWithError("the page is short");
    q.finish();
  }
}

void pagina(benchmark::State& state, clsDB* db) {
  const auto c = consulta(*db);
  QStringList codigos, nombres;
  int i = 0;
  for (auto _ : state) {
    if (!c->Pagina(prefijo(i++), codigos, QString(), &nombres))
      BancoDosMotores::Abortar("the completer's page", *db);
    if (codigos.size() != kPagina) {
      state.SkipWithError("the page is short");
      break;
    }
    benchmark::DoNotOptimize(nombres.data());
  }
}

void completador(benchmark::State& state, clsDB* db) {
  QComboBox caja;
  caja.setEditable(true);
  auto* c = new CompletadorProveedores(*db, &caja);
  int i = 0;
  for (auto _ : state) {
    c->Actualizar(prefijo(i++));
    if (c->Cantidad() != kPagina) {
      state.SkipWithError("the page is short");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  BancoDosMotores bases("bench_CompletadorProveedores", llenar);
  bases.Registrar("CompletadorProveedores/base", base, benchmark::kMicrosecond);
  bases.Registrar("CompletadorProveedores/pagina", pagina, benchmark::kMicrosecond);
  bases.Registrar("CompletadorProveedores/completador", completador, benchmark::kMicrosecond);
  bases.Correr();
  return 0;
}
