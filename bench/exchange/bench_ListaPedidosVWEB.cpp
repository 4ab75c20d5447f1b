// The web-shop server's orders list filled the first time: 10,000 pending
// orders of 100 web users, each user a point of its own, with 50,000 cart
// lines behind them, read by the list's query (each order once, with its
// point and amount) on SQLite and on MariaDB, against its natural baseline:
// the same query run bare, its rows walked and their values read. Goal:
// within 1.5 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "servidorweb/PedidosVWEB.h"
#include "support/BancoDosMotores.h"

namespace {

// kPedidos is a multiple of kUsuarios, so each user ends up with the same 100 orders.
constexpr int kUsuarios = 100;
constexpr int kPedidos = 10000;
constexpr int kRenglonesPorPedido = 5;

// Padded to three digits, so the 100 points run from P000 to P099 and text order equals numeric
// order.
QString punto(int i) { return QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')); }

// Rows go in from parent to child: company, branch, points, the users' points, orders and cart
// lines. A failure of the start, of a single statement or of the commit ends the run instead of
// leaving a smaller data set to be measured.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  auto ejecutar = [&db](const QString& s) {
    if (!db.EjecutarSQLParam(s, nullptr, {})) BancoDosMotores::Abortar("the filling", db);
  };
  ejecutar(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C', 'x')"));
  ejecutar(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('C', 'S', 'DEF')"));
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania) VALUES"),
      QStringLiteral("(?, ?, 'C', 'S')"), kUsuarios, [](int i) {
        return QVariantList{punto(i), QStringLiteral("Punto %1").arg(i)};
      });
  // Links point i to user i + 1, one point for each user. A second point for a user would repeat
  // that user's orders in the join, and the row count checked in base would no longer be kPedidos.
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO PuntosUsuarioDNN (idPunto, idUsuario) VALUES"),
                                     QStringLiteral("(?, ?)"), kUsuarios,
                                     [](int i) { return QVariantList{punto(i), i + 1}; });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO vwebCarritoPedidos (idPedido, idUsuarioWEB, MontoPredeterminadoAPagar) VALUES"),
      QStringLiteral("(?, ?, ?)"), kPedidos, [](int i) {
        // Users are dealt out in turn: i = 0 and i = 100 both belong to user 1, whose point is
        // P000. The amount is passed as text, from "0.25" to "499.25".
        return QVariantList{i + 1, i % kUsuarios + 1, QStringLiteral("%1.25").arg(i % 500)};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO vwebCarritoPedidosCarrito (idCarrito, idPedido, idItem, idUnidad, idLista, Cantidad) "
                     "VALUES"),
      QStringLiteral("(?, ?, ?, 'DEF', 'DEF', 1)"), kPedidos * kRenglonesPorPedido, [](int i) {
        // Integer division gives five consecutive lines to each order: i = 0 to 4 go to order 1
        // and i = 49,999 goes to order 10,000.
        return QVariantList{i + 1, i / kRenglonesPorPedido + 1, QStringLiteral("I%1").arg(i % 997)};
      });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);
}

void programa(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    QList<PedidosVWEB::Pedido> pedidos;
    // A call that succeeds with another number of orders also counts as a failure, so the time
    // always stands for the full list.
    if (!PedidosVWEB::CargarPedidos(*db, PedidosVWEB::Filtro{}, pedidos) || pedidos.size() != kPedidos) {
      state.SkipWithError("the list was not filled");
      return;
    }
    benchmark::DoNotOptimize(pedidos);
  }
}

void base(benchmark::State& state, clsDB* db) {
  // The engine's syntax object supplies the literal for false, so one query text serves both
  // databases. The filling does not set Anulado, Procesado or Finiquitado, so the rows pass this
  // filter through the defaults of their columns. The LEFT JOINs would keep an order whose user
  // has no point.
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  const QString sql =
      QStringLiteral(
          "SELECT P.idPedido, P.idUsuarioWEB, P.FechaCreacion, P.Procesado, P.MontoPredeterminadoAPagar, "
          "T.idPunto, T.Descripcion FROM vwebCarritoPedidos P LEFT JOIN PuntosUsuarioDNN D ON "
          "P.idUsuarioWEB = D.idUsuario LEFT JOIN Puntos T ON T.idPunto = D.idPunto WHERE P.Anulado = ") +
      sx.sFalse() + QStringLiteral(" AND P.Procesado = ") + sx.sFalse() + QStringLiteral(" AND P.Finiquitado = ") +
      sx.sFalse() + QStringLiteral(" ORDER BY P.idPedido, T.idPunto");
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    // Must be set before exec; it lets the driver skip caching rows for moving backwards, which
    // this walk does not need.
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
      state.SkipWithError("the bare query failed");
      return;
    }
    int filas = 0;
    while (q.next()) {
      // Seven is the number of columns in the SELECT above and has to follow it. DoNotOptimize
      // keeps each value's conversion to a QVariant in the measured work.
      for (int c = 0; c < 7; ++c) benchmark::DoNotOptimize(q.value(c));
      ++filas;
    }
    // Guards the comparison: both sides have to deliver the same 10,000 orders.
    if (filas != kPedidos) {
      state.SkipWithError("the bare query read other rows");
      return;
    }
  }
}

// At least one second of measuring for each benchmark, whatever the bool says.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(1.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The baseline is registered before the program's own list. The block ends the life of bases
    // before Shutdown and before the application object goes.
    BancoDosMotores bases("bench_ListaPedidosVWEB", llenar);
    bases.Registrar("BM_ConsultaDesnuda", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_CargarPedidos", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
