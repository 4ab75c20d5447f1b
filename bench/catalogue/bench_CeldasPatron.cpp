// The cells of 1,000 patterned lines posted in one transaction: the stock
// row's cells through the SET fragment, the row's cell text rewritten, and
// the movement line's cells replaced; against the hand-written UPDATE and
// INSERT of the same rows, prepared once and bound; on SQLite and on
// MariaDB. SQLite's flush to disk is switched off: it is the same for both
// and would hide what the program adds.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

#include "../support/MotorDeBanco.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "patrones/Patrones.h"

namespace {

// Times three ways of posting the same lines and compares their cost per line: bound cell
// fragment, cell fragment written as text, and plain SQL by hand. Each benchmark gets a newly
// filled Base from Base::Para, takes its lines from linea and its item codes from Base::codigo,
// and posts all the lines in one transaction per pass. Passes pile up on the same base, so the
// stock falls steadily and the movement cells are written again under the same keys.
constexpr int kLineas = 1000;

// Builds the 36 cell columns as a tail for a CREATE TABLE, C01 to C36, each with its leading
// comma, so it must follow at least one other column. The two-digit names must match the ones
// BM_CeldasAMano builds.
QString celdasDDL(const char* tipo) {
  QString r;
  for (int n = 1; n <= 36; ++n) r += QStringLiteral(", C%1 %2").arg(n, 2, 10, QLatin1Char('0')).arg(QLatin1String(tipo));
  return r;
}

// Opens and fills one database for one benchmark call. If the engine does not open or the schema
// is refused, the constructor returns early with abierta false and porque holding the reason. The
// folder is declared before the connection so that it is removed after the connection is gone.
struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();
  bool abierta = false;
  QString porque;

  explicit Base(MotorBanco motor) {
    if (!MotorDeBanco::Abrir(motor, dir.path(), *db, &porque)) return;
    const bool sqlite = motor == MotorBanco::SQLite;
    // MariaDB's databases compare text without case already.
    const auto ddl = [sqlite](QString t) {
      // Works on its own copy of the text. A statement without these words passes through
      // unchanged, so every statement can go through here.
      if (!sqlite)
        t.replace(QStringLiteral(" COLLATE NOCASE"), QString())
            .replace(QStringLiteral("AUTOINCREMENT"), QStringLiteral("AUTO_INCREMENT"));
      return t;
    };
    const QString enteros = celdasDDL("INTEGER NOT NULL DEFAULT 0");
    QString titulos;
    for (int n = 1; n <= 36; ++n) titulos += QStringLiteral(", T%1 VARCHAR(20)").arg(n, 2, 10, QLatin1Char('0'));
    if (sqlite)
      for (const QString& s : {QStringLiteral("PRAGMA synchronous = OFF"), QStringLiteral("PRAGMA journal_mode = MEMORY")})
        db->EjecutarSQL(s);
    // The order matters: each table comes after the one its REFERENCES names, and the TALLAS
    // pattern is in place before any item points to it. That pattern gives titles to only 6 of its
    // 36 cells.
    for (const QString& s : {
             QStringLiteral("CREATE TABLE CantidadesPatrones (idPatron VARCHAR(12) COLLATE NOCASE PRIMARY KEY, "
                            "Titulo VARCHAR(50), Descripcion VARCHAR(150), Renglones INTEGER NOT NULL DEFAULT 36") +
                 titulos + QLatin1Char(')'),
             QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03, T04, T05, "
                            "T06) VALUES ('TALLAS', 'Tallas', 6, 'XS', 'S', 'M', 'L', 'XL', 'XXL')"),
             QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) COLLATE NOCASE PRIMARY KEY, idPatron VARCHAR(12) "
                            "COLLATE NOCASE REFERENCES CantidadesPatrones (idPatron))"),
             QStringLiteral("CREATE TABLE Cantidades (Inv VARCHAR(12) COLLATE NOCASE, idDeposito VARCHAR(12) COLLATE "
                            "NOCASE, idItem VARCHAR(20) COLLATE NOCASE, idUnidad VARCHAR(12) COLLATE NOCASE, "
                            "ItemCapaCodigo VARCHAR(20) COLLATE NOCASE, Cantidad DECIMAL(19,4) NOT NULL DEFAULT 0, "
                            "EsUnidadPrincipal SMALLINT NOT NULL DEFAULT 0, Descripcion VARCHAR(255)") +
                 enteros + QStringLiteral(", PRIMARY KEY (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo))"),
             QStringLiteral("CREATE TABLE MovimientoInventario_A (idMovimientoInventario INTEGER PRIMARY KEY "
                            "AUTOINCREMENT, idItem VARCHAR(20))"),
             QStringLiteral("CREATE TABLE MovimientoInventario_Patrones_A (idMovimientoInventario INTEGER NOT NULL "
                            "REFERENCES MovimientoInventario_A (idMovimientoInventario) ON DELETE CASCADE, "
                            "TipoCantidad INTEGER NOT NULL, idPatron VARCHAR(12), Descripcion VARCHAR(1000)") +
                 enteros + QStringLiteral(", PRIMARY KEY (idMovimientoInventario, TipoCantidad))"),
         })
      if (!db->EjecutarSQL(ddl(s))) {
        porque = QStringLiteral("the schema was refused");
        return;
      }
    db->vBeginTrans();
    for (int i = 1; i <= kLineas; ++i) {
      db->EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, idPatron) VALUES (?, 'TALLAS')"), nullptr,
                           {codigo(i)});
      // The cells add up to the row's total: 500,000 + 300,000 + 200,000 = 1,000,000. A pass takes
      // 1 from C03, so that cell lasts 200,000 passes before it would go below zero.
      db->EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                          "ItemCapaCodigo, Cantidad, EsUnidadPrincipal, C01, C02, C03) VALUES "
                                          "('DEF', 'PRINCIPAL', ?, 'UND', 'DEF', 1000000, 1, 500000, 300000, 200000)"),
                           nullptr, {codigo(i)});
      // The movement's id is given explicitly so that it equals the line number; the benchmarks
      // use i as the movement's key.
      db->EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem) "
                                          "VALUES (?, ?)"),
                           nullptr, {i, codigo(i)});
    }
    // Set only here, at the end, so an early return or a failed commit leaves the base marked as
    // not open.
    abierta = db->vCommitTrans();
  }
  // The base of the run's engine, or the run skipped with the reason.
  static std::unique_ptr<Base> Para(benchmark::State& state) {
    const auto motor = MotorBanco(state.range(0));
    // The library may call a benchmark several times while it settles the iteration count, and
    // each call fills a base of its own. This happens before the timed loop, so it is not
    // measured. Callers must return at once on a null result.
    auto b = std::make_unique<Base>(motor);
    if (!b->abierta) {
      state.SkipWithError(b->porque.toStdString().c_str());
      return nullptr;
    }
    state.SetLabel(MotorDeBanco::Nombre(motor));
    return b;
  }
  static QString codigo(int i) { return QStringLiteral("ITEM%1").arg(i, 5, 10, QLatin1Char('0')); }
};

// Odd lines move 2 and 1, 3 in total; even lines move 1 and 1, 2 in total. Cantidad is the sum of
// the cells set here, so the stock row's total and its cells go down by the same amount.
DatosPatron linea(int i) {
  DatosPatron d;
  d.idPatron = QStringLiteral("TALLAS");
  d.celda(1) = 1 + i % 2;
  d.celda(2) = 0;
  d.celda(3) = 1;
  d.Cantidad = d.celda(1) + d.celda(3);
  return d;
}

// The program's way: the stock row's UPDATE with the bound cell fragment,
// prepared once for the posting, the lot's text and the movement cells.
void BM_CeldasDelPrograma(benchmark::State& state) {
  const auto b = Base::Para(state);
  if (!b) return;
  clsDB& db = *b->db;
  Patrones p(db);
  // Built once outside the loop, so every line hands over the identical text and only the bound
  // values change.
  const QString actualizar = QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad - ?") +
                             Patrones::SQLActualizarCeldasLigadas(QStringLiteral("-"), false) +
                             QStringLiteral(" WHERE Inv = 'DEF' AND idDeposito = 'PRINCIPAL' AND idItem = ? AND "
                                            "idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'");
  for (auto _ : state) {
    db.vBeginTrans();
    for (int i = 1; i <= kLineas; ++i) {
      const DatosPatron d = linea(i);
      const QString item = Base::codigo(i);
      // Values go in the order of the markers: the quantity, the cells, then the item. The false
      // given here is the same one given to the fragment above; the markers and the values must
      // agree.
      QVariantList v{d.Cantidad};
      Patrones::AgregarValoresCeldas(d, false, v);
      v << item;
      // The first step that fails skips the rest of its line and marks the run as failed, but the
      // loop still goes on to the commit, so the transaction is closed.
      if (!db.SentenciaReutilizable(actualizar).Ejecutar(v) ||
          !Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), item,
                                                 QStringLiteral("PRINCIPAL"), db, d.idPatron) ||
          p.GuardarPatronMovimiento(i, d, d, 1, false, db) != Patrones::GuardadoCeldas::Escrito)
        state.SkipWithError("a line failed");
    }
    db.vCommitTrans();
  }
  // Dividing by the elapsed time and inverting gives seconds per line: 10 passes of 1,000 lines in
  // 2 seconds give 0.0002. The 1000 only sets the base of the printed unit prefixes.
  state.counters["ms_linea"] = benchmark::Counter(double(kLineas) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                  benchmark::Counter::kIs1000);
}

// The same with the fragment written out as text, a new statement for each
// line, as callers that build their UPDATE by hand still do.
void BM_CeldasDelProgramaFragmentoTexto(benchmark::State& state) {
  const auto b = Base::Para(state);
  if (!b) return;
  clsDB& db = *b->db;
  Patrones p(db);
  for (auto _ : state) {
    db.vBeginTrans();
    for (int i = 1; i <= kLineas; ++i) {
      const DatosPatron d = linea(i);
      const QString item = Base::codigo(i);
      // Quantity, cells and item are all part of the text here, so the item code has to be turned
      // into an SQL literal instead of being bound.
      db.EjecutarSQL(QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad - ") + QString::number(d.Cantidad) +
                     Patrones::SQLActualizarCeldas(QStringLiteral("-"), d, false, false) +
                     QStringLiteral(" WHERE Inv = 'DEF' AND idDeposito = 'PRINCIPAL' AND idItem = ") +
                     db.Sintaxis().Strg(item, false) + QStringLiteral(" AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
      // The pattern's id is not passed here, while BM_CeldasDelPrograma passes it, so the two runs
      // differ in this call as well as in the fragment.
      Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), item,
                                            QStringLiteral("PRINCIPAL"), db);
      p.GuardarPatronMovimiento(i, d, d, 1, false, db);
    }
    db.vCommitTrans();
  }
  state.counters["ms_linea"] = benchmark::Counter(double(kLineas) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                  benchmark::Counter::kIs1000);
}

// The same rows by hand: one UPDATE of the stock row with its cells and
// text, one INSERT of the movement cells, both prepared once.
void BM_CeldasAMano(benchmark::State& state) {
  const auto b = Base::Para(state);
  if (!b) return;
  QSqlDatabase c = b->db->Conexion();
  QString set, cols, marcas;
  // One loop builds all three lists, which keeps column n and marker n in step. For n = 1 it adds
  // ", C01 = C01 - ?", ", C01" and ", ?".
  for (int n = 1; n <= 36; ++n) {
    const QString col = QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0'));
    set += QStringLiteral(", ") + col + QStringLiteral(" = ") + col + QStringLiteral(" - ?");
    cols += QStringLiteral(", ") + col;
    marcas += QStringLiteral(", ?");
  }
  QSqlQuery upd(c), ins(c);
  upd.prepare(QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad - ?, Descripcion = ?") + set +
              QStringLiteral(" WHERE Inv = 'DEF' AND idDeposito = 'PRINCIPAL' AND idItem = ? AND idUnidad = 'UND' "
                             "AND ItemCapaCodigo = 'DEF'"));
  // REPLACE, because every pass writes the same movement ids with the same TipoCantidad, which
  // together are the primary key; a plain INSERT would be refused from the second pass on. Both
  // engines accept it.
  ins.prepare(QStringLiteral("REPLACE INTO MovimientoInventario_Patrones_A (idMovimientoInventario, "
                             "TipoCantidad, idPatron, Descripcion") +
              cols + QStringLiteral(") VALUES (?, 1, 'TALLAS', ?") + marcas + QLatin1Char(')'));
  for (auto _ : state) {
    c.transaction();
    for (int i = 1; i <= kLineas; ++i) {
      const DatosPatron d = linea(i);
      // Binding is by position and starts over after each exec: quantity, text, 36 cells and item
      // make the 39 markers of the UPDATE.
      upd.addBindValue(d.Cantidad);
      // A fixed text, so the baseline pays for storing the description but not for composing it.
      upd.addBindValue(QStringLiteral("Tallas  XS: 3, S: 3, M: 2."));
      for (int n = 1; n <= 36; ++n) upd.addBindValue(d.celda(n));
      upd.addBindValue(Base::codigo(i));
      upd.exec();
      ins.addBindValue(i);
      ins.addBindValue(QStringLiteral("Tallas  XS: 1, M: 1."));
      for (int n = 1; n <= 36; ++n) ins.addBindValue(d.celda(n));
      ins.exec();
    }
    c.commit();
  }
  state.counters["ms_linea"] = benchmark::Counter(double(kLineas) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                  benchmark::Counter::kIs1000);
}

}  // namespace

// Argument: the engine (0 SQLite, 1 MariaDB).
BENCHMARK(BM_CeldasAMano)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Real time, because the server's share of the work does not show in this process's CPU time.
BENCHMARK(BM_CeldasDelPrograma)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CeldasDelProgramaFragmentoTexto)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
