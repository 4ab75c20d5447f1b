// Saving the item card: the item's row, its change record, its units' flag
// and its pattern range in one transaction, against the same statements
// prepared once and bound straight on QtSql. The disk's flush is switched
// off: it is the same for both and would hide what the program adds.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <chrono>
#include <memory>

#include "clsDB.h"
#include "items/AlmacenItems.h"
#include "support/BancoDosMotores.h"

namespace {

// The database file lives in the temporary directory, so dir is declared before db: members are
// destroyed in reverse order, and the connection goes before its directory is removed.
struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();

  Base() {
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    db->AbrirDB(false, true);
    db->EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    // The rollback journal stays in memory, so a transaction writes no journal file beside the
    // database; both kinds of save run under this same setting.
    db->EjecutarSQL(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    // The tables as the installation makes them: the save writes every
    // column the card has.
    BancoDosMotores::CrearEsquema(*db);
    // The unit and the item go in before the row that joins them. With the item already present, a
    // save updates it, and EsPrincipal = 1 gives the unit flag's UPDATE a row to match.
    for (const char* s :
         {"INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
          "'UNIDAD', 'Und.')",
          "INSERT INTO Items (idItem, Descripcion) VALUES ('CAMISA01', 'CAMISA')",
          "INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('CAMISA01', 'UND', 1)"})
      if (!db->EjecutarSQL(QString::fromLatin1(s))) BancoDosMotores::Abortar("the item", *db);
  }
};

// The description alternates with the parity of vuelta (1 gives LARGA, 2 gives CORTA), so
// consecutive saves carry a different value for the row instead of rewriting the same one.
DatosItem item(int vuelta) {
  DatosItem d;
  d.idItem = QStringLiteral("CAMISA01");
  d.Descripcion = vuelta % 2 ? QStringLiteral("CAMISA MANGA LARGA") : QStringLiteral("CAMISA MANGA CORTA");
  d.Descripcion2 = QStringLiteral("ALGODON");
  d.ReferenciaFabrica = QStringLiteral("REF-1234");
  d.Contenido = Monto::desdeDiezmilesimas(12500);
  d.IAL = Monto::desdeDiezmilesimas(5000);
  d.UsarPatronDesde = 2;
  d.UsarPatronHasta = 9;
  return d;
}

// The statements of a save, prepared once and bound, straight on QtSql.
class GuardadoDesnudo {
 public:
  // Preparing happens here, outside the timed loops; guardar only binds and executes, so one
  // object must serve the whole run.
  explicit GuardadoDesnudo(const QSqlDatabase& db) : db_(db), item_(db), cambio_(db), unidades_(db), rango_(db) {
    // Its 21 placeholders are filled by position from the list in guardar, with idItem last for
    // the WHERE. A column added or moved here must be added or moved there too.
    item_.prepare(QStringLiteral(
        "UPDATE Items SET Oculto = 0, Descripcion = ?, Descripcion2 = ?, idMarca = ?, idDepartamento = ?, "
        "UsoInterno = ?, OrigenItem = ?, Activo = ?, idPatron = ?, ModificarDescripcion = ?, RequiereSeriales = ?, "
        "ClaseI = ?, ReferenciaFabrica = ?, Contenido = ?, Color = ?, RotuloContenido = ?, GradoAlcoholico = ?, "
        "IAL = ?, Exento = ?, TipoItem = ?, Inventariar = ? WHERE idItem = ?"));
    cambio_.prepare(QStringLiteral(
        "INSERT INTO CambiosDB (Usuario, Sistema, Operacion, Tabla, Clave1String, Clave2String, Clave3String, "
        "Clave1Int, Clave2Int, Clave3Int) VALUES (?, 0, 2, 'Items', ?, NULL, NULL, NULL, NULL, NULL)"));
    // The flag becomes 1 only if the item has a non-principal unit and its row meets the four
    // conditions on Items. It reads that row, so it must run after the item's UPDATE. The
    // benchmark's item has just its principal unit, so the result is 0.
    unidades_.prepare(QStringLiteral(
        "UPDATE ItemsUnidades SET SolicitarDescomponer = CASE WHEN EXISTS (SELECT 1 FROM ItemsUnidades IU INNER "
        "JOIN Items I ON (IU.idItem = I.idItem) WHERE I.idItem = ? AND IU.EsPrincipal <> 1 AND I.TipoItem = 0 AND "
        "I.Inventariar = 1 AND I.RequiereSeriales = 0 AND I.idPatron IS NULL) THEN 1 ELSE 0 END WHERE idItem = ? "
        "AND EsPrincipal = 1"));
    rango_.prepare(QStringLiteral("UPDATE Items SET UsarPatronDesde = ?, UsarPatronHasta = ? WHERE idItem = ?"));
  }

  // Runs the four statements in one transaction. After a failure the remaining ones are skipped by
  // the short-circuit on ok, and true is returned only when the commit succeeds.
  bool guardar(const DatosItem& d) {
    // A null QVariant that still carries a type; it is bound as SQL NULL for an empty idPatron or
    // Color and for amounts not above zero.
    const QVariant nulo(QMetaType::fromType<QString>());
    const QVariantList valores{d.Descripcion,
                               d.Descripcion2,
                               d.idMarca,
                               d.idDepartamento,
                               d.UsoInterno ? 1 : 0,
                               d.OrigenItem,
                               d.Activo ? 1 : 0,
                               d.idPatron.isEmpty() ? nulo : QVariant(d.idPatron),
                               d.ModificarDescripcion ? 1 : 0,
                               d.RequiereSeriales ? 1 : 0,
                               d.ClaseI,
                               d.ReferenciaFabrica,
                               d.Contenido.toStringFijo(),
                               d.Color.isEmpty() ? nulo : QVariant(d.Color),
                               d.RotuloContenido,
                               d.GradoAlcoholico > Monto() ? QVariant(d.GradoAlcoholico.toStringFijo()) : nulo,
                               d.IAL > Monto() ? QVariant(d.IAL.toStringFijo()) : nulo,
                               d.Exento ? 1 : 0,
                               d.TipoItem,
                               d.Inventariar ? 1 : 0,
                               d.idItem};
    if (!db_.transaction()) return false;
    for (int i = 0; i < valores.size(); ++i) item_.bindValue(i, valores[i]);
    // An UPDATE that matches no row still executes without error, so the row count is what reveals
    // a missing item.
    bool ok = item_.exec() && item_.numRowsAffected() == 1;
    cambio_.bindValue(0, nulo);
    cambio_.bindValue(1, d.idItem);
    ok = ok && cambio_.exec();
    unidades_.bindValue(0, d.idItem);
    // The item code is bound twice: once for the EXISTS subquery, once for the outer WHERE.
    unidades_.bindValue(1, d.idItem);
    ok = ok && unidades_.exec();
    rango_.bindValue(0, d.UsarPatronDesde);
    rango_.bindValue(1, d.UsarPatronHasta);
    rango_.bindValue(2, d.idItem);
    ok = ok && rango_.exec();
    // The comma expression rolls back and then yields false, whatever rollback itself returns.
    return ok ? db_.commit() : (db_.rollback(), false);
  }

 private:
  // A QSqlDatabase copy is a handle to the same connection, so this transaction covers the queries
  // built from the constructor's argument.
  QSqlDatabase db_;
  QSqlQuery item_;
  QSqlQuery cambio_;
  QSqlQuery unidades_;
  QSqlQuery rango_;
};

void BM_GuardarItem(benchmark::State& state) {
  Base b;
  AlmacenItems almacen(*b.db);
  int vuelta = 0;
  for (auto _ : state)
    if (!almacen.Guardar(item(++vuelta), false)) state.SkipWithError("not saved");
}
BENCHMARK(BM_GuardarItem)->Unit(benchmark::kMicrosecond);

// Being declared after b, desnudo is destroyed first, which releases its prepared queries before
// the connection they use.
void BM_GuardarItem_QtSql(benchmark::State& state) {
  Base b;
  GuardadoDesnudo desnudo(b.db->Conexion());
  int vuelta = 0;
  for (auto _ : state)
    if (!desnudo.guardar(item(++vuelta))) state.SkipWithError("not saved");
}
BENCHMARK(BM_GuardarItem_QtSql)->Unit(benchmark::kMicrosecond);

// The two saves taken in turns on the same database, so that a busy machine
// weighs on both alike: "proporcion" is the card's time over the bare
// statements'. Of each turn the first save is not timed.
void BM_GuardarItem_Proporcion(benchmark::State& state) {
  // An iteration makes 18 saves, 16 of them timed by hand. The time the framework reports per
  // iteration covers all 18, so the per-save figures are the counters below.
  constexpr int kPorTurno = 8;
  Base b;
  AlmacenItems almacen(*b.db);
  GuardadoDesnudo desnudo(b.db->Conexion());
  using Reloj = std::chrono::steady_clock;
  Reloj::duration tarjeta{}, bare{};
  int vuelta = 0;
  for (auto _ : state) {
    bool ok = almacen.Guardar(item(++vuelta), false);
    auto t0 = Reloj::now();
    // The &= does not short-circuit, so each save of the turn still runs after a failed one and
    // the failure is kept in ok.
    for (int i = 0; i < kPorTurno; ++i) ok &= almacen.Guardar(item(++vuelta), false);
    tarjeta += Reloj::now() - t0;
    ok &= desnudo.guardar(item(++vuelta));
    t0 = Reloj::now();
    for (int i = 0; i < kPorTurno; ++i) ok &= desnudo.guardar(item(++vuelta));
    bare += Reloj::now() - t0;
    if (!ok) state.SkipWithError("not saved");
  }
  // Counts the timed saves of one kind: 100 iterations give 800, the divisor for each average.
  const double n = static_cast<double>(state.iterations()) * kPorTurno;
  state.counters["almacen_us"] = std::chrono::duration<double, std::micro>(tarjeta).count() / n;
  state.counters["qtsql_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
  // Both totals cover the same number of saves in the same clock unit, so their tick counts divide
  // directly: 1.5 means the card's save takes half as long again.
  state.counters["proporcion"] = static_cast<double>(tarjeta.count()) / static_cast<double>(bare.count());
}
BENCHMARK(BM_GuardarItem_Proporcion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
