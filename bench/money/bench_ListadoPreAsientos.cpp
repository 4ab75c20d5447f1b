// Listing a fortnight of 10,000 pre-entry lines (2,500 entries of four
// lines) into the grid of the generation window, against the bare work:
// the listing's own query run as it stands and every column of every row
// put in the same grid as it comes, without the blank rows, the formats,
// the sides and the balance marks. On SQLite and on MariaDB. Goal: within
// 1.5 times the bare work.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include "InsercionEnBloque.h"
#include "asientos/ListadoPreAsientos.h"
#include "asientos/ModeloListadoPreAsientos.h"
#include "clsDB.h"
#include "reportes/RegistroReport.h"
#include "support/BancoDosMotores.h"

namespace {

// 2,500 entries of 4 lines make the 10,000 lines. The line count cannot be raised alone: llenar
// picks each line's type from an array of four by its number.
constexpr int kAsientos = 2500;
constexpr int kLineasPorAsiento = 4;
// The same company, instance, year, month and fortnight are written as literals in the INSERT
// texts of llenar. If they differ from this key, the listing finds no rows.
const typePreAsiento kPeriodo{QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), 2026, 3, 1};

// The period goes in first, then the entries, then their lines, so each row follows the one it
// belongs to. Each inserter lives in its own block and is destroyed before the commit, which keeps
// whatever it does on its way out inside the transaction.
void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, "
                                     "Quincena) VALUES ('DEF', 'PRINCIPAL', 2026, 3, 1)"),
                      nullptr, {.avisarError = false}) ||
      !db.vBeginTrans())
    BancoDosMotores::Abortar("the period", db);
  {
    InsercionEnBloqueDe<250> a(db,
                               QStringLiteral("INSERT INTO PreAsientosContablesDetalle (idCompania, InstanciaDB, Anno, "
                                              "Mes, Quincena, NumeroAsiento, FechaAsiento) VALUES"),
                               QStringLiteral("('DEF', 'PRINCIPAL', 2026, 3, 1, ?, ?)"));
    // n % 15 + 1 keeps the days between 01 and 15, inside the first fortnight: entry 14 falls on
    // the 15th and entry 15 on the 1st.
    for (int n = 1; n <= kAsientos; ++n)
      a.agregar({n, QStringLiteral("2026-03-%1 00:00:00").arg(n % 15 + 1, 2, 10, QLatin1Char('0'))});
  }
  {
    // Each entry: a sale on the debit side with its document and
    // customer, a card commission line, a withheld tax and the revenue on
    // the credit side; every seventh entry reversed.
    InsercionEnBloqueDe<100> l(
        db,
        QStringLiteral("INSERT INTO PreAsientosContablesDetalleAsientos (idCompania, InstanciaDB, Anno, Mes, "
                       "Quincena, NumeroAsiento, NumeroSubAsiento, DireccionFlujo, TipoFlujo, Exacto, "
                       "AsignarCuentaContable, EsReverso, idTipoHecho, idSubTipoHecho, AuxCliente, AuxProveedor, "
                       "NumeroDocumento, TipoDocumento, FechaDocumento, Concepto, TotalMonto, TotalIVARetenido, "
                       "TotalComisionBancaria, CuentaBancaria, DescripcionAuxiliar) VALUES"),
        QStringLiteral("('DEF', 'PRINCIPAL', 2026, 3, 1, ?, ?, ?, 1, 0, 0, ?, ?, 'DEF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?)"));
    // Typed nulls for the columns a line leaves empty. They also give both branches of the
    // conditionals below the same type, QVariant.
    const QVariant texto{QMetaType(QMetaType::QString)};
    const QVariant entero{QMetaType(QMetaType::Int)};
    const char* const tipos[] = {"CPC", "CMEB", "IDF", "VCM"};
    for (int n = 1; n <= kAsientos; ++n) {
      const bool reverso = n % 7 == 0;
      const QString fecha = QStringLiteral("2026-03-%1 10:30:00").arg(n % 15 + 1, 2, 10, QLatin1Char('0'));
      for (int s = 1; s <= kLineasPorAsiento; ++s) {
        const bool debe = s <= 2;
        const bool conDocumento = s == 1;
        l.agregar({n, s, debe ? 0 : 1, reverso ? 1 : 0, QString::fromLatin1(tipos[s - 1]),
                   s % 2 ? QVariant(QStringLiteral("CLI-%1").arg(n % 40)) : texto,
                   s == 3 ? QVariant(QStringLiteral("PRO-%1").arg(n % 9)) : texto,
                   conDocumento ? QVariant(QStringLiteral("F-%1").arg(n)) : texto, conDocumento ? QVariant(1) : entero,
                   conDocumento ? QVariant(fecha) : texto,
                   QStringLiteral("VENTAS POR CAJA DEPARTAMENTO %1 DEL %2").arg(s).arg(n % 15 + 1),
                   s == 4 ? QStringLiteral("150.2500") : QStringLiteral("%1.1250").arg(s == 3 ? 100 : 25 + s),
                   s == 3 ? QVariant(QStringLiteral("12.5000")) : texto,
                   s == 2 ? QVariant(QStringLiteral("0.02512345")) : texto,
                   s == 2 ? QVariant(QStringLiteral("CB-1")) : texto,
                   s == 1 ? QVariant(QStringLiteral("CLIENTE %1").arg(n % 40)) : texto});
      }
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the lines", db);
}

void listado(benchmark::State& state, clsDB* db) {
  // The grid and the listing object are built once and filled again on each pass, as minimo also
  // does, so neither side is timed for constructing them.
  ModeloListadoPreAsientos grid;
  ListadoPreAsientos l{ListadoPreAsientos::Opciones{}};
  for (auto _ : state) {
    if (!l.Llenar(*db, kPeriodo, grid)) {
      state.SkipWithError("the listing failed");
      return;
    }
    benchmark::DoNotOptimize(grid.CantidadFilas());
  }
  state.counters["lineas"] = l.Renglones();
}

void minimo(benchmark::State& state, clsDB* db) {
  ModeloListadoPreAsientos grid;
  ListadoPreAsientos l{ListadoPreAsientos::Opciones{}};
  const QString sql = ListadoPreAsientos::Consulta(*db);
  qint64 filas = 0;
  for (auto _ : state) {
    // Columns are set up and the old rows cleared on each pass; without the clearing, the rows of
    // earlier passes would pile up in the reused grid.
    l.PrepararColumnas(grid);
    grid.Limpiar();
    QSqlQuery q(db->Conexion());
    // Qt wants forward-only set before the query is prepared and run; it spares the driver from
    // caching rows that are read just once.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) BancoDosMotores::Abortar("preparing the bare listing", *db);
    // The placeholders are positional, so this order has to be the one in which Consulta uses its
    // parameters.
    for (const QVariant& v : QVariantList{kPeriodo.idCompania, kPeriodo.InstanciaDB, kPeriodo.Anno, kPeriodo.Mes,
                                          kPeriodo.Quincena})
      q.addBindValue(v);
    if (!q.exec()) BancoDosMotores::Abortar("the bare listing", *db);
    // The smaller of the two counts keeps the loop from reading past the query's columns and from
    // adding more items than the listing has columns.
    const int columnas = std::min(q.record().count(), ListadoPreAsientos::kColumnas);
    filas = 0;
    while (q.next()) {
      // The counter goes up before it is used, so the keys run "1_", "2_" and so on, and each row
      // gets its own.
      RegistroReport& r = grid.AgregarRenglon(QString::number(++filas) + u'_');
      for (int c = 0; c < columnas; ++c) r.AgregarItem(q.value(c).toString());
    }
    grid.Reconstruir();
    benchmark::DoNotOptimize(grid.CantidadFilas());
  }
  // filas starts from zero on each pass, so the counter reports the rows of one pass and not their
  // sum.
  state.counters["lineas"] = static_cast<double>(filas);
}

// A fixed count of five passes replaces the library's own search for a number of iterations, which
// would be slow with 10,000 rows a pass.
void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(5); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListadoPreAsientos", llenar);
    bases.Registrar("BM_ListadoAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_ListadoPreAsientos", listado, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
