// The movement list of the item history window reads one item's ledger
// rows in a date range, and those of the composites that hold it. Over a
// ledger of 1,000,000 rows (1,000 items, a composite line in every fifty
// holding another item), one quarter of one item's movements through the
// history's query and its shaping of each row, against the bare indexed
// SELECT of that item's rows in the range, both through the same database
// object, on SQLite and (unless VELMORA_BENCH_SIN_MARIADB is set) on
// MariaDB. Goal: the movement list within twice the bare read.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "clsDB.h"
#include "clsRecordset.h"
#include "historial/ConsultasHistorial.h"
#include "support/BancoDosMotores.h"
#include "InsercionEnBloque.h"

namespace {

constexpr int kItems = 1000;
constexpr int kFilas = 1000000;
constexpr int kBloque = 200;
const RangoHistorial kTrimestre{QDate(2024, 4, 1), QDate(2024, 6, 30)};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 5, 10, QLatin1Char('0')); }

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

using InsercionEnBloque = InsercionEnBloqueDe<kBloque>;

void llenar(clsDB& db) {
  // The composite lines' table belongs to the posting area; made here when
  // the scripts of this build do not make it.
  if (!db.ExisteTabla(QStringLiteral("MovimientoInventario_CompuestoDetalle_A"))) {
    if (!db.EjecutarSQL(QStringLiteral(
            "CREATE TABLE MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario INT NOT NULL, idItem "
            "VARCHAR(20) NOT NULL, idUnidad VARCHAR(12) NOT NULL, Cant DECIMAL(19,4) NOT NULL DEFAULT 0, "
            "CostoUnitario DECIMAL(19,4) NOT NULL DEFAULT 0)")) ||
        !db.EjecutarSQL(QStringLiteral("CREATE INDEX IX_MovCompDet_Item ON MovimientoInventario_CompuestoDetalle_A "
                                       "(idItem, idUnidad)")) ||
        !db.EjecutarSQL(QStringLiteral("CREATE INDEX IX_MovCompDet_Mov ON MovimientoInventario_CompuestoDetalle_A "
                                       "(idMovimientoInventario)")))
      abortar("the composite lines' table", db);
  }
  if (!db.vBeginTrans()) abortar("the transaction", db);
  {
    InsercionEnBloque item(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                           QStringLiteral("(?, ?)"));
    for (int i = 0; i < kItems; ++i) item.agregar({codigo(i), QStringLiteral("ARTICULO ") + codigo(i)});
  }
  {
    InsercionEnBloque mov(db,
                          QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, "
                                         "Tipo, Fecha, idItem, idUnidad, Cant, CostoUnitario, PrecioUnitario, "
                                         "idIngreso, idEgreso, idVenta) VALUES"),
                          QStringLiteral("(?, 'DEF', ?, ?, ?, 'DEF', ?, ?, ?, ?, ?, ?)"));
    InsercionEnBloque comp(db,
                           QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A "
                                          "(idMovimientoInventario, idItem, idUnidad, Cant, CostoUnitario) VALUES"),
                           QStringLiteral("(?, ?, 'DEF', 2, 3)"));
    const QDateTime inicio(QDate(2024, 1, 1), QTime(8, 0));
    const int tipos[] = {0, 2, 2, 1, 5};
    const QVariant nulo(QMetaType::fromType<int>());
    for (int n = 1; n <= kFilas; ++n) {
      const int item = n % kItems;
      const int tipo = tipos[(n / kItems) % 5];
      // Each item's rows spread over the year, one about every 9 hours.
      const QDateTime fecha = inicio.addSecs(static_cast<qint64>(n) * 31);
      mov.agregar({n, tipo, fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), codigo(item), 1 + n % 7,
                   10 + n % 13, 20 + n % 17, tipo == 0 ? QVariant(n) : nulo, tipo == 1 ? QVariant(n) : nulo,
                   tipo == 2 ? QVariant(n) : nulo});
      if (n % 50 == 0) comp.agregar({n, codigo((item + 1) % kItems)});
    }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, MovimientoInventario_CompuestoDetalle_A")
                     : QStringLiteral("ANALYZE"));
}

// A different item each time, spread over the table.
QString siguiente(int& n) {
  n = (n + 379) % kItems;
  return codigo(n);
}

void selectMovimientos(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  int n = 0;
  qint64 filas = 0;
  for (auto _ : state) {
    clsRecordset rs;
    db->AbrirRs(rs,
                QStringLiteral("SELECT M.Tipo, M.idMovimientoInventario, M.idUnidad, M.Fecha, M.CostoUnitario, "
                               "M.PrecioUnitario, M.DescuentoUnitario, M.Cant, M.idIngreso, M.idEgreso, M.idVenta "
                               "FROM MovimientoInventario_A M WHERE M.idItem = ") +
                    s.Strg(siguiente(n), false) + QStringLiteral(" AND M.idCompania = 'DEF' AND ") +
                    ConsultasHistorial::CondicionFechas(s, QStringLiteral("M.Fecha"), kTrimestre) +
                    QStringLiteral(" AND ") + ConsultasHistorial::CondicionTiposMovimiento({}) +
                    QStringLiteral(" ORDER BY M.Fecha DESC"),
                {.soloAvance = true});
    for (; !rs.Eof(); rs.MoveNext()) {
      benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("Cant")));
      ++filas;
    }
  }
  state.counters["filas"] = benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kAvgIterations);
}

void listaMovimientos(benchmark::State& state, clsDB* db) {
  const ConsultasHistorial c(*db, QStringLiteral("DEF"), QStringLiteral("DEF"));
  int n = 0;
  qint64 filas = 0;
  for (auto _ : state) {
    MovimientosHistorial m;
    if (!c.LeerMovimientos(siguiente(n), QStringLiteral("DEF"), kTrimestre, {}, MargenHistorial::SobrePrecio, m)) {
      state.SkipWithError("la lista no se leyó");
      break;
    }
    filas += m.filas.size();
    benchmark::DoNotOptimize(m);
  }
  state.counters["filas"] = benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_HistorialItem", llenar);
    bases.Registrar("BM_SelectMovimientos", selectMovimientos, benchmark::kMicrosecond);
    bases.Registrar("BM_ListaMovimientos", listaMovimientos, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
