// The tax rows of a stored sale of 200 lines at three rates: storing them
// (one row per line, one per rate, in the posting's transaction) against
// the same rows written by bare prepared INSERTs in one transaction, and
// reloading them into a document's engine against one bare SELECT per
// table, on SQLite and on MariaDB.
// Goals: the store within 1.3 times the bare INSERTs, the reload within
// 1.5 times the bare SELECTs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <memory>
#include <vector>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

// Shared by the stored lines and the engine's lines, which have to match one to one.
constexpr int kLineas = 200;
// The id the database gives the only sale stored, the first row of Ventas. The inserted lines
// spell it out as a literal 1, so the two must change together.
constexpr int kVenta = 1;

// Stores three active taxes, one sale and its 200 lines, but no tax rows: the benchmarks write
// those themselves.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'ARROZ')"));
  db.EjecutarSQL(QStringLiteral(
      "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
      "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1), ('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1), "
      "('IVA_260', 'IVA', 0.26, 'ALICUOTA GENERAL MAS ADICIONAL', 2, 1)"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO Ventas (Notas) VALUES ('X')"));
  {
    InsercionEnBloqueDe<100> m(db, QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta, Cant) VALUES"),
                               QStringLiteral("('A1', 1, 3)"));
    for (int i = 0; i < kLineas; ++i) m.agregar({});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
}

// Pairs the engine with the database: ids[i] is the stored id of the line the engine knows as
// number i + 1.
struct Venta {
  clsImpuesto motor;
  std::vector<qint32> ids;
};

// Builds the sale in memory, outside any timing. The tax table is loaded before the lines that are
// to be taxed, and Totalizar comes last so that the document totals cover all of them. Returns
// null when the table or the line ids cannot be read.
std::unique_ptr<Venta> venta(clsDB& db) {
  auto v = std::make_unique<Venta>();
  if (!AlmacenImpuestos::CargarTabla(db, v->motor)) return nullptr;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A ORDER BY 1")))
    return nullptr;
  for (; !rs.Eof(); rs.MoveNext()) v->ids.push_back(rs.Valor(0).toInt());
  // Prices rise by 37 ten-thousandths a line, from 10.0000 to 10.7363, so the amounts are not all
  // alike. i % 3 spreads the lines over the three rates, and the flag from i % 17 is set on 12 of
  // the 200 lines.
  for (int i = 0; i < kLineas; ++i)
    v->motor.AgregarEditarDatos_Item(false, Monto::desdeDiezmilesimas(100000 + i * 37), Monto(3), i + 1, i % 17 == 0,
                                     i % 3);
  v->motor.Totalizar();
  return v;
}

// Empties the whole table with no condition, which is right only because the database holds a
// single sale. Without it each pass would add another 200 rows to those of the pass before.
bool borrar(clsDB& db) {
  return db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM MovimientoInventario_Impuestos_A")).Ejecutar({});
}

// The baseline: the engine is used only as a source of finished amounts, and each row goes out
// through a prepared statement.
void insertarAMano(benchmark::State& state, clsDB* db) {
  auto v = venta(*db);
  if (!v) return state.SkipWithError("the sale");
  for (auto _ : state) {
    // The clearing is inside the transaction and the timing here and in guardar alike, so it
    // weighs on both sides of the comparison.
    db->vBeginTrans();
    bool ok = borrar(*db);
    // Fetched once before the loop, so each line pays only for binding and running the statement.
    clsSentenciaPreparada& lin = db->SentenciaReutilizableSilenciosa(QStringLiteral(
        "INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, BaseImponible, "
        "Impuesto, Alicuota, DesglosarAdicional, DenominacionDesgloseAdicional) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kLineas && ok; ++i) {
      std::vector<qint32> pos;
      // Asks for the line by its number, counted from 1, and receives its tax details with their
      // positions in the engine. Only the first pair is written, so the baseline expects each line
      // to have at least one tax and stores exactly one row for it.
      const auto ds = v->motor.DetallesRenglon(i + 1, &pos);
      const ImpuestoDocumento* t = v->motor.Posicion(pos[0]);
      ok = lin.Ejecutar({v->ids[static_cast<size_t>(i)], t->fila.idImpuesto, ds[0]->exentoLinea.toStringFijo(),
                         ds[0]->baseLinea.toStringFijo(), ds[0]->impuestoLinea.toStringFijo(),
                         t->fila.alicuota.toString(), t->fila.desglosarAdicional.toString(), QVariant()});
    }
    // borrar clears only the line rows. The document rows go here, before they are written again,
    // or the second pass would repeat them.
    ok = ok && db->SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM Ventas_Impuestos WHERE idVenta = ?"))
                   .Ejecutar({kVenta});
    clsSentenciaPreparada& doc = db->SentenciaReutilizableSilenciosa(QStringLiteral(
        "INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, "
        "BaseRetencion, AlicuotaRetencion, MontoRetencion, RedBI, RedImpuesto, RedExento, DesglosarAdicional, "
        "DenominacionDesgloseAdicional) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?)"));
    // Engine positions run from 1 to NumeroImpuestos inclusive, unlike the vector indexes above.
    for (qint32 p = 1; p <= v->motor.NumeroImpuestos() && ok; ++p) {
      const ImpuestoDocumento* i = v->motor.Posicion(p);
      ok = doc.Ejecutar({kVenta, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                         i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                         i->fila.alicuota.toString(), i->totalBaseRetencion.toStringFijo(),
                         i->alicuotaRetencion.toString(), i->montoRetencion.toStringFijo(),
                         i->fila.desglosarAdicional.toString(), QVariant()});
    }
    if (!ok || !db->vCommitTrans()) return state.SkipWithError("the bare inserts");
  }
}

// The same sequence as insertarAMano (clear, one call per line, the document, commit), with
// AlmacenImpuestos doing the writing. The first failure stops the remaining writes through ok.
void guardar(benchmark::State& state, clsDB* db) {
  auto v = venta(*db);
  if (!v) return state.SkipWithError("the sale");
  for (auto _ : state) {
    db->vBeginTrans();
    bool ok = borrar(*db);
    for (int i = 0; i < kLineas && ok; ++i)
      ok = AlmacenImpuestos::GuardarRenglon(*db, v->motor, i + 1, v->ids[static_cast<size_t>(i)]);
    ok = ok && AlmacenImpuestos::GuardarDocumento(*db, v->motor, AlmacenImpuestos::kVenta, kVenta);
    if (!ok || !db->vCommitTrans()) return state.SkipWithError("the store");
  }
}

// Both reloads read what the store wrote last.
bool preparar(benchmark::State& state, clsDB& db, std::unique_ptr<Venta>& v) {
  // Handed back through the reference so that the caller keeps the very engine whose amounts are
  // about to be stored.
  v = venta(db);
  if (!v) return false;
  db.vBeginTrans();
  bool ok = borrar(db);
  for (int i = 0; i < kLineas && ok; ++i)
    ok = AlmacenImpuestos::GuardarRenglon(db, v->motor, i + 1, v->ids[static_cast<size_t>(i)]);
  // The commit is part of the condition, so rows that were written but not committed count as a
  // failure.
  ok = ok && AlmacenImpuestos::GuardarDocumento(db, v->motor, AlmacenImpuestos::kVenta, kVenta) && db.vCommitTrans();
  if (!ok) state.SkipWithError("the stored rows");
  return ok;
}

void leerAMano(benchmark::State& state, clsDB* db) {
  std::unique_ptr<Venta> v;
  if (!preparar(state, *db, v)) return;
  for (auto _ : state) {
    qint64 suma = 0, ids = 0;
    // The line rows carry no sale id, hence the join to the movements to select them. The second
    // query runs only if the first succeeded.
    const bool ok =
        db->SentenciaReutilizable(QStringLiteral("SELECT M.idMovimientoInventario, T.idImpuesto, T.Exento, "
                                                 "T.BaseImponible, T.Impuesto FROM MovimientoInventario_Impuestos_A T "
                                                 "INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                                 "T.idMovimientoInventario WHERE M.idVenta = ?"))
            .Recorrer({kVenta},
                      [&](const QSqlQuery& r) {
                        // The same values the engine takes from each row.
                        ids += clsRecordset::TextoDe(r.value(1)).size();
                        // Exento, BaseImponible and Impuesto. Adding them up forces each one to be
                        // converted to an amount, a cost the engine also bears.
                        for (int c = 2; c <= 4; ++c) suma += clsRecordset::MontoDe(r.value(c)).diezmilesimas();
                      }) &&
        db->SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Alicuota, Exento, BaseImponible, Impuesto, "
                                                 "BaseRetencion, AlicuotaRetencion, MontoRetencion, RedBI, RedExento, "
                                                 "RedImpuesto FROM Ventas_Impuestos WHERE idVenta = ?"))
            .Recorrer({kVenta}, [&](const QSqlQuery& r) {
              ids += clsRecordset::TextoDe(r.value(0)).size();
              // Nine columns, from Exento to RedImpuesto; only Alicuota, column 1, is left unread.
              for (int c = 2; c <= 10; ++c) suma += clsRecordset::MontoDe(r.value(c)).diezmilesimas();
            });
    if (!ok) return state.SkipWithError("the bare selects");
    benchmark::DoNotOptimize(suma);
    benchmark::DoNotOptimize(ids);
  }
}

void recargar(benchmark::State& state, clsDB* db) {
  std::unique_ptr<Venta> v;
  if (!preparar(state, *db, v)) return;
  std::vector<AlmacenImpuestos::RenglonGuardado> renglones;
  // Line number, stored id and quantity. The quantity of 3 repeats the one given in venta and in
  // llenar. Built before the loop so that it is not timed.
  for (int i = 0; i < kLineas; ++i) renglones.push_back({i + 1, v->ids[static_cast<size_t>(i)], Monto(3)});
  // Taken before the first reset, because the loop overwrites this same engine.
  const Monto esperado = v->motor.TotalImpuestoGlobal();
  for (auto _ : state) {
    // One engine serves all passes, so its lines are reset before they are loaded again. The reset
    // is part of the measured time.
    v->motor.ResetearRenglones();
    if (!AlmacenImpuestos::CargarRenglones(*db, v->motor, renglones) ||
        !AlmacenImpuestos::CargarDocumento(*db, v->motor, AlmacenImpuestos::kVenta, kVenta, Monto()))
      return state.SkipWithError("the reload");
    benchmark::DoNotOptimize(v->motor.TotalImpuestoGlobal());
  }
  // Compared once, outside the timing: a fast reload counts only if it gives back the total that
  // was stored.
  if (v->motor.TotalImpuestoGlobal() != esperado) state.SkipWithError("the reload differs from the store");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The two readers store their own rows through preparar, so any of the four benchmarks can be
    // run alone with a filter.
    BancoDosMotores bases("bench_ImpuestosVenta", llenar);
    bases.Registrar("BM_InsercionesAMano", insertarAMano, benchmark::kMicrosecond);
    bases.Registrar("BM_GuardarImpuestos", guardar, benchmark::kMicrosecond);
    bases.Registrar("BM_ConsultasAMano", leerAMano, benchmark::kMicrosecond);
    bases.Registrar("BM_RecargarImpuestos", recargar, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
